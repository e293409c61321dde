// `quorventa-host params`: every parameter as the attribute editor shows it.
#include <gtest/gtest.h>

#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"

TEST(ParamsProgram, ListsEveryParameterWithDefaultAndLimits) {
  const ProgramRun eyeball = RunHostProgramStdout("params eyeball");
  ASSERT_EQ(eyeball.exitCode, 0) << eyeball.output;
  // A header and one line per entry of the description, columns aligned.
  EXPECT_EQ(LinesStartingWith(eyeball.output, "10").size(), 24u) << eyeball.output;
  const char* lines[] = {
      "1000  OEYEBALL_RING_SEGMENTS           LONG    \"Ring Segments\"           72                   3..1000\n",
      "1002  OEYEBALL_DIAMETER                REAL    \"Diameter\"                2.8                  0.01..1000\n",
      "1009  OEYEBALL_PUPIL_DEPTH             REAL    \"Pupil Depth\"             -0.06                -10..0.15\n",
      "1011  OEYEBALL_PUPIL_FADE_EXPONENT     CYCLE   \"Pupil Fade\"              1201                 one of 1199 "
      "Step, "
      "1200 Linear, 1201 Quadratic, 1202 Cubic, 1203 Quartic\n",
      "1022  OEYEBALL_FIX                     BUTTON  \"Fix\"                     -                    -\n",
  };
  for (const char* line : lines) EXPECT_TRUE(Contains(eyeball.output, line)) << line << eyeball.output;

  const ProgramRun head = RunHostProgramStdout("params head");
  ASSERT_EQ(head.exitCode, 0) << head.output;
  for (const char* part : {"1087  cmDefDblEyelidBegin", "0..17\n", "1000  OHEAD_HEAD_SIZE           VECTOR  ",
                           "14.2,21,20", "1600 None, 1601 Stage 0,", "1613 Stages 12-18 >\n"})
    EXPECT_TRUE(Contains(head.output, part)) << part;
}

TEST(ParamsProgram, JsonHasTypedDefaultsLimitsAndItems) {
  const ProgramRun rig = RunHostProgramStdout("params rig --json");
  ASSERT_EQ(rig.exitCode, 0) << rig.output;
  EXPECT_EQ(rig.output.rfind("[{\"id\":1000,\"symbol\":\"OHEADBLD_GAZE_TARGET\",\"type\":\"VECTOR\",\"label\":\"Gaze "
                             "Target\",\"default\":[0,0,200],\"min\":-1e+06,\"max\":1e+06},{\"id\":1001,",
                             0),
            0u)
      << rig.output;
  EXPECT_TRUE(Contains(rig.output,
                       "{\"id\":1010,\"symbol\":\"OHEADBLD_FRAME_HEAD\",\"type\":\"BUTTON\",\"label\":"
                       "\"Frame Head\",\"default\":null}]\n"));

  const ProgramRun eyeball = RunHostProgramStdout("params eyeball --json");
  ASSERT_EQ(eyeball.exitCode, 0) << eyeball.output;
  const char* parts[] = {
      "{\"id\":1000,\"symbol\":\"OEYEBALL_RING_SEGMENTS\",\"type\":\"LONG\",\"label\":\"Ring Segments\",\"default\":72,"
      "\"min\":3,\"max\":1000}",
      "{\"id\":1001,\"symbol\":\"OEYEBALL_SHOW_SCLERA\",\"type\":\"BOOL\",\"label\":\"Show Sclera\",\"default\":true}",
      "\"label\":\"Diameter\",\"default\":2.8,\"min\":0.01,\"max\":1000}",
      "\"label\":\"Pupil Fade\",\"default\":1201,\"items\":[{\"value\":1199,\"label\":\"Step\"},",
      "{\"value\":1203,\"label\":\"Quartic\"}]}",
      "\"label\":\"Sclera Material\",\"default\":null}",
  };
  for (const char* part : parts) EXPECT_TRUE(Contains(eyeball.output, part)) << part << "\n" << eyeball.output;
}

TEST(ParamsProgram, UsageErrors) {
  const char* cases[] = {"params", "params skull", "params eyeball head", "params eyeball --bogus"};
  for (const char* args : cases) {
    const ProgramRun r = RunHostProgram(args);
    EXPECT_EQ(r.exitCode, 2) << args;
    EXPECT_TRUE(Contains(r.output, "usage: quorventa-host params")) << args << ": " << r.output;
  }
}
