// The topology the nine feature lines leave behind, worked out edge by edge from the base grid
// (points 0..35 in three rings of 12, pole 36) and the split rules: which point each landmark
// holds and every polygon with its corner order. Later stages find their polygons by these
// corners, so a changed corner order or point numbering breaks them even when counts still match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "headObject.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
struct Built {
  PolygonObjectPtr op;
  Bool ok = false;
  std::vector<Int32> landmarks;
};

Built BuildTo(Int32 limit) {
  HeadParamSet params(1);
  params.buildStageLimit = limit;
  Built out;
  out.op.reset(PolygonObject::Alloc(0, 0));
  HeadObject head(out.op.get(), params);
  out.ok = head.Build();
  out.landmarks.assign(head.landmarks, head.landmarks + HeadObject::kLandmarkCount);
  return out;
}

// The base grid's polygons: ring quads row by row, then the fan to the pole.
std::vector<CPolygon> BaseGrid() {
  std::vector<CPolygon> polygons;
  for (Int32 r = 0; r < 2; ++r)
    for (Int32 j = 0; j < 12; ++j)
      polygons.push_back({12 * r + j, 12 * (r + 1) + j, 12 * (r + 1) + (j + 1) % 12, 12 * r + (j + 1) % 12});
  for (Int32 j = 0; j < 12; ++j) polygons.push_back({24 + j, 36, 24 + (j + 1) % 12});
  return polygons;
}

// The polygons after stage 10, by index: the base grid with each line's slot writes, then each
// line's appended pieces in order.
std::vector<CPolygon> AfterLowerLipLine() {
  std::vector<CPolygon> p = BaseGrid();
  p[0] = {1, 49, 50, 46};   // eye line, then nose side line, then nose tip line
  p[1] = {2, 42, 43, 14};   // mouth line, then chin line
  p[11] = {0, 11, 23, 44};  // the quad that took the brow-level nose side point
  p[12] = {13, 38, 39, 25};
  p[24] = {24, 36, 25, 39};  // the fan triangle that took the eye point of ring 2
  const std::vector<CPolygon> appended = {
      {0, 44, 45, 37},   // 36: eye line, split again by the nose side line
      {12, 24, 39, 38},  // 37: eye line
      {40, 52, 53, 47},  // 38: mouth line, split by the nose side and upper-lip lines
      {42, 54, 55, 48},  // 39: chin line, split by the nose side and lower-lip lines
      {13, 14, 43, 41},  // 40: the zero-area quad closing the mouth and chin lines
      {44, 12, 38, 51},  // 41: nose side line, then nose bridge line
      {51, 38, 13, 46},  // 42
      {53, 46, 13, 41},  // 43: nose side line, then upper-lip line
      {48, 55, 41, 43},  // 44: nose side line, then lower-lip line
      {44, 23, 12},      // 45: the pentagon's triangle
      {37, 45, 50, 49},  // 46: nose tip line
      {44, 51, 45},      // 47: nose bridge line
      {45, 51, 46, 50},  // 48: its triangle, which took the nose side tip point
      {1, 46, 53, 52},   // 49: upper-lip line
      {47, 53, 41},      // 50
      {40, 47, 55, 54},  // 51: lower-lip line
      {55, 47, 41},      // 52
  };
  p.insert(p.end(), appended.begin(), appended.end());
  return p;
}

// A polygon's corners rotated to start at its smallest corner, so that cycles compare equal.
std::vector<Int32> Canonical(const CPolygon& p) {
  std::vector<Int32> c = {p.a, p.b, p.c};
  if (!p.IsTriangle()) c.push_back(p.d);
  std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
  return c;
}

std::vector<std::vector<Int32>> Cycles(const std::vector<CPolygon>& polygons) {
  std::vector<std::vector<Int32>> cycles;
  for (const CPolygon& p : polygons) cycles.push_back(Canonical(p));
  std::sort(cycles.begin(), cycles.end());
  return cycles;
}

class HeadBuildLinesTest : public LeakCheckedTest {};

