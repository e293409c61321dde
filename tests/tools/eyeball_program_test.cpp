// `quorventa-host eyeball` and `quorventa-host press eyeball` run as a user runs them.
#include <gtest/gtest.h>

#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
// The JSON of the four part selection tags of the default eye, in the result's tag order.
const char* const kDefaultSelectionTags =
    "{\"type\":\"polygonselection\",\"name\":\"Cornea\",\"selected\":576},"
    "{\"type\":\"polygonselection\",\"name\":\"Pupil\",\"selected\":1296},"
    "{\"type\":\"polygonselection\",\"name\":\"Iris\",\"selected\":864},"
    "{\"type\":\"polygonselection\",\"name\":\"Sclera\",\"selected\":2232}";
}  // namespace

// The whole stdout is compared, so any change in key order, tag order or number text fails here.
// The box max y, 1.4504998234480686, is the one coordinate that differs from ±1.4.
TEST(EyeballProgram, DefaultEyeAsJson) {
  const ProgramRun r = RunHostProgramStdout("eyeball --json");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output,
            std::string("{\"built\":true,\"name\":\"Eyeball\",\"points\":4827,\"polygons\":4968,"
                        "\"ngons\":0,\"hiddenPoints\":0,\"hiddenPolygons\":0,"
                        "\"box\":{\"min\":[-1.4,-1.4,-1.4],\"max\":[1.4,1.4504998234480686,1.4]},\"tags\":[") +
                kDefaultSelectionTags + ",{\"type\":\"phong\",\"name\":\"\"}]}\n");
}

// Each case checks only a fragment of the JSON, so unrelated fields may change without failing it.
TEST(EyeballProgram, ParametersAndMaterials) {
  struct Case {
    const char* args;
    const char* expected;  // a part of the JSON output
  } cases[] = {
      {"--set OEYEBALL_SHOW_SCLERA=0", "\"hiddenPoints\":72,\"hiddenPolygons\":2232"},
      {"--set 1017=0", "\"hiddenPoints\":0,\"hiddenPolygons\":576"},
      {"--set 1000=36", "\"points\":2415,\"polygons\":2484"},
      {"--set OEYEBALL_CORNEA_DIAMETER=1.6", "\"points\":4899"},  // the extra cornea ring
      {"--material iris",
       "{\"type\":\"texture\",\"name\":\"Iris Material\",\"material\":\"iris\",\"restriction\":\"Iris\"}"},
  };
  // The arguments follow --json. With OEYEBALL_SHOW_SCLERA=0 the 2232 hidden polygons equal the
  // Sclera selection count in kDefaultSelectionTags, and 1017=0 hides 576, the Cornea count.
  // 1000=36 drops the defaults 4827/4968 to 2415/2484.
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgramStdout(std::string("eyeball --json ") + c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.expected)) << c.args << ": " << r.output;
  }
}

// The OBJ must hold one v line per point and one f line per polygon of the console counts. At
// least four g lines are expected, one for each of the four part selection tags.
TEST(EyeballProgram, WritesTheEyeAsObj) {
  const ObjProgramRun r = RunHostProgramWritingObj("eyeball");
  ASSERT_EQ(r.run.exitCode, 0) << r.run.output;
  EXPECT_TRUE(Contains(r.run.output, "eyeball \"Eyeball\": 4827 points, 4968 polygons")) << r.run.output;
  ASSERT_FALSE(r.obj.empty());
  EXPECT_EQ(LinesStartingWith(r.obj, "v ").size(), 4827u);
  EXPECT_EQ(LinesStartingWith(r.obj, "f ").size(), 4968u);
  EXPECT_GE(LinesStartingWith(r.obj, "g ").size(), 4u) << "faces grouped by the part selection tags";
}

TEST(EyeballProgram, NoObjectExplainsWhy) {
  struct Case {
    const char* args;
    const char* reason;
  } cases[] = {
      // Values outside the limits are refused before anything is built (parameter_refusal_test); what
      // the limits let through can still be inconsistent.
      {"--set OEYEBALL_IRIS_DIAMETER=4",
       "OEYEBALL_IRIS_DIAMETER (\"Iris Diameter\") 4 must be at most OEYEBALL_DIAMETER (\"Diameter\") 2.8: press "
       "OEYEBALL_FIX"},
      {"--set 1002=1", "press OEYEBALL_FIX"},
      {"--set OEYEBALL_PUPIL_FADE_ROWS=13",
       "OEYEBALL_PUPIL_FADE_ROWS (\"Pupil Fade Rows\") 13 must be at most OEYEBALL_IRIS_ROWS (\"Iris Rows\") 12: "
       "press OEYEBALL_FIX"},
      {"--set OEYEBALL_CORNEA_SPHERE_DIAMETER=1.27",
       "OEYEBALL_CORNEA_SPHERE_DIAMETER (\"Cornea Sphere Diameter\") 1.27 must be at least "
       "OEYEBALL_CORNEA_DIAMETER (\"Cornea Diameter\") 1.28: press OEYEBALL_FIX"},
  };
  // Refusals that come from building exit with 1, while the usage errors below exit with 2. The
  // first case's message shows the defaults the limits are measured against: a diameter of 2.8 and
  // 12 iris rows.
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(std::string("eyeball ") + c.args);
    EXPECT_EQ(r.exitCode, 1) << c.args;
    EXPECT_TRUE(Contains(r.output, "no object was generated")) << r.output;
    EXPECT_TRUE(Contains(r.output, c.reason)) << c.args << ": " << r.output;
  }
  // Read through RunHostProgramStdout, a refusal under --json prints nothing on stdout but
  // {"built":false}, and still exits 1.
  const ProgramRun json = RunHostProgramStdout("eyeball --json --set 1006=4");
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(json.output, "{\"built\":false}\n");
}

