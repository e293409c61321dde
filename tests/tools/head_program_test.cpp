// `quorventa-host head`, `press head` and `export` run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"
#include "support/moduleCopy.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

TEST(HeadProgram, BuildsTheDefaultHeadAndStopsAtTheChosenStage) {
  const ProgramRun all = RunHostProgramStdout("head --json");
  ASSERT_EQ(all.exitCode, 0) << all.output;
  EXPECT_TRUE(Contains(all.output, "{\"built\":true,\"stages\":\"all\",\"name\":\"Head\"")) << all.output;

  // Each limit is picked through the lists, walking the sentinels from the list that is set.
  struct Case {
    const char* args;
    const char* stages;
  } cases[] = {
      {"--stage-limit 0", "\"stages\":\"Stage 0\""},
      {"--stage-limit 11", "\"stages\":\"Stage 11\""},
      {"--stage-limit 40", "\"stages\":\"Stage 40\""},
      {"--stage-limit 112", "\"stages\":\"Stage 112\""},
      {"--set OHEAD_STAGE_LIST1=1605 --stage-limit 20", "\"stages\":\"Stage 20\""},
      {"--set OHEAD_STAGE_LIST1=1613", "\"stages\":\"Stage 12\""},  // the user's sentinel chains
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgramStdout(std::string("head --json ") + c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.stages)) << c.args << ": " << r.output;
  }
}

TEST(HeadProgram, RefusesWhatAUserCannotPick) {
  const struct {
    const char* args;
    const char* line;  // the refusal's first line
  } bad[] = {
      {"head --stage-limit 113", "quorventa-host: --stage-limit cannot take '113'; allowed a whole number 0..112\n"},
      {"head --stage-limit 200", "quorventa-host: --stage-limit cannot take '200'; allowed a whole number 0..112\n"},
      {"head --stage-limit -1", "quorventa-host: --stage-limit cannot take '-1'; allowed a whole number 0..112\n"},
      {"head --stage-limit x", "quorventa-host: --stage-limit cannot take 'x'; allowed a whole number 0..112\n"},
      {"head --bogus", "quorventa-host: unknown option '--bogus'\n"},
      {"head --set 1196=1", "quorventa-host: head: no parameter '1196'"},
  };
  for (const auto& b : bad) {
    const ProgramRun r = RunHostProgram(b.args);
    EXPECT_EQ(r.exitCode, 2) << b.args;
    EXPECT_EQ(r.output.rfind(b.line, 0), 0u) << b.args << ": " << r.output;
  }
  // Each inside its own limits, but a double eyelid that ends before it begins.
  const ProgramRun invalid = RunHostProgram("head --set cmDefDblEyelidBegin=6 --set cmdefDblEyelidEnd=3");
  EXPECT_EQ(invalid.exitCode, 1);
  EXPECT_TRUE(Contains(invalid.output, "change cmDefDblEyelidBegin or cmdefDblEyelidEnd")) << invalid.output;
}

// A refusal names the rule that failed and its parameters; it suggests OHEAD_FIX only where FIX
// mends the rule, and then FIX changes the values; otherwise it says which value to change, and FIX
// changes nothing. The rules FIX mends lie beyond the editor's limits (a stored scene reaches them;
// the module's tests hold such values), so from the command line FIX meets only the others.
TEST(HeadProgram, ARefusalSaysWhatMendsIt) {
  const struct {
    const char* sets;
    const char* said;
    bool fixMends;
  } cases[] = {
      {"--set cmDefDblEyelidBegin=6 --set cmdefDblEyelidEnd=7", "change cmDefDblEyelidBegin or cmdefDblEyelidEnd",
       false},
  };
  for (const auto& c : cases) {
    const ProgramRun r = RunHostProgram(std::string("head ") + c.sets);
    EXPECT_EQ(r.exitCode, 1) << c.sets;
    EXPECT_TRUE(Contains(r.output, "Quorventa: the head is not built: ")) << r.output;
    EXPECT_TRUE(Contains(r.output, c.said)) << c.sets << ": " << r.output;
    EXPECT_EQ(Contains(r.output, "press OHEAD_FIX"), c.fixMends) << c.sets << ": " << r.output;
    const ProgramRun fix = RunHostProgramStdout(std::string("press head OHEAD_FIX ") + c.sets);
    EXPECT_EQ(fix.exitCode, 0) << fix.output;
    EXPECT_EQ(Contains(fix.output, "no parameter changed"), !c.fixMends) << c.sets << ": " << fix.output;
  }
}

