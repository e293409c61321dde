// Each generated object's bounding box stands beside its counts, in the listing and in JSON, so a
// change shows without a viewer.
#include <gtest/gtest.h>

#include <string>

#include "support/hostProgram.h"

TEST(BoundsProgram, EveryGeneratedObjectShowsItsBox) {
  struct Case {
    const char* args;
    const char* expected;  // a part of the output
  } cases[] = {
      {"eyeball", "0 n-gons, box -1.4,-1.4,-1.4 to 1.4,1.4504998234480686,1.4\n"},
      {"eyeball --json",
       "\"ngons\":0,\"hiddenPoints\":0,\"hiddenPolygons\":0,\"box\":{\"min\":[-1.4,-1.4,-1.4],\"max\":[1.4,1."
       "4504998234480686,1.4]}"},
      {"eyeball --set OEYEBALL_DIAMETER=4", "box -2,-2,-2 to 2,"},
      {"head", "1 n-gons, box 0,-14.655696001194112,-12 to 7.1,8.96875,10\n"},
      {"head --json",
       "\"ngons\":1,\"hiddenPoints\":0,\"hiddenPolygons\":0,\"box\":{\"min\":[0,-14.655696001194112,-12],\"max\":[7.1,"
       "8.96875,10]},\"tags\":"},
      // A longer neck reaches further down.
      {"head --set cmL_DefNeck=12", "1 n-gons, box 0,-21.13096153879046,-12 to 7.1,8.96875,10\n"},
      {"head --stage-limit 0",
       "(stages: Stage 0): 37 points, 36 polygons, 0 n-gons, box 0,-8.96875,-10 to 7.8961291969747345,8.96875,10\n"},
      // The rig's eyes sit in the head's sockets, boxes in world space, mirrored.
      {"rig", "[phong]: 4899 points, 5040 polygons, 0 n-gons, box 1.5001921653748946,"},
      {"rig", "[phong]: 4899 points, 5040 polygons, 0 n-gons, box -4.699807834625106,"},
      {"rig", "Ohead \"Head\" at 0,0,0 turned 0,0,0 degrees [phong]: 810 points, 775 polygons, 1 n-gons, box 0,"},
      {"rig --json",
       "\"generated\":{\"points\":810,\"polygons\":775,\"ngons\":1,\"hiddenPoints\":0,\"hiddenPolygons\":0,\"box\":{"
       "\"min\":[0,"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgramStdout(c.args);
    EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, c.expected)) << c.args << ": " << r.output;
  }
}
