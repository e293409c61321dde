// The region grids and the first refinement: the cells each stage fills and the points its paths
// add, the grid shapes that no stage changes, the placement rules the stages state, the hiding of
// the mouth slit, and clean failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "headBuildFixture.h"
#include "headObject.h"
#include "nostrilRings.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr Int32 kGrids = 13;
using Cell = std::tuple<Int32, Int32, Int32>;  // grid, row, column

Vector Lerp(const Vector& a, const Vector& b, Float t) { return a + (b - a) * t; }
void ExpectNear(const Vector& a, const Vector& b, Float tolerance = 1e-9) {
  EXPECT_NEAR((a - b).GetLength(), 0.0, tolerance)
      << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

std::vector<Cell> Column(Int32 g, std::initializer_list<Int32> rows, Int32 c) {
  std::vector<Cell> v;
  for (Int32 r : rows) v.emplace_back(g, r, c);
  return v;
}
std::vector<Cell> Row(Int32 g, Int32 r, std::initializer_list<Int32> cols) {
  std::vector<Cell> v;
  for (Int32 c : cols) v.emplace_back(g, r, c);
  return v;
}
std::vector<Cell> Join(std::initializer_list<std::vector<Cell>> parts) {
  std::vector<Cell> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}
const std::initializer_list<Int32> kSkull = {0, 2, 5, 7, 9, 11, 13, 15, 17};
const std::initializer_list<Int32> kRows0to3 = {0, 1, 2, 3};

// The cells each stage fills and the points it adds: every cut inside an edge adds one, cuts at an
// edge's end or at an existing point none. Cells that one stage fills with the same point are
// listed as pairs.
struct StageRow {
  Int32 stage;
  Int32 newPoints;
  std::vector<Cell> cells;
  std::vector<std::pair<Cell, Cell>> same;
};
const std::vector<StageRow>& StageRows() {
  static const std::vector<StageRow> rows = {
      {66, 7, Row(0, 2, {2, 4, 6, 8, 10, 12, 14}), {}},
      {67, 26, Join({Column(0, kRows0to3, 3), Column(0, kRows0to3, 5), Row(1, 1, kSkull), Row(1, 3, kSkull)}), {}},
      {68,
       22,
       Join({Row(1, 6, kSkull), Row(1, 5, kSkull), Column(0, kRows0to3, 7), {{2, 0, 0}}}),
       {{{2, 0, 0}, {0, 0, 7}}}},
      {69,
       72,
       Join({Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 1), Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 3),
             Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 4), Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 6),
             Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 8), Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 10),
             Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 12), Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 14),
             Column(1, {0, 1, 2, 3, 4, 5, 6, 7}, 16)}),
       {}},
      {70,
       10,
       Join({Column(0, kRows0to3, 1), Row(4, 0, {1}), Row(4, 2, {1}), Row(5, 0, {1}), Row(5, 2, {1}),
             Column(0, kRows0to3, 15)}),
       {{{4, 2, 1}, {0, 0, 1}}, {{0, 0, 15}, {5, 2, 1}}}},
      {71,
       37,
       Join({Row(4, 1, {0, 1, 2}), Row(5, 1, {0, 1, 4}), Row(6, 1, {0, 1, 3, 4, 5, 9}), Row(8, 1, {0}),
             Column(6, {0, 1, 2, 4, 6, 7}, 2), Row(6, 4, {5, 0}), Row(6, 3, {1, 2, 3, 4, 5}),
             Row(6, 5, {1, 2, 3, 4, 5}), Column(6, {0, 1, 2}, 7), Column(6, {0, 1, 2}, 6), Column(6, {0, 1, 2}, 8),
             Row(7, 0, {1, 2, 3, 5, 6, 7})}),
       {{{5, 1, 0}, {4, 1, 2}},
        {{6, 1, 0}, {5, 1, 4}},
        {{8, 1, 0}, {6, 1, 9}},
        {{7, 0, 6}, {6, 4, 5}},
        {{7, 0, 5}, {6, 3, 5}},
        {{7, 0, 7}, {6, 5, 5}},
        {{7, 0, 2}, {6, 2, 7}},
        {{7, 0, 3}, {6, 2, 6}},
        {{7, 0, 1}, {6, 2, 8}}}},
      {72,
       40,
       Join({Row(7, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), Row(7, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
             Row(7, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), Row(7, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})}),
       {}},
      {73, 4, Join({Row(8, 1, {1, 2, 3}), Row(8, 0, {3}), Row(10, 1, {1})}), {{{10, 1, 1}, {8, 1, 1}}}},
      {74, 0, {}, {}},
      {75,
       29,
       Join({Column(5, kRows0to3, 2), Column(3, {0, 2, 4, 5, 6}, 1), Column(5, kRows0to3, 3), Row(10, 1, {7}),
             Column(10, {2, 3, 4, 5, 6, 7, 8, 9}, 1), Column(0, kRows0to3, 13), Row(10, 0, {1, 2, 3, 4})}),
       {{{10, 0, 4}, {0, 0, 13}}}},
  };
  return rows;
}

