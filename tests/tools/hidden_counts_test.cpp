// Hidden polygons are counted in a generated object's summary and left out of its OBJ: the summary
// says how many, and the OBJ has exactly that many faces fewer than the same object with them shown.
#include <gtest/gtest.h>

#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"

namespace {
size_t faceLines(const std::string& obj) { return LinesStartingWith(obj, "f ").size(); }
}  // namespace

TEST(HiddenCounts, TheSummarySaysHowManyPolygonsTheObjLeavesOut) {
  const struct {
    const char* shown;
    const char* hiding;
    const char* said;  // in the summary of the object with hidden polygons
    size_t hidden;
  } cases[] = {
      {"head", "head --set showUprMouthInterior=0",
       "810 points, 775 polygons (34 hidden, left out of the OBJ), 1 n-gons, box", 34},
      {"eyeball", "eyeball --set OEYEBALL_SHOW_SCLERA=0",
       "4827 points (72 hidden), 4968 polygons (2232 hidden, left out of the OBJ), 0 n-gons, box", 2232},
  };
  for (const auto& c : cases) {
    const ObjProgramRun shown = RunHostProgramWritingObj(c.shown);
    const ObjProgramRun hiding = RunHostProgramWritingObj(c.hiding);
    ASSERT_EQ(shown.run.exitCode, 0) << shown.run.output;
    ASSERT_EQ(hiding.run.exitCode, 0) << hiding.run.output;
    EXPECT_TRUE(Contains(hiding.run.output, c.said)) << hiding.run.output;
    // Nothing hidden, nothing said.
    EXPECT_FALSE(Contains(shown.run.output, "hidden")) << shown.run.output;
    EXPECT_EQ(faceLines(shown.obj) - faceLines(hiding.obj), c.hidden) << c.hiding;
  }
  const ProgramRun json = RunHostProgramStdout("head --json --set showUprMouthInterior=0");
  EXPECT_TRUE(Contains(json.output, "\"polygons\":775,\"ngons\":1,\"hiddenPoints\":0,\"hiddenPolygons\":34,"))
      << json.output;
}
