// The host program run as a user runs it.
#include <gtest/gtest.h>

#include <string>

#include "support/hostProgram.h"

TEST(HostProgram, InfoPrintsDeclarationsAndPlugins) {
  const ProgramRun r = RunHostProgram("info");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const char* expected[] = {
      "module net.tarvizel.c4d-plugins.Quorventa flags 0x0 unit register flags 0x100 header maxon/errorbase",
      "module net.tarvizel.c4d-plugins.lumbrane flags 0x1000",
      "  depends net.maxon.c4d.cinema.framework key 0x0001e459d5288338",
      "  depends net.maxon.core.framework key 0x0001854b7897c12b",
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
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
  }
}
