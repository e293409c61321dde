// Asking for help is no usage error, and an option that takes one value is refused when given twice
// rather than keeping whichever came last.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/hostProgram.h"
#include "support/moduleCopy.h"

// Help exits with 0, and its text must start the stdout: rfind(..., 0) == 0 is a prefix test.
TEST(HelpAndOptions, HelpPrintsTheUsageAndSucceeds) {
  struct Case {
    const char* args;
    const char* usage;  // the usage line it prints
  } cases[] = {
      {"help", "usage: quorventa-host [--module FILE] COMMAND [ARGS...]"},
      {"--help", "usage: quorventa-host [--module FILE] COMMAND [ARGS...]"},
      {"--module /nonexistent/Quorventa.xdl64 --help", "usage: quorventa-host [--module FILE] COMMAND"},
      {"help head", "usage: quorventa-host [--module FILE] head [--set ID=VALUE]... [--stage-limit N]"},
      {"head --help", "usage: quorventa-host [--module FILE] head [--set ID=VALUE]..."},
      {"rig --json --help", "usage: quorventa-host [--module FILE] rig "},
      {"params --help", "usage: quorventa-host [--module FILE] params eyeball|head|rig [--json]"},
      {"press --help", "usage: quorventa-host [--module FILE] press OBJECT BUTTON"},
      // Help needs no module.
      {"--module /nonexistent/Quorventa.xdl64 eyeball --help", "usage: quorventa-host [--module FILE] eyeball"},
  };
  for (const Case& c : cases) {
    // Cases that give a nonexistent --module path still succeed, so help is answered before any
    // module is loaded.
    const ProgramRun r = RunHostProgramStdout(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
    EXPECT_EQ(r.output.rfind(c.usage, 0), 0u) << c.args << ": " << r.output;
  }
  // Help for an unknown command, or for two commands, is a usage error with exit code 2.
  for (const char* args : {"help bogus", "help head rig"}) EXPECT_EQ(RunHostProgram(args).exitCode, 2) << args;
}

TEST(HelpAndOptions, AOneValueOptionGivenTwiceIsRefused) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"head --stage-limit 5 --stage-limit 6", "--stage-limit is given twice"},
      {"head --stage-limit 5 --stage-limit 5", "--stage-limit is given twice"},
      {"eyeball --obj a.obj --obj b.obj", "--obj is given twice"},
      {"rig --obj a.obj --json --obj b.obj", "--obj is given twice"},
      {"head --obj a.obj --obj a.obj", "--obj is given twice"},
      {"--module a.xdl64 --module b.xdl64 info", "--module is given twice"},
      {"press head OHEAD_RESET --answer yes --answer no", "--answer is given twice"},
  };
  // Each repeat exits with 2, even when both values are equal. An option between the two copies
  // does not hide the repeat, and the global --module is checked as well.
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
  }
  // Options meant to repeat still do.
  EXPECT_EQ(RunHostProgram("eyeball --set 1000=36 --set 1008=6 --material iris --material pupil").exitCode, 0);
}

// A path the program prints names the folder as it lies on disk, without detours such as "bin/..".
TEST(HelpAndOptions, ExportPrintsItsFolderWithoutDetours) {
  // ModuleCopy gives a folder of its own for this test's module copy.
  const ModuleCopy copy("help_options");
  // bin must exist for bin/.. to name the copy's folder.
  std::filesystem::create_directory(copy.Folder() / "bin");
  const ProgramRun r =
      RunHostProgramStdout("--module " + (copy.Folder() / "bin" / ".." / "Quorventa.xdl64").string() + " export");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  // weakly_canonical drops the bin/.. step; the export's target is the defaultParams folder beside
  // the module.
  const std::string folder = std::filesystem::weakly_canonical(copy.Folder() / "defaultParams").string();
  // The newlines on both sides make the printed path the whole rest of the "folder: " line.
  EXPECT_TRUE(Contains(r.output, "\nfolder: " + folder + "\n")) << r.output;
}