TEST_F(HeadBuildLinesTest, StageZeroGivesEachRingQuadrantItsOwnExponent) {
  const Built r = BuildTo(0);
  ASSERT_TRUE(r.ok);
  const HeadParamSet defaults(1);
  const GeneralParams& g = defaults.general;
  // Quadrant q of every ring (points 3q .. 3q + 2) from azimuth q pi/2 - pi on, exponent NflPow(q + 1).
  const Float exponents[4] = {g.cmDefNflPow1, g.cmDefNflPow2, g.cmDefNflPow3, g.cmDefNflPow4};
  const Float latitudes[3] = {0.0, g.cmDefSubAngle1, g.cmDefSubAngle1 + g.cmDefSubAngle2};
  const Float rx = g.cmDefTempleRto * g.cmDefXSize / std::sin(g.cmDefSubAngle1 + g.cmDefSubAngle2);
  const Float quarter = (g.cmDefYSize - g.cmH_DefLJawBtmC) / 4;
  const Float ry = quarter * (g.cmDefBhBtmQrtRto + 3), rz = g.cmDefZSize;
  auto spow = [](Float v, Float e) { return v < 0 ? -std::pow(-v, e) : std::pow(v, e); };
  const Vector* points = r.op->GetPointR();
  for (Int32 ring = 0; ring < 3; ++ring) {
    for (Int32 j = 0; j < 12; ++j) {
      SCOPED_TRACE(testing::Message() << "ring " << ring << " point " << j);
      const Int32 q = j / 3;
      const Float phi = q * std::numbers::pi / 2 - std::numbers::pi + (j - 3 * q) * std::numbers::pi / 6;
      const Float t = latitudes[ring];
      const Vector p = points[12 * ring + j];
      EXPECT_NEAR(p.x, std::sin(t) * rx, 1e-12);
      EXPECT_NEAR(p.y, std::cos(t) * ry * spow(std::sin(phi), exponents[q]), 1e-12);
      EXPECT_NEAR(p.z, std::cos(t) * rz * spow(std::cos(phi), exponents[q]), 1e-12);
    }
  }
}

TEST_F(HeadBuildLinesTest, EachLineRecordsItsNewPointsInOrder) {
  // Stage 3 adds points 37..39, and so on: each line's new points in the order its path adds them.
  const std::map<Int32, Int32> held = {
      {0, 0},   {3, 1},   {9, 2},   {30, 12}, {33, 13}, {39, 14}, {40, 24}, {43, 25}, {49, 26}, {1, 37},
      {31, 38}, {41, 39}, {5, 40},  {35, 41}, {8, 42},  {38, 43}, {10, 44}, {11, 45}, {13, 46}, {15, 47},
      {18, 48}, {2, 49},  {12, 50}, {21, 51}, {4, 52},  {14, 53}, {6, 54},  {16, 55},
  };
  const Built ten = BuildTo(10);
  ASSERT_TRUE(ten.ok);
  for (const auto& [slot, point] : held) EXPECT_EQ(ten.landmarks[slot], point) << "slot " << slot;

  // Stage 11 adds 56 and 57, then deletes point 48 (landmark 18): the last point, 57, takes its index.
  const Built eleven = BuildTo(11);
  ASSERT_TRUE(eleven.ok);
  for (const auto& [slot, point] : held) {
    if (slot != 18) {
      EXPECT_EQ(eleven.landmarks[slot], point) << "slot " << slot;
    }
  }
  EXPECT_EQ(eleven.landmarks[7], 56);
  EXPECT_EQ(eleven.landmarks[17], 48);
  EXPECT_EQ(eleven.landmarks[18], -1);
}

TEST_F(HeadBuildLinesTest, PolygonsKeepTheCornerOrderOfTheSplits) {
  const Built ten = BuildTo(10);
  ASSERT_TRUE(ten.ok);
  const std::vector<CPolygon> expected = AfterLowerLipLine();
  const std::vector<CPolygon> actual = PolygonsOf(ten.op.get());
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "polygon " << i;
  // The one n-gon: the stage-6 pentagon.
  ASSERT_EQ(ten.op->GetNgonCount(), 1);
  EXPECT_TRUE(SameCycle(NgonOutline(ten.op.get(), 0), {0, 11, 23, 12, 44}));

  // Stage 11: polygon 39 is split by the line around the lower lip (new points 56, 57) and the
  // piece at the nose side line, melted with the triangle (48, 57, 43), loses point 48; point 57
  // is renumbered 48.
  const Built eleven = BuildTo(11);
  ASSERT_TRUE(eleven.ok);
  std::vector<CPolygon> after = expected;
  after[39] = {42, 56, 48, 43};       // the pentagon (42, 56, 57, 43, 48) without its corner
  after[44] = {48, 55, 41, 43};       // (57, 55, 41, 43)
  after.push_back({54, 55, 48, 56});  // (54, 55, 57, 56)
  EXPECT_EQ(Cycles(PolygonsOf(eleven.op.get())), Cycles(after));
  EXPECT_EQ(CheckMesh(eleven.op.get()), "");
}
}  // namespace
