// The second refinement and the neck's start: the jaw rows, the temple front, the eye socket's
// rings and the neck extruded from the bottom quad. Each stage is checked against a build stopped
// before it and one stopped right after it: the cells it fills, the points its paths add, the
// places its steps promise, and the failures it must report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <vector>

#include "headBuildFixture.h"
#include "headStageAccess.h"
#include "neckDirection.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr Int32 kFirstStage = 76;
constexpr Int32 kLastStage = 87;
constexpr Int32 kNeckStage = 79;
constexpr Float kTolerance = 1e-9;

// The points each stage's paths add: stage 76 two loops of 14, stage 77 two paths of 2 and one of
// 1, stage 78 eight radial paths of 3 and two rings of 16, stage 79 the four extruded corners and
// one point for each of the three splits; the later stages only move points.
constexpr Int32 AddedPoints(Int32 stage) {
  switch (stage) {
    case 76:
      return 2 * 14;
    case 77:
      return 2 + 2 + 1;
    case 78:
      return 8 * 3 + 2 * 16;
    case 79:
      return 4 + 3;
    default:
      return 0;
  }
}

// The grids' shapes (rows x entries in use per row) after the last stage of the range.
struct GridShape {
  Int32 grid;
  Int32 rows;
  std::vector<Int32> widths;  // one entry: every row
};

