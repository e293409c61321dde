// Curves set on the command line build the head with the new shape, and a curve's default as params
// shows it sets the very curve it holds.
#include <gtest/gtest.h>

#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
// cmDefSHV7AXC_, one of the side-head width curves, as the defaults hold it.
const char* const kDefault = "0,0.35,0,0,0.1,0;0.33,0.35,-0.1,0,0.1,0;0.66,0.35,-0.1,0,0.1,0;1,0.183,-0.101,0.153,0,0";
}  // namespace

TEST(CurveProgram, ACurveSetOnTheCommandLineChangesTheHead) {
  const ObjProgramRun defaults = RunHostProgramWritingObj("head");
  ASSERT_EQ(defaults.run.exitCode, 0) << defaults.run.output;
  ASSERT_FALSE(defaults.obj.empty());

  // The default typed back is the same curve: the same head, byte for byte.
  const ObjProgramRun same = RunHostProgramWritingObj(std::string("head --set 'cmDefSHV7AXC_=") + kDefault + "'");
  ASSERT_EQ(same.run.exitCode, 0) << same.run.output;
  EXPECT_EQ(same.obj, defaults.obj);
  EXPECT_EQ(same.run.output, defaults.run.output);

  struct Case {
    const char* what;
    const char* value;
  } cases[] = {
      {"knots with tangents",
       "0,0.35,0,0,0.1,0;0.33,1.35,-0.1,0,0.1,0;0.66,1.35,-0.1,0,0.1,0;1,0.183,-0.101,0.153,0,0"},
      {"plain knots", "0,0.35;0.33,1.35;0.66,1.35;1,0.183"},
      {"both kinds", "0,0.35;0.33,1.35,-0.1,0,0.1,0;0.66,1.35;1,0.183,-0.101,0.153,0,0"},
  };
  for (const Case& c : cases) {
    const ObjProgramRun r = RunHostProgramWritingObj(std::string("head --set '1441=") + c.value + "'");
    ASSERT_EQ(r.run.exitCode, 0) << c.what << ": " << r.run.output;
    EXPECT_NE(r.obj, defaults.obj) << c.what;
    // The head grows wider at the side: the box shows it.
    EXPECT_TRUE(Contains(r.run.output, "1 n-gons, box 0,-14.655696001194112,-12 to 7.5056999999999")) << r.run.output;
  }

  // The curve reaches the rig's head too.
  const ProgramRun rig = RunHostProgramStdout(std::string("rig --head-set '1441=") + cases[1].value + "'");
  ASSERT_EQ(rig.exitCode, 0) << rig.output;
  EXPECT_TRUE(Contains(rig.output, "1 n-gons, box 0,-14.655696001194112,-12 to 7.5056999999999")) << rig.output;
}

// Press shows a curve that a button changed by its knots.
TEST(CurveProgram, PressShowsAChangedCurveByItsKnots) {
  const ProgramRun r =
      RunHostProgramStdout("press head OHEAD_RESET --answer yes --set '1441=0,0.35;0.33,0.7;0.66,0.7;1,0.183'");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Contains(
      r.output, std::string("changed cmDefSHV7AXC_ (1441): 0,0.35;0.33,0.7;0.66,0.7;1,0.183 -> ") + kDefault + "\n"))
      << r.output;
}