std::set<Cell> SetCells(const Outcome& o) {
  std::set<Cell> cells;
  for (Int32 g = 0; g < kGrids; ++g) {
    const GridCopy& grid = o.grids[static_cast<size_t>(g)];
    for (Int32 r = 0; r < grid.rowCount; ++r)
      for (Int32 c = 0; c < grid.rows[static_cast<size_t>(r)].count; ++c)
        if (grid.At(r, c) >= 0) cells.emplace(g, r, c);
  }
  return cells;
}
Int32 At(const Outcome& o, const Cell& c) { return o.Cell(std::get<0>(c), std::get<1>(c), std::get<2>(c)); }

// The shape of every grid: row count and capacity, and each row's count and capacity.
std::vector<std::vector<Int32>> Shapes(const Outcome& o) {
  std::vector<std::vector<Int32>> shapes;
  for (const GridCopy& grid : o.grids) {
    std::vector<Int32> s = {grid.rowCount, grid.rowCapacity};
    for (const GridRowCopy& row : grid.rows) s.insert(s.end(), {row.count, row.capacity});
    shapes.push_back(s);
  }
  return shapes;
}

// True when some polygon has the edge between points p and q.
bool HasEdge(const PolygonObject* op, Int32 p, Int32 q) {
  for (Int32 i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& poly = op->GetPolygonR()[i];
    const Int32 corners[4] = {poly.a, poly.b, poly.c, poly.d};
    const Int32 n = poly.IsTriangle() ? 3 : 4;
    for (Int32 k = 0; k < n; ++k) {
      const Int32 u = corners[k], v = corners[(k + 1) % n];
      if ((u == p && v == q) || (u == q && v == p)) return true;
    }
  }
  return false;
}

std::set<Int32> AsSet(const BaseSelect* s) {
  const std::vector<Int32> v = s->GetIndices();
  return {v.begin(), v.end()};
}

class HeadBuildRefineTest : public LeakCheckedTest {
 protected:
  HeadParamSet defaults_{1};
};

TEST_F(HeadBuildRefineTest, EveryStageAddsThePointsOfItsPathsAndFillsItsCells) {
  const Outcome before = BuildHead(65);
  ASSERT_TRUE(before.ok);
  for (Int32 g = 0; g < HeadObject::kRegionGridCount; ++g)
    EXPECT_EQ(before.grids[static_cast<size_t>(g)].rowCapacity, 0) << "no grid before stage 66";

  const Outcome first = BuildHead(66);
  ASSERT_TRUE(first.ok);
  const auto shapes = Shapes(first);
  for (Int32 g = 0; g < kGrids; ++g) EXPECT_GT(first.grids[static_cast<size_t>(g)].rowCount, 0) << g;
  EXPECT_EQ(first.grids[13].rowCapacity, 0);
  // Every cell stage 66 copies holds a point of the mesh; the lip grid's copy keeps its 18 unset cells.
  Int32 unsetLipCells = 0;
  for (Int32 r = 0; r < 8; ++r)
    for (Int32 c = 0; c < 9; ++c) unsetLipCells += first.Cell(9, r, c) < 0;
  EXPECT_EQ(unsetLipCells, 18);

  Int32 points = before.op->GetPointCount();
  Outcome previous = BuildHead(65);
  std::set<Cell> cells;
  for (const StageRow& row : StageRows()) {
    SCOPED_TRACE(row.stage);
    const Outcome r = BuildHead(row.stage);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.op->updates, 1);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
    const Int32 oldPoints = points;
    points += row.newPoints;
    ASSERT_EQ(r.op->GetPointCount(), points);
    EXPECT_EQ(Shapes(r), shapes) << "no stage changes a grid's shape";

    const std::set<Cell> now = SetCells(r);
    if (row.stage == 66) {
      cells = SetCells(first);
      for (const Cell& c : row.cells) EXPECT_TRUE(cells.count(c));
    } else {
      for (const Cell& c : row.cells) EXPECT_TRUE(cells.insert(c).second) << "a cell filled twice";
      EXPECT_EQ(now, cells);
      // Cells filled before keep their points.
      for (const Cell& c : SetCells(previous)) EXPECT_EQ(At(r, c), At(previous, c));
    }
    // The stage's cells hold exactly its new points, every one of them.
    std::set<Int32> recorded;
    for (const Cell& c : row.cells) {
      EXPECT_GE(At(r, c), oldPoints);
      recorded.insert(At(r, c));
    }
    EXPECT_EQ(static_cast<Int32>(recorded.size()), row.newPoints);
    for (const auto& [a, b] : row.same) EXPECT_EQ(At(r, a), At(r, b));
    for (const Cell& c : now) EXPECT_LT(At(r, c), r.op->GetPointCount());
    previous = BuildHead(row.stage);
  }
}