// A head stopped at a stage is there to show what that stage built: where points of its half lie
// beyond the middle plane, which later stages bring back, it is written all the same and the console
// says so on one line. The whole head of the same values builds without a word.
TEST(HeadProgram, AStageThatLeavesPointsBeyondTheMiddlePlaneIsShown) {
  const ObjProgramRun stage = RunHostProgramWritingObj("head --set cmW_DefChinTop=-0.1 --stage-limit 17");
  ASSERT_EQ(stage.run.exitCode, 0) << stage.run.output;
  EXPECT_FALSE(LinesStartingWith(stage.obj, "v ").empty());
  EXPECT_TRUE(Contains(stage.run.output, "head \"Head\" (stages: Stage 17): 57 points")) << stage.run.output;
  const std::string line =
      "Quorventa: the head is built up to stage 17 only, and at this stage 1 point of its half lies beyond the "
      "middle plane (x down to -0.05).\n";
  EXPECT_TRUE(Contains(stage.run.output, line)) << stage.run.output;
  const ProgramRun whole = RunHostProgram("head --set cmW_DefChinTop=-0.1");
  EXPECT_EQ(whole.exitCode, 0) << whole.output;
  EXPECT_FALSE(Contains(whole.output, "middle plane")) << whole.output;
}

TEST(HeadProgram, WritesTheHeadAsObj) {
  const ObjProgramRun r = RunHostProgramWritingObj("head --stage-limit 38");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  EXPECT_TRUE(Contains(r.run.output, "head \"Head\" (stages: Stage 38): 65 points, 57 polygons, 2 n-gons"))
      << r.run.output;
  ASSERT_FALSE(r.obj.empty());
  EXPECT_FALSE(LinesStartingWith(r.obj, "v ").empty());
  EXPECT_FALSE(LinesStartingWith(r.obj, "f ").empty());
}

TEST(HeadProgram, TheDefaultHeadIsTheHeadOfEveryStage) {
  const ObjProgramRun all = RunHostProgramWritingObj("head");
  const ObjProgramRun last = RunHostProgramWritingObj("head --stage-limit 112");
  ASSERT_EQ(all.run.exitCode, 0) << all.run.output;
  ASSERT_EQ(last.run.exitCode, 0) << last.run.output;
  const auto counts = [](const std::string& output) {
    const size_t at = output.find("): ");
    return at == std::string::npos ? std::string() : output.substr(at);
  };
  EXPECT_TRUE(Contains(all.run.output, "(stages: all)")) << all.run.output;
  EXPECT_EQ(counts(all.run.output), counts(last.run.output));
  EXPECT_FALSE(all.obj.empty());
  EXPECT_EQ(all.obj, last.obj);
}

TEST(HeadProgram, PressesTheHeadsButtons) {
  struct Case {
    const char* args;
    const char* expected;
  } cases[] = {
      {"press head OHEAD_RESET --answer no --set 1001=0.78", "answered no\nno parameter changed"},
      {"press head OHEAD_RESET --answer yes --set 1001=0.78", "changed cmDefTempleRto (1001): 0.78 -> 0.8"},
      {"press head OHEAD_EYE_SURROUND_RESET --set cmDefEyeArd3=0.1,-0.05,0.25",
       "changed cmDefEyeArd3 (1058): 0.1,-0.05,0.25 -> 0,0,0"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgramStdout(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.expected)) << c.args << ": " << r.output;
  }
}

TEST(HeadProgram, ExportReportsItsOutcome) {
  const ModuleCopy copy("head_program");
  const ProgramRun done = RunHostProgramStdout("--module " + copy.Module() + " export");
  EXPECT_EQ(done.exitCode, 0) << done.output;
  EXPECT_TRUE(Contains(done.output, "The header files were written")) << done.output;
  EXPECT_TRUE(fs::exists(copy.Folder() / "defaultParams" / "exHeadParams15_NeckDef.h"));

  // A file where the folder should be: nothing can be written. (A record the check refuses lies
  // beyond the editor's limits; the module's tests export one.)
  fs::remove_all(copy.Folder() / "defaultParams");
  WriteFileText(copy.Folder() / "defaultParams", "in the way");
  const ProgramRun failed = RunHostProgramStdout("--module " + copy.Module() + " export");
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_TRUE(Contains(failed.output, "Writing the header files failed.")) << failed.output;
}