void ExpectNear(const Vector& a, const Vector& b, Float tolerance = kTolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// True when every entry of the listed rows and columns of grid g is set.
bool RowSet(const Outcome& o, Int32 g, Int32 r) {
  const GridCopy& grid = o.grids[static_cast<size_t>(g)];
  for (Int32 c = 0; c < grid.rows[static_cast<size_t>(r)].count; ++c)
    if (o.Cell(g, r, c) < 0) return false;
  return true;
}
bool ColumnSet(const Outcome& o, Int32 g, Int32 c) {
  for (Int32 r = 0; r < o.grids[static_cast<size_t>(g)].rowCount; ++r)
    if (o.Cell(g, r, c) < 0) return false;
  return true;
}

class HeadBuildNeckTest : public LeakCheckedTest {};

TEST_F(HeadBuildNeckTest, EveryLimitBuildsASoundMeshWithThePointsItsPathsAdd) {
  Outcome before = BuildHead(kFirstStage - 1);
  ASSERT_TRUE(before.ok);
  Int32 polygonsAtNeck = -1;
  for (Int32 limit = kFirstStage; limit <= kLastStage; ++limit) {
    SCOPED_TRACE(limit);
    Outcome now = BuildHead(limit);
    ASSERT_TRUE(now.ok);
    EXPECT_EQ(CheckMesh(now.op.get()), "");
    EXPECT_EQ(now.op->GetPointCount(), before.op->GetPointCount() + AddedPoints(limit));
    if (limit == kNeckStage) polygonsAtNeck = now.op->GetPolygonCount();
    if (limit > kNeckStage) {
      EXPECT_EQ(now.op->GetPolygonCount(), polygonsAtNeck);
    }
    before = std::move(now);
  }
}

TEST_F(HeadBuildNeckTest, TheGridsHaveTheirShapesAndEveryFilledEntryAtTheLastStage) {
  const Outcome o = BuildHead(kLastStage);
  ASSERT_TRUE(o.ok);
  const GridShape shapes[] = {
      {0, 4, {16}},  {1, 9, {18}}, {2, 4, {3}}, {3, 7, {11}},
      {5, 4, {5}},   {8, 3, {5}},  {9, 8, {9}}, {10, 10, {5, 9, 3, 3, 3, 3, 3, 3, 3, 3}},
      {11, 6, {16}}, {12, 2, {7}},
  };
  for (const GridShape& s : shapes) {
    SCOPED_TRACE(s.grid);
    const GridCopy& grid = o.grids[static_cast<size_t>(s.grid)];
    ASSERT_EQ(grid.rowCount, s.rows);
    for (Int32 r = 0; r < s.rows; ++r)
      EXPECT_EQ(grid.rows[static_cast<size_t>(r)].count,
                s.widths.size() == 1 ? s.widths[0] : s.widths[static_cast<size_t>(r)]);
  }
  // What the range completes: M2, M11 and M12 in full, M0 and M3 in the rows and columns it fills.
  for (Int32 g : {2, 11, 12})
    for (Int32 r = 0; r < o.grids[static_cast<size_t>(g)].rowCount; ++r) EXPECT_TRUE(RowSet(o, g, r)) << g;
  EXPECT_TRUE(ColumnSet(o, 0, 9));
  EXPECT_TRUE(ColumnSet(o, 0, 11));
  for (Int32 r : {1, 3}) EXPECT_TRUE(RowSet(o, 3, r));
  EXPECT_GE(o.Cell(3, 4, 0), 0);
  EXPECT_GE(o.Cell(3, 5, 0), 0);
}

TEST_F(HeadBuildNeckTest, TheJawRowsShareTheEyeSurroundsTopPointsAndTheLowerEdgeTakesItsDepths) {
  const Outcome before = BuildHead(75);
  const Outcome o = BuildHead(76);
  ASSERT_TRUE(before.ok && o.ok);
  // Every new point lies half-way along its edge; points before the stage keep their indices.
  const Int32 first = before.op->GetPointCount();
  for (Int32 r = 0; r < 4; ++r) {
    EXPECT_GE(o.Cell(0, r, 11), first);
    ExpectNear(o.M(0, r, 11), (o.M(0, r, 12) + o.M(0, r, 10)) * 0.5);
    ExpectNear(o.M(0, r, 9), (o.M(0, r, 10) + o.M(0, r, 8)) * 0.5);
  }
  // The eye surround's row-0 point starts the side face's row; the temple front shares row 0's
  // column-9 point.
  EXPECT_EQ(o.Cell(3, 1, 0), o.Cell(0, 0, 11));
  EXPECT_EQ(o.Cell(3, 3, 0), o.Cell(0, 0, 9));
  EXPECT_EQ(o.Cell(2, 0, 2), o.Cell(0, 0, 9));
  for (Int32 j = 1; j <= 10; ++j) {
    EXPECT_GE(o.Cell(3, 1, j), first);
    ExpectNear(o.M(3, 1, j), (o.M(3, 0, j) + o.M(3, 2, j)) * 0.5);
  }
  // Row 3's depths on columns 7 and 10, from the points above and below as they lie.
  const HeadParamSet params(1);
  EXPECT_NEAR(o.M(3, 3, 7).z, params.LJawCorpusLwrPtDepth(3, o.M(3, 6, 7).z, o.M(3, 2, 7).z), kTolerance);
  EXPECT_NEAR(o.M(3, 3, 10).z,
              params.LJawCorpusLwrPtDepth(3, o.M(3, 6, 10).z, o.M(3, 2, 10).z) - params.lJaw.cmD_LJawBtmMdPtOfs,
              kTolerance);
  EXPECT_EQ(CheckMesh(o.op.get()), "");
}

TEST_F(HeadBuildNeckTest, TheTempleFrontFillsItsGridAndItsMiddleTakesTheOldTopPlace) {
  const Outcome before = BuildHead(76);
  const Outcome o = BuildHead(77);
  ASSERT_TRUE(before.ok && o.ok);
  // The side face's column 0 takes the temple front's column-2 points.
  EXPECT_EQ(o.Cell(3, 4, 0), o.Cell(2, 1, 2));
  EXPECT_EQ(o.Cell(3, 5, 0), o.Cell(2, 2, 2));
  // Column 1's middle point took the place the top point had before its slide; only its height
  // follows the column afterwards.
  EXPECT_NEAR(o.M(2, 1, 1).x, before.M(0, 0, 8).x, kTolerance);
  EXPECT_NEAR(o.M(2, 1, 1).z, before.M(0, 0, 8).z, kTolerance);
  // The top of column 1 stands out from the eye surround by the temple's width and height.
  const HeadParamSet params(1);
  EXPECT_NEAR(o.M(2, 0, 1).x, o.M(0, 1, 8).x + params.temple.cmW_DefTempleFr, kTolerance);
  EXPECT_NEAR(o.M(2, 0, 1).y, o.M(0, 1, 8).y + params.temple.cmH_DefTempleFr, kTolerance);
  // The outer top point lies at the inner one's x.
  EXPECT_NEAR(o.M(0, 0, 10).x, o.M(0, 0, 6).x, kTolerance);
}

TEST_F(HeadBuildNeckTest, TheEyeSocketRadialCutsWrapFromTheLastColumnToTheFirst) {
  const Outcome o = BuildHead(78);
  ASSERT_TRUE(o.ok);
  for (Int32 r = 2; r <= 4; ++r) {
    SCOPED_TRACE(r);
    ExpectNear(o.M(11, r, 15), (o.M(11, r, 14) + o.M(11, r, 0)) * 0.5);
    ExpectNear(o.M(11, r, 1), (o.M(11, r, 0) + o.M(11, r, 2)) * 0.5);
  }
  for (Int32 j = 0; j < 16; ++j) {
    SCOPED_TRACE(j);
    ExpectNear(o.M(11, 1, j), o.M(11, 2, j) + (o.M(0, 3, j) - o.M(11, 2, j)) * 0.33);
    ExpectNear(o.M(11, 0, j), (o.M(11, 1, j) + o.M(0, 3, j)) * 0.5);
  }
}

TEST_F(HeadBuildNeckTest, DirectionFollowsTheTiltRule) {
  struct Case {
    Float degrees;
    Vector expected;
  };
  const Float c5 = std::cos(5.0 * std::numbers::pi / 180.0), s5 = std::sin(5.0 * std::numbers::pi / 180.0);
  const Case cases[] = {
      {0.0, Vector(0.0, -1.0, 0.0)},
      {5.0, Vector(0.0, -c5, s5)},
      {-5.0, Vector(0.0, -c5, -s5)},
      {90.0, Vector(0.0, 0.0, 1.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    ExpectNear(NeckDirection(c.degrees * std::numbers::pi / 180.0), c.expected, 1e-12);
  }
}

// The bottom quad's corners and the points of M12 after the extrusion.
struct Neck {
  Vector c[4], e[4];
};
Neck NeckOf(const Outcome& o) {
  Neck n;
  const Int32 cols[4] = {0, 3, 4, 6};
  for (Int32 k = 0; k < 4; ++k) {
    n.c[k] = o.M(12, 0, cols[k]);
    n.e[k] = o.M(12, 1, cols[k]);
  }
  return n;
}

TEST_F(HeadBuildNeckTest, WithoutTheNeckStageTheHeadIsClosedBelowAndWithItTheNeckIsAnOpenTube) {
  const Outcome head = BuildHead(78);
  const Outcome o = BuildHead(79);
  ASSERT_TRUE(head.ok && o.ok);
  const Int32 corners[4] = {head.Cell(12, 0, 0), head.Cell(12, 0, 3), head.Cell(12, 0, 4), head.Cell(12, 0, 6)};
  EXPECT_GE(FindPolygon(head.op.get(), {corners[0], corners[1], corners[2], corners[3]}), 0);
  for (Int32 c = 0; c < 7; ++c) EXPECT_EQ(head.Cell(12, 1, c), -1);

  EXPECT_EQ(FindPolygon(o.op.get(), {corners[0], corners[1], corners[2], corners[3]}), -1);
  // Both rings hold seven points: the head's bottom ring with the points on its edges, the new
  // ring below it.
  const Int32 ring0[7] = {corners[0], o.Cell(3, 6, 9),  o.Cell(3, 6, 8), corners[1],
                          corners[2], o.Cell(1, 1, 17), corners[3]};
  std::set<Int32> lower;
  for (Int32 c = 0; c < 7; ++c) {
    EXPECT_EQ(o.Cell(12, 0, c), ring0[c]) << c;
    EXPECT_GE(o.Cell(12, 1, c), head.op->GetPointCount()) << c;
    lower.insert(o.Cell(12, 1, c));
  }
  EXPECT_EQ(lower.size(), 7u);
  // No polygon closes the tube's bottom, nor its side on the middle plane (E0 to E3), and each of
  // the six side polygons runs from one ring to the other.
  Int32 sides = 0;
  for (const Corners& p : StoredPolygons(o.op.get())) {
    Int32 onLower = 0;
    for (Int32 i : p) onLower += lower.count(i) ? 1 : 0;
    EXPECT_LE(onLower, 2);
    if (onLower == 2) ++sides;
    const bool e0 = std::find(p.begin(), p.end(), o.Cell(12, 1, 0)) != p.end();
    const bool e3 = std::find(p.begin(), p.end(), o.Cell(12, 1, 6)) != p.end();
    EXPECT_FALSE(e0 && e3);
  }
  EXPECT_EQ(sides, 6);
  EXPECT_EQ(CheckMesh(o.op.get()), "");
}

TEST_F(HeadBuildNeckTest, TheLowerRingIsPlacedByTheNeckAndThroatParameters) {
  for (Float degrees : {0.0, 5.0, -5.0}) {
    SCOPED_TRACE(degrees);
    const Float angle = degrees * std::numbers::pi / 180.0;
    const Outcome o = BuildHead(79, [angle](HeadParamSet& p) { p.neck.cmDefNeckFrBkAngle = angle; });
    ASSERT_TRUE(o.ok);
    const HeadParamSet params(1);
    const NeckParams& np = params.neck;
    const Vector offset = NeckDirection(angle) * np.cmL_DefNeck;
    const Neck n = NeckOf(o);
    // E2 is where the extrusion put it; E1 slid along the bottom edge from E0, level by then, to
    // the half width.
    ExpectNear(n.e[2], n.c[2] + offset);
    EXPECT_NEAR(n.e[1].y, n.c[1].y + offset.y, kTolerance);
    EXPECT_NEAR(n.e[1].x, np.cmW_DefLwrNeckFrLwr, kTolerance);
    // E0 and E3 slid along their extrusion edges to the heights of their neighbours.
    EXPECT_NEAR(n.e[0].y, n.e[1].y, kTolerance);
    EXPECT_NEAR(n.e[3].y, n.e[2].y, kTolerance);
    const Vector back = n.e[3] - n.c[3];
    EXPECT_NEAR(back.x, 0.0, kTolerance);
    EXPECT_NEAR(back.y * offset.z - back.z * offset.y, 0.0, kTolerance);
    // The throat sets E0's depth from E1's.
    EXPECT_NEAR(n.e[0].z, n.e[1].z - np.cmD_DefLwrThroat, kTolerance);
    // The split points: the throat's inner and outer widths, and straight below the back point.
    EXPECT_NEAR(o.M(12, 1, 1).x, np.cmW_DefLwrThroatIn * np.cmW_DefLwrThroat, kTolerance);
    EXPECT_NEAR(o.M(12, 1, 2).x, (n.e[1].x + np.cmW_DefLwrThroat) * np.cmW_DefLwrThroatOu, kTolerance);
    EXPECT_NEAR(o.M(12, 1, 5).x, o.M(1, 1, 17).x, 1e-3);
    if (degrees == 0.0) ExpectNear(n.e[2], n.c[2] - Vector(0.0, np.cmL_DefNeck, 0.0));
  }
}

// Builds through the stage before `stage`, lets change edit the builder, then runs the stage
// alone. The mesh must be sound afterwards unless the change broke it.
Bool RunAfter(Int32 stage, const std::function<void(HeadObject&)>& change, bool expectSound = true) {
  HeadParamSet params(1);
  params.buildStageLimit = stage - 1;
  PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
  HeadObject head(op.get(), params);
  if (!head.Build()) return false;
  change(head);
  const Bool ok = HeadStageAccess::RunStage(head, stage);
  if (expectSound) {
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
  return ok;
}

// The bottom quad's corners as stage 79 finds them.
std::vector<Int32> BottomQuad(const HeadObject& head) {
  const point1DMap& row = head.regionGrids[12].rows[0];
  return {row.data[0], row.data[3], row.data[4], row.data[6]};
}

TEST_F(HeadBuildNeckTest, TheNeckFailsWithoutTheBottomQuadInItsCyclicOrder) {
  EXPECT_TRUE(RunAfter(kNeckStage, [](HeadObject&) {}));
  // The quad is gone.
  EXPECT_FALSE(RunAfter(kNeckStage, [](HeadObject& head) {
    const std::vector<Int32> c = BottomQuad(head);
    ASSERT_TRUE(head.DeleteQuad(c[0], c[1], c[2], c[3]));
  }));
  // The quad is there, wound the other way (the mesh is then broken before the stage runs).
  EXPECT_FALSE(RunAfter(
      kNeckStage,
      [](HeadObject& head) {
        const std::vector<Int32> c = BottomQuad(head);
        const Int32 q = head.FindQuad(c[0], c[1], c[2], c[3], 0);
        ASSERT_GE(q, 0);
        head.SetPolygon(q, c[3], c[2], c[1], c[0]);
      },
      false));
}

// A cell that one stage reads, unset before the stage runs: the stage fails instead of indexing a
// point with -1, and the mesh stays sound.
TEST_F(HeadBuildNeckTest, AnUnsetCellFailsTheStageThatReadsIt) {
  struct Case {
    Int32 stage, grid, row, col;
  };
  const Case cases[] = {
      {76, 3, 2, 5}, {77, 2, 1, 1}, {78, 11, 3, 6}, {79, 1, 1, 17}, {80, 1, 3, 4}, {81, 10, 7, 1},
      {82, 8, 1, 0}, {83, 3, 4, 0}, {84, 5, 3, 4},  {85, 10, 5, 0}, {86, 3, 5, 3}, {87, 3, 2, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_FALSE(RunAfter(c.stage, [&c](HeadObject& head) { head.regionGrids[c.grid].rows[c.row].data[c.col] = -1; }));
  }
}

}  // namespace