TEST_F(HeadBuildRefineTest, TheRowSplitsCutAtTheirFractions) {
  const Outcome r66 = BuildHead(66);
  const Outcome r67 = BuildHead(67);
  const Outcome r68 = BuildHead(68);
  ASSERT_TRUE(r66.ok && r67.ok && r68.ok);
  // Stage 66: the ring halfway between the eye opening and the brow.
  for (Int32 c = 2; c <= 14; c += 2) ExpectNear(r66.M(0, 2, c), Lerp(r66.M(0, 3, c), r66.M(0, 1, c), 0.5));
  // Stage 67: eye-surround columns 3 and 5 halfway, skull rows 1 and 3 at 0.45 from below.
  for (Int32 r = 0; r < 4; ++r) {
    ExpectNear(r67.M(0, r, 3), Lerp(r67.M(0, r, 4), r67.M(0, r, 2), 0.5));
    ExpectNear(r67.M(0, r, 5), Lerp(r67.M(0, r, 6), r67.M(0, r, 4), 0.5));
  }
  for (Int32 c : kSkull) {
    ExpectNear(r67.M(1, 1, c), Lerp(r67.M(1, 2, c), r67.M(1, 0, c), 0.45));
    ExpectNear(r67.M(1, 3, c), Lerp(r67.M(1, 4, c), r67.M(1, 2, c), 0.45));
    // Stage 68: row 6 a third of the way up from the lowest line, row 5 halfway above it.
    ExpectNear(r68.M(1, 6, c), Lerp(r68.M(1, 7, c), r68.M(1, 4, c), 0.33));
    ExpectNear(r68.M(1, 5, c), Lerp(r68.M(1, 6, c), r68.M(1, 4, c), 0.5));
  }
}

TEST_F(HeadBuildRefineTest, TheMeridiansCutTheirColumnsAndOnlyThreeReachThePole) {
  const Outcome r68 = BuildHead(68);
  const Outcome r = BuildHead(69);
  ASSERT_TRUE(r68.ok && r.ok);
  struct Meridian {
    Int32 b, c;
    Float f;
    Int32 col;
    bool reachesPole;
  };
  // Columns 1, 3 and 4 end at the pole; the melt beside column 4 then takes its pole edge away.
  const Meridian meridians[] = {{0, 2, 0.5, 1, true},     {2, 5, 0.33, 3, true},    {3, 5, 0.5, 4, false},
                                {5, 7, 0.5, 6, false},    {7, 9, 0.5, 8, false},    {9, 11, 0.5, 10, false},
                                {11, 13, 0.5, 12, false}, {13, 15, 0.5, 14, false}, {15, 17, 0.5, 16, false}};
  const Int32 pole = r.baseRings.endPole;
  for (const Meridian& m : meridians) {
    SCOPED_TRACE(m.col);
    // Cut before anything moved: the column-0 points move last, and column 3 lies on column 4's edges.
    for (Int32 row = 0; row < 8; ++row) {
      const Vector b = m.b == 3 ? r.M(1, row, 3) : (m.b == 0 ? r68.M(1, row, 0) : r.M(1, row, m.b));
      ExpectNear(r.M(1, row, m.col), Lerp(b, r.M(1, row, m.c), m.f));
    }
    EXPECT_EQ(HasEdge(r.op.get(), r.Cell(1, 7, m.col), pole), m.reachesPole);
  }
  // The middle-plane points of rows 0 and 1 drop by the eye surround's rise, along their edges.
  const Float d = r.M(0, 0, 4).y - r.M(0, 0, 2).y;
  for (Int32 row : {0, 1}) {
    EXPECT_NEAR(r.M(1, row, 0).y, r68.M(1, row, 0).y - d, 1e-9);
    const Vector along = r68.M(1, row, 0) - r.M(1, row, 2);
    EXPECT_NEAR(Cross(r.M(1, row, 0) - r.M(1, row, 2), along).GetLength(), 0.0, 1e-9);
  }
}

