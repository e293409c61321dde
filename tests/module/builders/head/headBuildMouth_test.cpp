// The nose base, the loops around the mouth, the lip grid, the lips and the oral cavity: the
// landmarks and cells each stage records, the point count each path adds, the placement rules of
// the lip grid and the cavity rings, the hiding of the mouth interior and clean failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "chainPoints.h"
#include "headBuildFixture.h"
#include "headObject.h"
#include "host/objwriter.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/fileText.h"
#include "support/meshFixture.h"
#include "support/testFolder.h"

namespace {
constexpr Int32 kFirstStage = 50;
constexpr Int32 kLastStage = 65;

constexpr Int32 GSlot(Int32 r, Int32 c) { return 227 + 9 * r + c; }
constexpr Int32 RSlot(Int32 j, Int32 i) { return 337 + 11 * j + i; }

// The point in lip-grid cell G(r, c) and in ring entry R(j, i).
Vector G(const Outcome& o, Int32 r, Int32 c) { return o.L(GSlot(r, c)); }
Vector R(const Outcome& o, Int32 j, Int32 i) { return o.L(RSlot(j, i)); }

std::vector<Int32> Range(Int32 first, Int32 last) {
  std::vector<Int32> v;
  for (Int32 k = first; k <= last; ++k) v.push_back(k);
  return v;
}

// The cells of the lip grid that stage 62 sets: all but G(5,0), G(5,3), G(5,5) and G(5,8), row 6
// but G(6,4), row 7 but G(7,0), G(7,4) and G(7,8).
bool CellIsSet(Int32 r, Int32 c) {
  if (r == 5) return c != 0 && c != 3 && c != 5 && c != 8;
  if (r == 6) return c == 4;
  if (r == 7) return c == 0 || c == 4 || c == 8;
  return true;
}

std::vector<Int32> GridSlots() {
  std::vector<Int32> v;
  for (Int32 r = 0; r < 8; ++r)
    for (Int32 c = 0; c < 9; ++c)
      if (CellIsSet(r, c)) v.push_back(GSlot(r, c));
  for (Int32 slot : {329, 330, 305, 58}) v.push_back(slot);
  for (Int32 slot : Range(331, 336)) v.push_back(slot);
  return v;
}

std::vector<Int32> Concat(std::vector<Int32> a, const std::vector<Int32>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The landmark slots each stage sets, and the points its paths add: every cut at a fraction,
// distance, offset, axis value or line adds one; cuts on an edge's end or an existing point none.
struct StageRow {
  Int32 stage;
  Int32 newPoints;
  std::vector<Int32> slots;
};
const std::vector<StageRow>& StageRows() {
  static const std::vector<StageRow> rows = {
      {50, 9, Concat({212}, Range(214, 222))},
      {51, 0, {}},
      {52, 0, {}},
      {53, 3, Range(223, 226)},
      {54, 3, {299, 300, 302, 213}},
      {55, 0, {}},
      {56, 0, {}},
      {57, 0, {}},
      {58, 0, {}},
      {59, 3, {303, 304, 306, 307, 309, 79}},
      {60, 10, Concat({310, 301}, Range(311, 320))},
      {61, 7, Concat({321, 308, 55}, Range(322, 328))},
      // G(5,1); the loop to the nasolabial fold (6); G(6,4); columns 2 (6), 3 (5), 6 (6), 5 (5), 0 (5).
      {62, 1 + 6 + 1 + 6 + 5 + 6 + 5 + 5, GridSlots()},
      {63, 0, {}},
      {64, 4 * 11, Range(RSlot(0, 0), RSlot(4, 10))},
      {65, 0, {}},
  };
  return rows;
}

class HeadBuildMouthTest : public LeakCheckedTest {
 protected:
  HeadParamSet defaults_{1};
};

TEST_F(HeadBuildMouthTest, EveryStageAddsThePointsOfItsPathsAndRecordsItsSlots) {
  const Outcome before = BuildHead(kFirstStage - 1);
  ASSERT_TRUE(before.ok);
  Int32 points = before.op->GetPointCount();
  std::set<Int32> slots;
  for (Int32 slot = 0; slot < HeadObject::kLandmarkCount; ++slot)
    if (before.At(slot) >= 0) slots.insert(slot);

  for (const StageRow& row : StageRows()) {
    SCOPED_TRACE(row.stage);
    const Outcome r = BuildHead(row.stage);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.op->updates, 1);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
    points += row.newPoints;
    EXPECT_EQ(r.op->GetPointCount(), points);
    slots.insert(row.slots.begin(), row.slots.end());
    for (Int32 slot = 0; slot < HeadObject::kLandmarkCount; ++slot) {
      if (!slots.count(slot)) {
        EXPECT_EQ(r.At(slot), -1) << "slot " << slot;
        continue;
      }
      EXPECT_GE(r.At(slot), 0) << "slot " << slot;
      EXPECT_LT(r.At(slot), r.op->GetPointCount()) << "slot " << slot;
    }
  }
}

TEST_F(HeadBuildMouthTest, CopiedSlotsNameTheirSourcesPoints) {
  const Outcome r = BuildHead(kLastStage);
  ASSERT_TRUE(r.ok);
  const std::map<Int32, Int32> copies = {
      {212, 148}, {213, 300}, {223, 205}, {301, 311}, {303, 41}, {309, 52}, {79, 307}, {310, 166}, {321, 226},
      {308, 326}, {55, 327},  {330, GSlot(5, 1)}, {305, 334}, {58, 335}, {GSlot(7, 0), 331},
  };
  for (const auto& [slot, source] : copies) EXPECT_EQ(r.At(slot), r.At(source)) << slot;
  // The lip grid's seeds keep the points of the lip lines.
  EXPECT_EQ(r.At(GSlot(0, 1)), r.At(4));
  EXPECT_EQ(r.At(GSlot(3, 8)), r.At(17));
  EXPECT_EQ(r.At(GSlot(7, 4)), r.At(35));
  EXPECT_EQ(r.At(329), r.At(GSlot(5, 4)));
  // Ring 0 is the lips' inner contour through the mouth corner.
  const std::vector<Int32> contour = {GSlot(0, 3), GSlot(1, 3), GSlot(2, 3), GSlot(3, 3), GSlot(4, 3), GSlot(5, 4),
                                      GSlot(4, 5), GSlot(3, 5), GSlot(2, 5), GSlot(1, 5), GSlot(0, 5)};
  for (Int32 i = 0; i < 11; ++i) EXPECT_EQ(r.At(RSlot(0, i)), r.At(contour[static_cast<size_t>(i)])) << i;
}

TEST_F(HeadBuildMouthTest, StageFiftyCutsAVerticalLineUnderTheSeptumAndSlopesFromComputedPositions) {
  const Outcome before = BuildHead(49);
  const Outcome r = BuildHead(50);
  ASSERT_TRUE(before.ok && r.ok);
  // The septum base stays the loop's start; its second point lies straight below or above it.
  EXPECT_EQ(r.At(212), r.At(148));
  EXPECT_NEAR(r.L(214).x, r.L(212).x, 1e-9);
  // Points 215 and 216 each continue the line from the cut before them with the slope from the
  // septum base to the point a third of the way along L7 -> L17, a position no cut added.
  const Vector p1 = before.L(7) + (before.L(17) - before.L(7)) * (1.0 / 3.0);
  const Vector base = r.L(148);
  for (Int32 slot : {215, 216}) {
    const Vector d = r.L(slot) - r.L(slot - 1);
    EXPECT_NEAR(d.y * (p1.x - base.x), d.x * (p1.y - base.y), 1e-9) << slot;
  }
  EXPECT_NEAR((r.L(217) - before.L(7)).GetLength(), 0.33 * (before.L(17) - before.L(7)).GetLength(), 1e-9);
}

TEST_F(HeadBuildMouthTest, StageSixtyTwoLaysOutTheLipGrid) {
  const Outcome before = BuildHead(61);
  const Outcome r = BuildHead(62);
  ASSERT_TRUE(before.ok && r.ok);
  for (Int32 row = 0; row < 8; ++row)
    for (Int32 c = 0; c < 9; ++c) EXPECT_EQ(r.At(GSlot(row, c)) >= 0, CellIsSet(row, c)) << row << "," << c;

  for (Int32 row = 0; row <= 5; ++row) {
    SCOPED_TRACE(row);
    // Columns 2 and 6 halfway between their neighbours.
    const Vector mid2 = (G(r, row, 4) + G(r, row, 1)) * 0.5;
    const Vector mid6 = (G(r, row, 7) + G(r, row, 4)) * 0.5;
    EXPECT_NEAR((G(r, row, 2) - mid2).GetLength(), 0, 1e-9);
    EXPECT_NEAR((G(r, row, 6) - mid6).GetLength(), 0, 1e-9);
    if (row == 5) continue;
    // Columns 3 and 5 lie 0.02 on either side of the mouth opening, toward columns 2 and 6.
    EXPECT_NEAR((G(r, row, 3) - G(r, row, 4)).GetLength(), 0.02, 1e-12);
    EXPECT_NEAR((G(r, row, 5) - G(r, row, 4)).GetLength(), 0.02, 1e-12);
    EXPECT_NEAR(Cross(G(r, row, 3) - G(r, row, 4), G(r, row, 2) - G(r, row, 4)).GetLength(), 0, 1e-9);
    EXPECT_NEAR(Cross(G(r, row, 5) - G(r, row, 4), G(r, row, 6) - G(r, row, 4)).GetLength(), 0, 1e-9);
  }
  // Column 0 starts the upper surround curve's distance from column 1, measured in the XY plane.
  const Float o = defaults_.mouth.cmDefULipArdXLC_.EvalY(0.0);
  for (Int32 row = 0; row <= 4; ++row) {
    const Vector d = G(r, row, 0) - G(r, row, 1);
    EXPECT_NEAR(std::hypot(d.x, d.y), std::fabs(o), 1e-9) << row;
  }
  // The mouth's middle point takes the corner's place from before the nasolabial move; the corner
  // moved out by the nasolabial width and up by its height.
  EXPECT_EQ(G(r, 6, 4), before.L(35));
  const MouthParams& m = defaults_.mouth;
  EXPECT_NEAR(G(r, 7, 4).x, before.L(35).x + m.cmW_DefNasolabialExt, 1e-12);
  const Vector toward = before.L(34) - before.L(35);
  EXPECT_NEAR(G(r, 7, 4).y, before.L(35).y + toward.y * m.cmW_DefNasolabialExt / toward.x + m.cmH_DefNasolabialExt,
              1e-9);
}

TEST_F(HeadBuildMouthTest, StageSixtyTwoIsWhereTheLipsStayWhenTheBuildEndsThere) {
  const Outcome at = BuildHead(62);
  const Outcome after = BuildHead(63);
  ASSERT_TRUE(at.ok && after.ok);
  // Stage 63 sets the mouth opening back by the oral depth; the limit 62 leaves it in place.
  for (Int32 row = 0; row <= 4; ++row) {
    EXPECT_NEAR(G(after, row, 4).z, G(at, row, 4).z - defaults_.mouth.cmD_DefOral, 1e-12) << row;
    EXPECT_EQ(G(after, row, 4).x, G(at, row, 4).x) << row;
  }
}

TEST_F(HeadBuildMouthTest, StageSixtyThreeShapesTheLinesInTableOrderThroughTheMovingMiddlePoint) {
  // The default lip curves end at 0, which leaves the middle point where it is; these outer upper
  // curves end away from 0, so every later line sees the middle point moved.
  const auto edit = [](HeadParamSet& p) {
    const Vector xy[3] = {{0, 0, 0}, {0.5, 0.1, 0}, {1, 0.05, 0}};
    const Vector xz[2] = {{0, 0, 0}, {1, 0.04, 0}};
    ASSERT_TRUE(p.mouth.cmDefULipOuXYC_.SetFromPoints(3, xy, false));
    ASSERT_TRUE(p.mouth.cmDefULipOuXZC_.SetFromPoints(2, xz, false));
  };
  const Outcome at = BuildHead(62, edit);
  const Outcome r = BuildHead(63, edit);
  ASSERT_TRUE(at.ok && r.ok);
  // Made after the builds: the curve table holds no more than two filled records beside them.
  HeadParamSet params(1);
  edit(params);
  const MouthParams& m = params.mouth;
  ASSERT_NE(m.cmDefULipOuXYC_.EvalY(1.0), 0.0);
  ASSERT_NE(m.cmDefULipOuXZC_.EvalY(1.0), 0.0);
  // Column 3 runs second: its chain ends at G(6,4) as column 1's shaping left it.
  const Vector end = G(at, 6, 4) + Vector(0, m.cmDefULipOuXYC_.EvalY(1.0), -m.cmDefULipOuXZC_.EvalY(1.0));
  const Vector start = G(at, 0, 3);
  const std::vector<Vector> chain = {G(r, 0, 3), G(r, 1, 3), G(r, 2, 3), G(r, 3, 3), G(r, 4, 3), G(r, 5, 4)};
  for (size_t k = 0; k < chain.size(); ++k) {
    SCOPED_TRACE(k);
    const Float t = (chain[k].x - start.x) / (end.x - start.x);
    EXPECT_NEAR(chain[k].y, start.y + t * (end.y - start.y) + m.cmDefULipInXYC_.EvalY(std::fabs(t)), 1e-9);
    EXPECT_NEAR(chain[k].z, start.z + t * (end.z - start.z) - m.cmDefULipInXZC_.EvalY(std::fabs(t)), 1e-9);
  }
  for (Int32 row = 1; row <= 4; ++row) EXPECT_EQ(G(r, row, 3).x, params.UprLipInPtWidth(row)) << row;
  // Every line moved the middle point once more by its curves' value at 1.
  Float dy = 0, dz = 0;
  for (const SplineDataDC* c : {&m.cmDefULipOuXYC_, &m.cmDefULipInXYC_, &m.cmDefULipMdXYC_, &m.cmDefLLipOuXYC_,
                                &m.cmDefLLipInXYC_, &m.cmDefLLipMdXYC_})
    dy += c->EvalY(1.0);
  for (const SplineDataDC* c : {&m.cmDefULipOuXZC_, &m.cmDefULipInXZC_, &m.cmDefULipMdXZC_, &m.cmDefLLipOuXZC_,
                                &m.cmDefLLipInXZC_, &m.cmDefLLipMdXZC_})
    dz -= c->EvalY(1.0);
  EXPECT_NEAR(G(r, 6, 4).y, G(at, 6, 4).y + dy, 1e-9);
  EXPECT_NEAR(G(r, 6, 4).z, G(at, 6, 4).z + dz, 1e-9);
}

TEST_F(HeadBuildMouthTest, StageSixtyThreePlacesTheSurroundsByTheirCurvesAtTheRawWidthRatio) {
  const Outcome r = BuildHead(63);
  ASSERT_TRUE(r.ok);
  const MouthParams& m = defaults_.mouth;
  struct Side {
    const char* name;
    const SplineDataDC* along;
    const SplineDataDC* depth;
    Int32 middleColumn;
    std::vector<std::pair<Vector, Vector>> pairs;  // (lip point, surround point)
  };
  const Side sides[] = {
      {"upper", &m.cmDefULipArdXLC_, &m.cmDefULipArdXZC_, 1,
       {{G(r, 0, 1), G(r, 0, 0)}, {G(r, 1, 1), G(r, 1, 0)}, {G(r, 2, 1), G(r, 2, 0)}, {G(r, 3, 1), G(r, 3, 0)},
        {G(r, 4, 1), G(r, 4, 0)}, {G(r, 7, 4), G(r, 7, 0)}}},
      {"lower", &m.cmDefLLipArdXLC_, &m.cmDefLLipArdXZC_, 8,
       {{G(r, 0, 7), G(r, 0, 8)}, {G(r, 1, 7), G(r, 1, 8)}, {G(r, 2, 7), G(r, 2, 8)}, {G(r, 3, 7), G(r, 3, 8)},
        {G(r, 4, 7), G(r, 4, 8)}, {G(r, 5, 7), G(r, 7, 8)}}},
  };
  for (const Side& side : sides) {
    SCOPED_TRACE(side.name);
    const Float w = std::fabs(G(r, 7, 4).x - G(r, 0, side.middleColumn).x);
    for (const auto& [lip, point] : side.pairs) {
      const Float t = lip.x / w;
      EXPECT_NEAR(std::hypot(point.x - lip.x, point.y - lip.y), std::fabs(side.along->EvalY(t)), 1e-9);
      EXPECT_NEAR(point.z, lip.z - side.depth->EvalY(t), 1e-12);
    }
  }
}

TEST_F(HeadBuildMouthTest, StageSixtyFourSetsTheColumnBackAndLaysTheRingsAlongTheSpokes) {
  struct Case {
    const char* name;
    Float upDownAngle;
  };
  for (const Case& c : {Case{"default angle", defaults_.mouth.cmD_OralUDAgl}, Case{"zero angle", 0.0}}) {
    SCOPED_TRACE(c.name);
    auto edit = [&c](HeadParamSet& p) { p.mouth.cmD_OralUDAgl = c.upDownAngle; };
    const Outcome at = BuildHead(63, edit);
    const Outcome r = BuildHead(64, edit);
    ASSERT_TRUE(at.ok && r.ok);
    const MouthParams& m = defaults_.mouth;
    const Vector corner = G(at, 5, 4);
    for (Int32 row = 0; row <= 4; ++row) {
      const Vector expected(row * m.cmW_DefOral * 0.25, corner.y - m.cmD_DefOral * std::sin(c.upDownAngle),
                            corner.z - m.cmD_DefOral * std::cos(c.upDownAngle));
      EXPECT_NEAR((G(r, row, 4) - expected).GetLength(), 0, 1e-12) << row;
    }
    if (c.upDownAngle == 0.0) {
      EXPECT_NEAR(G(r, 0, 4).y, corner.y, 1e-12);
      EXPECT_NEAR(G(r, 0, 4).z, corner.z - m.cmD_DefOral, 1e-12);
    }
    const Int32 spokeRow[11] = {0, 1, 2, 3, 4, 4, 4, 3, 2, 1, 0};
    for (Int32 j = 1; j <= 4; ++j) {
      for (Int32 i = 0; i < 11; ++i) {
        const Vector column = G(r, spokeRow[i], 4);
        const Vector expected = column + (R(r, 0, i) - column) * ((5.0 - j) / 5.0);
        EXPECT_NEAR((R(r, j, i) - expected).GetLength(), 0, 1e-9) << "ring " << j << " index " << i;
      }
    }
  }
}

TEST_F(HeadBuildMouthTest, StageSixtyFiveShapesTheCavity) {
  const Outcome at = BuildHead(64);
  const Outcome r = BuildHead(65);
  ASSERT_TRUE(at.ok && r.ok);
  const MouthParams& m = defaults_.mouth;
  const Float upV[5] = {m.cmTD_DefUprLipBtm1, m.cmTD_DefUprLipBtm2, m.cmTD_DefUprLipBtm3, m.cmTD_DefUprLipBtm4,
                        m.cmTD_DefUprLipBtm5};
  const Float upH[5] = {m.cmH_DefUprLipBtmTip1, m.cmH_DefUprLipBtmTip2, m.cmH_DefUprLipBtmTip3,
                        m.cmH_DefUprLipBtmTip4, m.cmH_DefUprLipBtmTip5};
  const Float loV[5] = {m.cmTD_DefLwrLipTop1, m.cmTD_DefLwrLipTop2, m.cmTD_DefLwrLipTop3, m.cmTD_DefLwrLipTop4,
                        m.cmTD_DefLwrLipTop5};
  const Float loH[5] = {m.cmH_DefLwrLipTopTip1, m.cmH_DefLwrLipTopTip2, m.cmH_DefLwrLipTopTip3,
                        m.cmH_DefLwrLipTopTip4, m.cmH_DefLwrLipTopTip5};
  auto checkInner = [&r](Int32 i, Float v, Float h) {
    const Vector c = R(r, 0, i);
    EXPECT_NEAR((R(r, 2, i) - (c + Vector(0, 0, v))).GetLength(), 0, 1e-12) << i;
    EXPECT_NEAR((R(r, 1, i) - (c + Vector(0, h, 0.5 * v))).GetLength(), 0, 1e-12) << i;
  };
  for (Int32 i = 0; i < 5; ++i) {
    checkInner(i, upV[i], upH[i]);
    checkInner(10 - i, loV[i], loH[i]);
  }
  checkInner(5, 0.5 * (m.cmTD_DefLwrLipTop6 + m.cmTD_DefUprLipBtm6),
             0.5 * (m.cmH_DefLwrLipTopTip6 + m.cmH_DefUprLipBtmTip6));

  const Float phi = m.cmH_OralAgl, g = 1 / std::cos(phi);
  const Float up = g * m.cmH_DefOralUpr, lo = g * m.cmH_DefOralLwr;
  const Vector p = G(r, 5, 4), q = G(r, 4, 4);
  const Float a = m.cmD_OralUDAgl + std::numbers::pi / 2, b = m.cmD_OralUDAgl - std::numbers::pi / 2;
  for (Int32 i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(R(r, 4, i).z, q.z + up * std::cos(a + phi), 1e-12);
    EXPECT_NEAR(R(r, 4, i).y, q.y + up * std::sin(a + phi), 1e-12);
    EXPECT_EQ(R(r, 4, i).x, G(r, i, 4).x);
    EXPECT_NEAR(R(r, 3, i).z, p.z + up * std::cos(a - phi), 1e-12);
    EXPECT_NEAR(R(r, 3, i).y, p.y + up * std::sin(a - phi), 1e-12);
    EXPECT_NEAR(R(r, 4, 10 - i).z, q.z - lo * std::cos(b - phi), 1e-12);
    EXPECT_NEAR(R(r, 4, 10 - i).y, q.y - lo * std::sin(b - phi), 1e-12);
    EXPECT_EQ(R(r, 4, 10 - i).x, G(r, i, 4).x);
    EXPECT_NEAR(R(r, 3, 10 - i).z, p.z - lo * std::cos(b + phi), 1e-12);
    EXPECT_NEAR(R(r, 3, 10 - i).y, p.y - lo * std::sin(b + phi), 1e-12);
    EXPECT_EQ(R(r, 3, 10 - i).x, R(r, 3, i).x);
  }
  EXPECT_EQ(R(r, 4, 5).x, R(r, 4, 4).x);
  // The middle points of rings 3 and 4 on the lines between their neighbours (ZY plane).
  for (Int32 j : {3, 4}) {
    const Vector a0 = R(r, j, 4), a1 = R(r, j, 6), mid = R(r, j, 5);
    EXPECT_NEAR((mid.y - a0.y) * (a1.z - a0.z), (a1.y - a0.y) * (mid.z - a0.z), 1e-9) << j;
  }
}

// The points HideMouthInterior selects for one side.
std::set<Int32> SidePoints(const Outcome& r, Int32 firstColumn, Int32 lastColumn, Int32 firstIndex,
                           Int32 lastIndex) {
  std::set<Int32> points;
  for (Int32 row = 0; row < 8; ++row)
    for (Int32 c = firstColumn; c <= lastColumn; ++c)
      if (r.At(GSlot(row, c)) >= 0) points.insert(r.At(GSlot(row, c)));
  for (Int32 j = 1; j <= 3; ++j)
    for (Int32 i = firstIndex; i <= lastIndex; ++i) points.insert(r.At(RSlot(j, i)));
  return points;
}

// The polygons all of whose corners are in points.
std::set<Int32> SpannedPolygons(const PolygonObject* op, const std::set<Int32>& points) {
  std::set<Int32> spanned;
  const std::vector<CPolygon> polygons = PolygonsOf(op);
  for (size_t k = 0; k < polygons.size(); ++k) {
    const CPolygon& p = polygons[k];
    if (points.count(p.a) && points.count(p.b) && points.count(p.c) && points.count(p.d))
      spanned.insert(static_cast<Int32>(k));
  }
  return spanned;
}

std::set<Int32> AsSet(const BaseSelect* s) {
  const std::vector<Int32> v = s->GetIndices();
  return {v.begin(), v.end()};
}

TEST_F(HeadBuildMouthTest, TheMouthInteriorIsHiddenSideBySide) {
  const Outcome before = BuildHead(64);
  ASSERT_TRUE(before.ok);
  // Shown on both sides: nothing hidden, both selections as the earlier stages left them.
  const Outcome shown = BuildHead(65);
  ASSERT_TRUE(shown.ok);
  EXPECT_EQ(shown.op->GetPolygonH()->GetCount(), 0);
  EXPECT_EQ(AsSet(shown.op->GetPointS()), AsSet(before.op->GetPointS()));
  EXPECT_EQ(AsSet(shown.op->GetPolygonS()), AsSet(before.op->GetPolygonS()));
  const std::set<Int32> upper = SidePoints(before, 0, 4, 0, 5);
  const std::set<Int32> lower = SidePoints(before, 4, 8, 5, 10);
  struct Case {
    const char* name;
    Bool showUpper;
    Bool showLower;
  };
  for (const Case& c : {Case{"upper hidden", false, true}, Case{"lower hidden", true, false},
                        Case{"both hidden", false, false}}) {
    SCOPED_TRACE(c.name);
    const Outcome r = BuildHead(65, [&c](HeadParamSet& p) {
      p.mouth.showUprMouthInterior = c.showUpper;
      p.mouth.showLwrMouthInterior = c.showLower;
    });
    ASSERT_TRUE(r.ok);
    // The mesh is the one of the shown build; only the selections differ.
    EXPECT_EQ(PolygonsOf(r.op.get()), PolygonsOf(shown.op.get()));
    EXPECT_EQ(PointsOf(r.op.get()), PointsOf(shown.op.get()));
    const std::set<Int32>& last = c.showLower ? upper : lower;
    EXPECT_EQ(AsSet(r.op->GetPointS()), last);
    EXPECT_EQ(AsSet(r.op->GetPolygonS()), SpannedPolygons(r.op.get(), last));
    std::set<Int32> hidden;
    if (!c.showUpper) hidden = SpannedPolygons(r.op.get(), upper);
    if (!c.showLower) {
      const std::set<Int32> more = SpannedPolygons(r.op.get(), lower);
      hidden.insert(more.begin(), more.end());
    }
    EXPECT_FALSE(hidden.empty());
    EXPECT_EQ(AsSet(r.op->GetPolygonH()), hidden);

    // Written to OBJ, the hidden polygons are left out (an n-gon with a hidden member is one face).
    const TestFolder folder("mouth");
    const auto faces = [&folder](const Outcome& o, const char* name) {
      const std::filesystem::path file = folder.path() / name;
      EXPECT_TRUE(WriteWavefrontObj({{o.op.get(), Matrix(), "Head"}}, Filename(file.string().c_str())));
      return LinesStartingWith(ReadFileText(file), "f ").size();
    };
    const size_t all = faces(shown, "shown.obj"), left = faces(r, "hidden.obj");
    EXPECT_LT(left, all);
    EXPECT_GE(left + hidden.size(), all);
  }
}

TEST_F(HeadBuildMouthTest, DegenerateParametersEndTheBuildCleanly) {
  struct Row {
    const char* name;
    std::function<void(HeadParamSet&)> edit;
    Int32 failingStage;
  };
  // A nasolabial width that brings the fold point G(7,4) onto the middle plane leaves the upper lip
  // surround no width to take its parameter from.
  const Outcome lipLines = BuildHead(61);
  ASSERT_TRUE(lipLines.ok);
  const Float foldToMiddle = -lipLines.L(35).x;
  const Row rows[] = {
      {"fold on the middle plane", [foldToMiddle](HeadParamSet& p) { p.mouth.cmW_DefNasolabialExt = foldToMiddle; },
       63},
      // The cut toward the nasolabial fold falls on the corner: no new point for its slot.
      {"no lips-to-crotch length", [](HeadParamSet& p) { p.mouth.cmL_DefLipsOuToCrotch = 0; }, 42},
      // The throat positions that only give the loops their slopes cannot be computed.
      {"no upper throat ratio",
       [](HeadParamSet& p) { p.neck.cmW_DefUprThroatIn = std::numeric_limits<Float>::quiet_NaN(); }, 50},
      {"no outer throat ratio",
       [](HeadParamSet& p) { p.neck.cmW_DefUprThroatOu = std::numeric_limits<Float>::quiet_NaN(); }, 60},
      // 90 degrees: the cavity's height has no finite scale.
      {"right cavity angle", [](HeadParamSet& p) { p.mouth.cmH_OralAgl = std::numbers::pi / 2; }, 65},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Outcome before = BuildHead(row.failingStage - 1, row.edit);
    EXPECT_TRUE(before.ok);
    for (Int32 limit : {row.failingStage, HeadParamSet::kAllStages}) {
      const Outcome r = BuildHead(limit, row.edit);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.op->updates, 0);
      EXPECT_EQ(CheckMesh(r.op.get()), "");
      // The stages of this group fail before their paths add a point.
      if (row.failingStage >= 50) {
        EXPECT_EQ(r.op->GetPointCount(), before.op->GetPointCount());
      }
    }
  }
}

// The chains the lips and the nose wing are shaped along: a chain whose ends lie at one coordinate
// on the parameter axis has no parameter and is refused, like a chain through an unset slot.
TEST_F(HeadBuildMouthTest, ChainsWithoutExtentOrThroughUnsetSlotsAreRefused) {
  PolygonObjectPtr op = MakeMesh({{0, 0, 0}, {1, 1, 1}, {2, 2, 0}}, {{0, 1, 2}});
  ASSERT_NE(op, nullptr);
  HeadObject head(op.get(), defaults_);
  head.landmarks[1] = 0;
  head.landmarks[2] = 1;
  head.landmarks[3] = 2;
  const StagePoint chain[] = {headpath::L(1), headpath::L(2), headpath::L(3)};
  Int32 out[3] = {-1, -1, -1};
  EXPECT_TRUE(headpath::ChainPoints(head, chain, 0, out));
  EXPECT_EQ(std::vector<Int32>(out, out + 3), std::vector<Int32>({0, 1, 2}));
  EXPECT_FALSE(headpath::ChainPoints(head, chain, 2, out));  // both ends at z = 0
  head.landmarks[2] = -1;
  EXPECT_FALSE(headpath::ChainPoints(head, chain, 0, out));
}
}  // namespace