TEST(EyeballProgram, UsageErrors) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"eyeball --set 9999=1", "no parameter '9999'"},
      {"eyeball --set 1000=many", "cannot take 'many': not a whole number; allowed 3..1000"},
      {"eyeball --set OEYEBALL_SHOW_IRIS=yes", "cannot take 'yes': neither 0 nor 1; allowed 0 (off) or 1 (on)"},
      {"eyeball --set 1002", "is not ID=VALUE"},
      {"eyeball --set OEYEBALL_FIX=1", "cannot be set"},
      {"eyeball --material lens", "no eyeball part 'lens'"},
      {"eyeball --frobnicate", "usage: quorventa-host eyeball"},
      {"press eyeball", "usage: quorventa-host press"},
      {"press eyeball OEYEBALL_DIAMETER",
       "press: 'OEYEBALL_DIAMETER' is no button of eyeball; its buttons are OEYEBALL_FIX and OEYEBALL_RESET\n"},
      {"press head FIX",
       "press: 'FIX' is no button of head; its buttons are OHEAD_EYE_SURROUND_RESET, OHEAD_FIX, OHEAD_RESET and "
       "OHEAD_EXPORT_DEFAULTS\n"},
      {"press skull OEYEBALL_FIX", "unknown object 'skull'"},
      {"press eyeball OEYEBALL_RESET --answer maybe",
       "--answer cannot take 'maybe'; allowed yes or no\nusage: quorventa-host press"},
  };
  // Every one of these exits with 2. The cases cover an unknown id, an unparseable value, a --set
  // without '=', setting a button, an unknown part, option or object, a parameter named as a
  // button, and a bad --answer.
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
  }
}

TEST(PressProgram, ResetAsksAndWritesOnlyOnYes) {
  // Without --answer the reset question is answered no. Stdout then holds only the question line
  // and "no parameter changed".
  const ProgramRun no = RunHostProgramStdout("press eyeball OEYEBALL_RESET --set 1002=5");
  ASSERT_EQ(no.exitCode, 0) << no.output;
  EXPECT_EQ(no.output,
            "question \"Reset all parameters to their defaults?\" answered no\n"
            "no parameter changed\n");

  // Said beside it, once: how to answer yes; not where the user answered.
  const std::string how =
      "quorventa-host: press: without --answer a question is answered no; --answer yes answers it yes\n";
  // RunHostProgram's output equals the stdout text plus the hint once, after it.
  // RunHostProgramStdout's does not contain it.
  const ProgramRun said = RunHostProgram("press eyeball OEYEBALL_RESET --set 1002=5");
  EXPECT_EQ(said.exitCode, 0) << said.output;
  EXPECT_EQ(said.output, no.output + how);
  // An explicit answer, whether yes or no, brings no hint.
  for (const char* answer : {"no", "yes"})
    EXPECT_FALSE(Contains(RunHostProgram(std::string("press eyeball OEYEBALL_RESET --answer ") + answer).output, how));
  // FIX asks no question, so there is no hint either.
  EXPECT_FALSE(Contains(RunHostProgram("press eyeball OEYEBALL_FIX").output, how)) << "no question asked";

  // The button is named by its id, 1023, and asks the same reset question. Only the parameters
  // that differed from their defaults are listed: 1002 goes from 5 back to 2.8, and 1008 from 20
  // back to 12.
  const ProgramRun yes = RunHostProgramStdout("press eyeball 1023 --answer yes --set 1002=5 --set 1008=20");
  ASSERT_EQ(yes.exitCode, 0) << yes.output;
  EXPECT_EQ(yes.output,
            "question \"Reset all parameters to their defaults?\" answered yes\n"
            "changed OEYEBALL_DIAMETER (1002): 5 -> 2.8\n"
            "changed OEYEBALL_IRIS_ROWS (1008): 20 -> 12\n");
}

TEST(PressProgram, FixReportsTheClampedParameters) {
  // On default values FIX changes nothing, so "changed" is an empty array and "dialogs" is empty
  // too.
  const ProgramRun valid = RunHostProgramStdout("press eyeball OEYEBALL_FIX --json");
  ASSERT_EQ(valid.exitCode, 0);
  EXPECT_EQ(valid.output, "{\"object\":\"eyeball\",\"button\":\"OEYEBALL_FIX\",\"dialogs\":[],\"changed\":[]}\n");

  // FIX clamps 30 fade rows to 12, the iris rows they must not exceed. before and after are given
  // as strings.
  const ProgramRun fixed = RunHostProgramStdout("press eyeball OEYEBALL_FIX --set OEYEBALL_PUPIL_FADE_ROWS=30 --json");
  ASSERT_EQ(fixed.exitCode, 0);
  EXPECT_EQ(fixed.output,
            "{\"object\":\"eyeball\",\"button\":\"OEYEBALL_FIX\",\"dialogs\":[],\"changed\":["
            "{\"id\":1010,\"symbol\":\"OEYEBALL_PUPIL_FADE_ROWS\",\"before\":\"30\",\"after\":\"12\"}]}\n");

  // With the smallest iris the editor allows, FIX takes the pupil to a width the editor accepts too.
  const ProgramRun smallest = RunHostProgramStdout("press eyeball OEYEBALL_FIX --set OEYEBALL_IRIS_DIAMETER=0.01");
  ASSERT_EQ(smallest.exitCode, 0);
  // The exact value ties FIX's result to its arithmetic for the smallest iris, so any change in
  // how the pupil is derived fails here.
  EXPECT_TRUE(Contains(smallest.output, "changed OEYEBALL_PUPIL_DIAMETER (1014): 0.33 -> 0.002578125"))
      << smallest.output;
}