TEST_F(HeadBuildRefineTest, TheNoseBridgeCopiesItsSidePointsAndTakesItsDepths) {
  const Outcome r70 = BuildHead(70);
  const Outcome r = BuildHead(71);
  ASSERT_TRUE(r70.ok && r.ok);
  // A copied point starts where the point below it lay (the bridge's top, moved afterwards, shares it).
  ExpectNear(r.M(4, 1, 2), r70.M(4, 2, 2), 0.0);
  const UNoseParams& nose = defaults_.uNose;
  EXPECT_NEAR(r.M(0, 0, 0).z, r70.M(0, 0, 0).z - nose.cmD_DorsumNasi2Brg, 1e-9);
  EXPECT_NEAR(r.M(6, 2, 0).z, r70.M(6, 2, 0).z - nose.cmD_DorsumNasi2Tip, 1e-9);
  EXPECT_NEAR(r.M(0, 0, 2).z, r70.M(0, 0, 2).z - defaults_.eBrow.cmDefEyebrowXZC_.EvalY(0.0), 1e-12);
  // The brow's side point on the line from the brow's middle to the bridge's top, seen from the front.
  const Vector a = r.M(0, 0, 2), b = r.M(0, 0, 0), p = r.M(0, 0, 1);
  EXPECT_NEAR((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x), 0.0, 1e-9);
}

