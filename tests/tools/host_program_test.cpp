// The host program run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

TEST(HostProgram, InfoPrintsDeclarationsAndPlugins) {
  const ProgramRun r = RunHostProgram("info");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const char* expected[] = {
      "module net.tarvizel.host-plugins.Quorventa flags 0x0 unit register flags 0x100 header core/errorbase",
      "module net.tarvizel.host-plugins.lumbrane flags 0x1000",
      "  depends net.host.application.framework key 0x0001e0c9f6c8760b",
      "  depends net.host.core.framework key 0x000177889d6e95a4",
      "plugin 1033465 name \"Eyeball\" info 0x4 description Oeyeball icon Oeyeball.tif 32x32",
      "plugin 1033839 name \"Head Rig\" info 0x8800 description OheadBld icon OheadBld.tif 32x32",
      "plugin 1033840 name \"Head\" info 0x4 description Ohead icon Ohead.tif 32x32",
  };
  for (const char* line : expected) EXPECT_TRUE(Contains(r.output, line)) << line << "\n" << r.output;
  EXPECT_LT(r.output.find("plugin 1033465"), r.output.find("plugin 1033839"));
  EXPECT_LT(r.output.find("plugin 1033839"), r.output.find("plugin 1033840"));
}

TEST(HostProgram, ExitCodes) {
  struct Case {
    const char* args;
    int exitCode;
    const char* message;
  } cases[] = {
      {"", 2, "usage"},
      {"frobnicate", 2, "unknown command"},
      {"info extra", 2, "takes no arguments"},
      {"--module /nonexistent/Quorventa.xdl64 info", 1, "cannot load module"},
      {"--module '' info", 2, "--module needs a file name, not an empty one"},
      {"head --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"eyeball --json --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"rig --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"head --stage-limit 200", 2, "--stage-limit cannot take '200'"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
  }
}

// A damaged module is refused before the system loader maps it (which would end in a bus error).
TEST(HostProgram, DamagedModuleIsRefused) {
  const TestFolder folder("host_program");
  const fs::path file = folder.path() / "t.xdl64";
  WriteFileText(file, ReadFileText(QV_MODULE_PATH).substr(0, 4096));
  const ProgramRun r = RunHostProgram("--module " + file.string() + " info");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(Contains(r.output, "quorventa-host: cannot load module: " + file.string() + " is damaged/truncated"))
      << r.output;
}

// A bare module name is the file in the current folder, not one on the system loader's search path.
TEST(HostProgram, BareModuleNameIsFoundInTheCurrentFolder) {
  const TestFolder folder("host_program");
  fs::copy(QV_PLUGIN_DIR, folder.path(), fs::copy_options::recursive);
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const ProgramRun r = RunHostProgram("--module Quorventa.xdl64 info");
  fs::current_path(before);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Contains(r.output, "plugin 1033840 name \"Head\"")) << r.output;
}

// An OBJ file replaces what stood under its name only once it is complete: an earlier plain file is
// swapped for the new one (keeping its permissions), a link or a file with a second name is written
// through so that every name sees the new text, and a write that fails leaves the earlier file as it
// was. No partial file is left behind.
TEST(HostProgram, ObjOutputReplacesTheEarlierFileWhenComplete) {
  const TestFolder folder("objreplace");
  const fs::path out = folder.path() / "out.obj";
  const fs::path other = folder.path() / "other.obj";
  const std::string earlier = "earlier text\n";
  struct Case {
    const char* what;
    void (*arrange)(const fs::path& out, const fs::path& other, const std::string& earlier);
    const char* limit;  // a shell prefix that makes the write fail, or ""
  };
  const Case cases[] = {
      {"new name", [](const fs::path&, const fs::path&, const std::string&) {}, ""},
      {"earlier plain file",
       [](const fs::path& o, const fs::path&, const std::string& e) {
         WriteFileText(o, e);
         fs::permissions(o, fs::perms::owner_read | fs::perms::owner_write);
       },
       ""},
      {"link to another file",
       [](const fs::path& o, const fs::path& t, const std::string& e) {
         WriteFileText(t, e);
         fs::create_symlink(t, o);
       },
       ""},
      {"second name",
       [](const fs::path& o, const fs::path& t, const std::string& e) {
         WriteFileText(t, e);
         fs::create_hard_link(t, o);
       },
       ""},
      {"write fails", [](const fs::path& o, const fs::path&, const std::string& e) { WriteFileText(o, e); },
       "trap '' XFSZ; ulimit -f 16; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(out);
    fs::remove(other);
    c.arrange(out, other, earlier);
    const fs::perms before = fs::exists(out) ? fs::status(out).permissions() : fs::perms::none;
    const ProgramRun r = RunShellCommand(std::string("(") + c.limit + QV_HOST_PROGRAM + " eyeball --obj " +
                                         out.string() + ") 2>&1");
    EXPECT_FALSE(fs::exists(out.string() + ".partial"));
    if (*c.limit) {
      EXPECT_EQ(r.exitCode, 1) << r.output;
      EXPECT_TRUE(Contains(r.output, "cannot write " + out.string())) << r.output;
      EXPECT_EQ(ReadFileText(out), earlier);
      continue;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string text = ReadFileText(out);
    EXPECT_EQ(text.rfind("o Eyeball\n", 0), 0u);
    if (before != fs::perms::none) {
      EXPECT_EQ(fs::status(out).permissions(), before);
    }
    if (fs::exists(other)) {  // written through the other name
      EXPECT_EQ(ReadFileText(other), text);
      EXPECT_TRUE(fs::is_symlink(out) || fs::hard_link_count(out) == 2);
    }
  }
}
