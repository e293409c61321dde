// How far a number moves the mesh between its limits: a figure for every number that builds at both,
// also where the mesh gains or loses points between them (then from surface to surface), and words
// where a limit builds nothing.
#include "meshReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hostProgram.h"

TEST(MeshReach, AFigureWhereverBothLimitsBuild) {
  const ReachMesh square = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}}};
  const ReachMesh lifted = {{{0, 0, 0}, {1, 0, 0.5}, {1, 1, 0}, {0, 1, 0.25}}, {{0, 1, 2, 3}}};
  // The square with a point added on an edge, with a point lifted above its middle, and moved as a
  // whole with a corner doubled.
  const ReachMesh split = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0, 0}},
                           {{0, 4, 3}, {4, 1, 2}, {4, 2, 3}}};
  const ReachMesh peak = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 2}},
                          {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}}};
  const ReachMesh shifted = {{{0, 0, 0.3}, {1, 0, 0.3}, {1, 1, 0.3}, {0, 1, 0.3}, {1, 0, 0.3}}, {{0, 1, 2, 3}}};
  const ReachMesh none;
  const struct {
    const char* what;
    ReachMesh atMin, atMax;
    const char* text;
  } cases[] = {
      {"the same points: each to itself", square, lifted, "0.5"},
      {"unmoved", square, square, "0"},
      {"a point more on an edge moves nothing", square, split, "0 (surface to surface: 4 points at MIN, 5 at MAX)"},
      {"a point more, lifted", square, peak, "2 (surface to surface: 4 points at MIN, 5 at MAX)"},
      {"a doubled point less, and the rest moved", shifted, square,
       "0.3 (surface to surface: 5 points at MIN, 4 at MAX)"},
      {"nothing built at MIN", none, square, "none: nothing is built at MIN"},
      {"nothing built at MAX", square, none, "none: nothing is built at MAX"},
      {"nothing built at either", none, none, "none: nothing is built at MIN and MAX"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReachText(ReachBetween(c.atMin, c.atMax)), c.text) << c.what;
}

// The head's double eyelid gains points between its limits: its numbers get a figure too, and no
// number's reach is printed as nan.
TEST(MeshReach, TheSweepPrintsAFigureForEveryHeadNumber) {
  const ProgramRun r = RunShellCommand(std::string(QV_PARAM_SWEEP) + " head --reach 2>&1");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(Contains(r.output, "nan")) << r.output;
  for (const char* line : {"REACH 1087 cmDefDblEyelidBegin ", "REACH 1088 cmdefDblEyelidEnd "}) {
    const size_t at = r.output.find(line);
    ASSERT_NE(at, std::string::npos) << line << r.output;
    const size_t start = at + std::string(line).size();
    const std::string figure = r.output.substr(start, r.output.find('\n', start) - start);
    EXPECT_TRUE(Contains(figure, "(surface to surface: ")) << figure;
  }
}