// Entries 0 and 7 aim at each other: 0 moves first, past 7 when they lie closer than the distance,
// and 7 then aims at where 0 went.
TEST_F(HeadBuildRefineTest, TheNostrilDrawMovesInOrder) {
  PolygonObjectPtr op(PolygonObject::Alloc(10, 0));
  ASSERT_NE(op, nullptr);
  Vector* p = op->GetPointW();
  for (Int32 i = 0; i < 10; ++i) p[i] = Vector(0.0, static_cast<Float>(i), 1.0);
  p[0] = Vector(0.0, 0.0, 0.0);
  p[7] = Vector(0.05, 0.0, 0.0);
  p[5] = p[3];  // a point on its target stays
  const Int32 ring[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  {
    HeadObject head(op.get(), defaults_);
    nostril::DrawRingInOrder(head, ring);
  }
  ExpectNear(op->GetPointR()[0], Vector(0.07, 0.0, 0.0), 1e-15);
  ExpectNear(op->GetPointR()[7], Vector(0.12, 0.0, 0.0), 1e-15);  // not -0.02, toward where 0 was
  ExpectNear(op->GetPointR()[5], Vector(0.0, 3.0, 1.0), 0.0);
  for (Float c : {op->GetPointR()[3].x, op->GetPointR()[3].y, op->GetPointR()[3].z}) EXPECT_TRUE(std::isfinite(c));
}

// The nostril's centre moves along a direction by a length; a direction without length leaves it.
TEST_F(HeadBuildRefineTest, TheNostrilCentreStaysWithoutADirection) {
  PolygonObjectPtr op(PolygonObject::Alloc(1, 0));
  ASSERT_NE(op, nullptr);
  op->GetPointW()[0] = Vector(1.0, 2.0, 3.0);
  {
    HeadObject head(op.get(), defaults_);
    nostril::MoveAlong(head, 0, Vector(0.0, 0.0, 0.0), 2.0);
    EXPECT_EQ(op->GetPointR()[0], Vector(1.0, 2.0, 3.0));
    nostril::MoveAlong(head, 0, Vector(0.0, 0.0, -4.0), 2.0);
    EXPECT_EQ(op->GetPointR()[0], Vector(1.0, 2.0, 1.0));
  }
}

// The nostril: the centre moves along the nose's axis, the first ring 0.02 inside the outline draws
// each point 0.07 toward another in order, and the rings inside it follow.
TEST_F(HeadBuildRefineTest, TheNostrilRingsDrawInOneAfterTheOther) {
  const Outcome r71 = BuildHead(71);
  const Outcome r = BuildHead(72);
  ASSERT_TRUE(r71.ok && r.ok);
  const LNoseParams& nose = defaults_.lNose;
  const Vector d = r71.M(6, 4, 1) - r71.M(6, 4, 4) + Vector(nose.cmX_DefInnerNoseV, 0.0, nose.cmZ_DefInnerNoseV);
  ASSERT_GT(d.GetLength(), 0.0);
  const Vector centre = r71.M(7, 5, 0) + d * (nose.cmL_DefInnerNose / d.GetLength());
  ExpectNear(r.M(7, 5, 0), centre);

  std::vector<Vector> ring, simultaneous;
  for (Int32 i = 0; i < 10; ++i) {
    const Vector outline = r71.M(7, 0, i);
    ring.push_back(outline + (centre - outline) * (0.02 / (centre - outline).GetLength()));
  }
  const std::vector<Vector> cut = ring;
  const Int32 targets[10] = {7, 7, 6, 5, 9, 3, 2, 0, 1, 4};
  auto toward = [](const Vector& from, const Vector& to) {
    return from + (to - from) * (0.07 / (to - from).GetLength());
  };
  for (Int32 i = 0; i < 10; ++i)
    simultaneous.push_back(toward(cut[static_cast<size_t>(i)], cut[static_cast<size_t>(targets[i])]));
  for (Int32 i = 0; i < 10; ++i)
    ring[static_cast<size_t>(i)] = toward(ring[static_cast<size_t>(i)], ring[static_cast<size_t>(targets[i])]);
  for (Int32 i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(r.M(7, 1, i), ring[static_cast<size_t>(i)]);
    EXPECT_NEAR((r.M(7, 1, i) - cut[static_cast<size_t>(i)]).GetLength(), 0.07, 1e-12) << "a distance, not a share";
    ExpectNear(r.M(7, 4, i), Lerp(centre, r.M(7, 1, i), 0.2 / (r.M(7, 1, i) - centre).GetLength()));
    EXPECT_NEAR((r.M(7, 4, i) - centre).GetLength(), 0.2, 1e-12);
    ExpectNear(r.M(7, 2, i), Lerp(r.M(7, 4, i), r.M(7, 1, i), 0.66));
    ExpectNear(r.M(7, 3, i), Lerp(r.M(7, 4, i), r.M(7, 2, i), 0.5));
  }
  // Entry 1 moved before entry 8 aimed at it.
  EXPECT_GT((ring[8] - simultaneous[8]).GetLength(), 1e-6);

  // Without a length the centre stays.
  const Outcome still = BuildHead(72, [](HeadParamSet& p) { p.lNose.cmL_DefInnerNose = 0.0; });
  ASSERT_TRUE(still.ok);
  ExpectNear(still.M(7, 5, 0), r71.M(7, 5, 0), 0.0);
}

TEST_F(HeadBuildRefineTest, ThePhiltrumHollowTakesItsWidthHeightsAndDepths) {
  const Outcome r73 = BuildHead(73);
  const Outcome r = BuildHead(74);
  ASSERT_TRUE(r73.ok && r.ok);
  const UJawParams& jaw = defaults_.uJaw;
  // The outer hollow point first goes out along its edge by the hollow's width ...
  const Vector inner = r73.M(8, 0, 3), outer = r73.M(8, 1, 3);
  const Vector widened = Lerp(inner, outer, jaw.cmW_DefPhiltrumHollow / (outer.x - inner.x));
  // ... and the row's inner points take x from their y between the row's ends as they then lie.
  const Vector end0 = r.M(8, 1, 0);
  for (Int32 c : {1, 2}) {
    const Vector p = r.M(8, 1, c);
    EXPECT_NEAR(p.y, r73.M(8, 1, c).y, 0.0);
    EXPECT_NEAR(p.x, end0.x + (p.y - end0.y) / (widened.y - end0.y) * (widened.x - end0.x), 1e-9) << c;
  }
  // Then the heights and depths.
  EXPECT_NEAR(r.M(8, 0, 3).y, r.M(8, 0, 4).y + jaw.cmH_DefPltrmHlwIn, 1e-9);
  EXPECT_NEAR(r.M(8, 1, 3).y, r.M(8, 2, 4).y + jaw.cmH_DefPltrmHlwOu, 1e-9);
  EXPECT_NEAR(r.M(8, 0, 3).z, r.M(8, 0, 4).z - jaw.cmD_DefPltrmHlwIn, 1e-12);
  EXPECT_NEAR(r.M(8, 1, 3).z, r.M(8, 2, 4).z - jaw.cmD_DefPltrmHlwOu, 1e-12);
  const std::set<Int32> moved = {r.Cell(8, 1, 1), r.Cell(8, 1, 2), r.Cell(8, 1, 3), r.Cell(8, 0, 3)};
  for (Int32 i = 0; i < r.op->GetPointCount(); ++i) {
    if (!moved.count(i)) {
      EXPECT_EQ(r.P(i), r73.P(i)) << i;
    }
  }
}

TEST_F(HeadBuildRefineTest, TheMouthSlitIsHiddenUnlessTheUpperInteriorShows) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    auto edit = [shown](HeadParamSet& p) { p.mouth.showUprMouthInterior = shown; };
    const Outcome r73 = BuildHead(73, edit);
    const Outcome r = BuildHead(74, edit);
    ASSERT_TRUE(r73.ok && r.ok);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
    const std::set<Int32> before = AsSet(r73.op->GetPointS());
    const std::set<Int32> hiddenBefore = AsSet(r73.op->GetPolygonH());
    if (shown) {
      EXPECT_EQ(AsSet(r.op->GetPointS()), before);
      EXPECT_EQ(AsSet(r.op->GetPolygonH()), hiddenBefore);
      continue;
    }
    // The seven slit points join the points selected before, and every polygon they close with
    // the earlier ones joins the hidden polygons.
    std::set<Int32> selected = before;
    for (const Cell& c : std::vector<Cell>{{8, 0, 2}, {8, 0, 3}, {8, 0, 4}, {8, 1, 2}, {8, 1, 3}, {8, 2, 2}, {8, 2, 4}})
      selected.insert(At(r, c));
    EXPECT_FALSE(before.empty()) << "the interior hidden by stage 65 leaves its points selected";
    EXPECT_EQ(AsSet(r.op->GetPointS()), selected);
    std::set<Int32> hidden = hiddenBefore;
    Int32 slitPolygons = 0;
    for (Int32 i = 0; i < r.op->GetPolygonCount(); ++i) {
      const CPolygon& p = r.op->GetPolygonR()[i];
      if (selected.count(p.a) && selected.count(p.b) && selected.count(p.c) && selected.count(p.d)) {
        hidden.insert(i);
        slitPolygons += !hiddenBefore.count(i);
      }
    }
    EXPECT_GT(slitPolygons, 0);
    EXPECT_EQ(AsSet(r.op->GetPolygonH()), hidden);
  }
}

