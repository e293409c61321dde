// `quorventa-host rig` and `press rig` run as a user runs them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "host/degrees.h"
#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
constexpr double kHalfPi = 1.5707963267948966;

std::string number(double v) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

// The text of one object's JSON entry, from its name to the end of its entry (its position,
// rotation, tags and generated object).
std::string entryOf(const std::string& json, const std::string& name) {
  const size_t at = json.find("\"name\":\"" + name + "\"");
  if (at == std::string::npos) return "";
  const size_t end = json.find("\"typeName\":", at);
  return json.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The number that follows key in text (-1 when there is none).
long long integerAfter(const std::string& text, const std::string& key) {
  const size_t at = text.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stoll(text.substr(at + key.size() + 3));
}
}  // namespace

TEST(RigProgram, TheSceneOfANewRigWithItsHeadAndEyesInPlace) {
  const ProgramRun r = RunHostProgramStdout("rig --json");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const std::string& json = r.output;
  // Every object in scene order: the rig, its two eyes, the root, the holder with its tag, the head.
  const char* const order[] = {"\"typeName\":\"OheadBld\",\"name\":\"Head Rig\",\"parent\":null",
                               "\"typeName\":\"Oeyeball\",\"name\":\"Eye Left\",\"parent\":0",
                               "\"typeName\":\"Oeyeball\",\"name\":\"Eye Right\",\"parent\":0",
                               "\"type\":1007455,\"typeName\":\"1007455\",\"name\":\"\",\"parent\":0",
                               "\"type\":5142,\"typeName\":\"5142\",\"name\":\"\",\"parent\":3",
                               "\"typeName\":\"Ohead\",\"name\":\"Head\",\"parent\":4"};
  size_t at = 0;
  for (const char* part : order) {
    const size_t found = json.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << " in " << json;
    at = found;
  }
  EXPECT_TRUE(Contains(json, "\"tags\":[{\"type\":\"5613\",\"name\":\"\"}]")) << json;
  EXPECT_TRUE(Contains(entryOf(json, "Head"), "\"tags\":[{\"type\":\"phong\",\"name\":\"\"}],\"generated\":{")) << json;

  // The eye at +x is the left one; both sit at the head's eyeball centre, mirrored.
  EXPECT_TRUE(Contains(entryOf(json, "Eye Left"), "\"position\":[3.1,-2.0999999999999996,")) << json;
  EXPECT_TRUE(Contains(entryOf(json, "Eye Right"), "\"position\":[-3.1,-2.0999999999999996,")) << json;
  for (const char* eye : {"Eye Left", "Eye Right"}) EXPECT_GT(integerAfter(entryOf(json, eye), "points"), 0) << eye;
  EXPECT_GT(integerAfter(entryOf(json, "Head"), "points"), 0);
}