TEST_F(HeadBuildRefineTest, ACutThatFallsOnAnEdgeEndFailsItsStageAndRecordsNothing) {
  // The outer nasolabial ratio 0 puts its cut on M10[1][6] itself: the path adds one point fewer
  // than it records.
  const Outcome r = BuildHead(75, [](HeadParamSet& p) { p.uJaw.cmDefOuterNasolabial = 0.0; });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.op->updates, 0);
  EXPECT_EQ(CheckMesh(r.op.get()), "");
  EXPECT_EQ(r.Cell(10, 1, 7), -1);
  EXPECT_EQ(r.Cell(5, 0, 3), -1);
  EXPECT_GE(r.Cell(5, 0, 2), 0) << "the step before it stands";
}

TEST_F(HeadBuildRefineTest, AFailedGridAllocationFailsTheBuildAndLeaksNothing) {
  // One parameter record for all builds: the curve table holds the curves of only a few at a time.
  HeadParamSet& params = defaults_;
  auto build = [&params](Int32 limit, PolygonObject* op) {
    params.buildStageLimit = limit;
    HeadObject head(op, params);
    return head.Build();
  };
  auto calls = [&build](Int32 limit) {
    PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
    hostmem::ResetCounter();
    EXPECT_TRUE(build(limit, op.get()));
    return hostmem::AllocationCalls();
  };
  const Int through65 = calls(65);
  const Int32 points65 = BuildHead(65).op->GetPointCount();
  const Int gridAllocations = 23;  // twelve grids' blocks, M10's row array and its ten rows
  ASSERT_GE(calls(66), through65 + gridAllocations);
  for (Int n = through65 + 1; n <= through65 + gridAllocations; ++n) {
    SCOPED_TRACE(n);
    const Int live = hostmem::LiveCount();
    {
      PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
      hostmem::FailAllocationAfter(n);
      EXPECT_FALSE(build(66, op.get()));
      hostmem::FailAllocationAfter(0);
      EXPECT_EQ(CheckMesh(op.get()), "");
      EXPECT_EQ(op->GetPointCount(), points65) << "the ring is not cut";
    }
    EXPECT_EQ(hostmem::LiveCount(), live);
  }
}
}  // namespace