TEST(RigProgram, SettingsReachTheRigTheHeadAndBothEyes) {
  // The gaze target turns the eyes: heading and pitch shown in degrees, in the listing and in JSON,
  // each the shortest that converts back to the radians the eye holds.
  const std::string heading = number(RadiansToDegrees(kHalfPi - std::atan2(100.0, -3.1)));
  const std::string pitch = number(RadiansToDegrees(std::atan2(100.0, 2.0999999999999996)));
  const ProgramRun gaze = RunHostProgramStdout("rig --json --set OHEADBLD_GAZE_TARGET=0,0,100");
  ASSERT_EQ(gaze.exitCode, 0) << gaze.output;
  const std::string turn = "\"rotation\":[" + heading + "," + pitch + ",0]";
  EXPECT_TRUE(Contains(entryOf(gaze.output, "Eye Left"), turn)) << turn << " in " << gaze.output;
  const ProgramRun listed = RunHostProgramStdout("rig --set OHEADBLD_GAZE_TARGET=0,0,100");
  ASSERT_EQ(listed.exitCode, 0) << listed.output;
  const size_t eye = listed.output.find("Oeyeball \"Eye Left\" at ");
  ASSERT_NE(eye, std::string::npos) << listed.output;
  const std::string eyeLine = listed.output.substr(eye, listed.output.find('\n', eye) - eye);
  EXPECT_TRUE(Contains(eyeLine, " turned " + heading + "," + pitch + ",0 degrees [")) << eyeLine;
  EXPECT_GT(std::abs(std::stod(heading)), 1.0) << "degrees, not radians";

  // The eyes are the same as an eyeball of the rig's size with the same settings.
  const ProgramRun eyes = RunHostProgramStdout("rig --json --eye-set OEYEBALL_RING_SEGMENTS=36");
  const ProgramRun alone = RunHostProgramStdout("eyeball --json --set OEYEBALL_RING_SEGMENTS=36 --set 1002=3.2");
  ASSERT_EQ(eyes.exitCode, 0) << eyes.output;
  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  for (const char* eye : {"Eye Left", "Eye Right"})
    EXPECT_EQ(integerAfter(entryOf(eyes.output, eye), "points"), integerAfter(alone.output, "points")) << eye;

  // The eyes take their size from the head.
  const ProgramRun bigEyes = RunHostProgramStdout("rig --json --head-set cmR_DefEyeball=3.34");
  const ProgramRun bigAlone = RunHostProgramStdout("eyeball --json --set 1002=3.34");
  ASSERT_EQ(bigEyes.exitCode, 0) << bigEyes.output;
  EXPECT_EQ(integerAfter(entryOf(bigEyes.output, "Eye Left"), "points"), integerAfter(bigAlone.output, "points"));

  // A head whose parameters fail its check generates nothing; the program says so.
  const ProgramRun invalid = RunHostProgram("rig --head-set cmDefDblEyelidBegin=6 --head-set cmdefDblEyelidEnd=7");
  EXPECT_EQ(invalid.exitCode, 1) << invalid.output;
  EXPECT_TRUE(Contains(invalid.output, "nothing was generated for \"Head\"")) << invalid.output;
}

TEST(RigProgram, WritesTheHeadAndBothEyesAsOneObj) {
  const ObjProgramRun r = RunHostProgramWritingObj("rig");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  EXPECT_TRUE(Contains(r.run.output, "Ohead \"Head\" at 0,0,0")) << r.run.output;
  ASSERT_FALSE(r.obj.empty());
  EXPECT_EQ(LinesStartingWith(r.obj, "o "), (std::vector<std::string>{"o Eye_Left", "o Eye_Right", "o Head"}));
}

TEST(RigProgram, PressFramesTheHeadAndRefusesADisabledButton) {
  const ProgramRun frame = RunHostProgramStdout("press rig OHEADBLD_FRAME_HEAD");
  ASSERT_EQ(frame.exitCode, 0) << frame.output;
  EXPECT_TRUE(Contains(frame.output, "scene: editor camera position: 0,0,0 -> 20,-3,-30")) << frame.output;

  // The rig gave its head a phong tag, so the button that adds one is disabled.
  const ProgramRun phong = RunHostProgram("press rig OHEADBLD_ADD_PHONG");
  EXPECT_EQ(phong.exitCode, 2) << phong.output;
  EXPECT_TRUE(Contains(phong.output, "OHEADBLD_ADD_PHONG is disabled")) << phong.output;
}

TEST(RigProgram, RefusesWhatAUserCannotSet) {
  const char* bad[] = {"rig --bogus", "rig --set", "rig --set OHEADBLD_LINK_HEAD=1", "rig --head-set nothing=1",
                       "rig --eye-set OEYEBALL_RING_SEGMENTS=x"};
  for (const char* args : bad) EXPECT_EQ(RunHostProgram(args).exitCode, 2) << args;
}

// Both eyes refuse the same record on every pass, the head its own on every pass: the console says
// each once.
TEST(RigProgram, ARefusalIsWrittenOnce) {
  const struct {
    const char* args;
    const char* line;
  } cases[] = {
      {"rig --eye-set OEYEBALL_PUPIL_DIAMETER=1.2",
       "Quorventa: the eyeball is not built: OEYEBALL_PUPIL_DIAMETER (\"Pupil Diameter\") 1.2 must be at most "
       "0.9 times OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 1.28"},
      {"rig --head-set cmDefDblEyelidBegin=6 --head-set cmdefDblEyelidEnd=7",
       "Quorventa: the head is not built: the double eyelid runs from cmDefDblEyelidBegin"},
  };
  for (const auto& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, 1) << r.output;
    const size_t first = r.output.find(c.line);
    EXPECT_NE(first, std::string::npos) << c.args << ": " << r.output;
    EXPECT_EQ(r.output.find(c.line, first + 1), std::string::npos) << "said more than once:\n" << r.output;
  }
}
