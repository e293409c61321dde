// The neck's shaping stages (105 to 112) and the finished head.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "headBuildFixture.h"
#include "headObject.h"
#include "headStageAccess.h"
#include "headStageGroups.h"
#include "host/memory.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {

constexpr Int32 kM1 = 1, kM3 = 3, kM12 = 12;
constexpr Int32 kN0 = 0, kN1 = 1, kN2 = 2;

using GridRows = std::vector<std::vector<Int32>>;

// The rows and columns of a grid in use.
GridRows RowsOf(const GridCopy& grid) {
  GridRows rows;
  for (Int32 r = 0; r < grid.rowCount; ++r) {
    const GridRowCopy& row = grid.rows[static_cast<size_t>(r)];
    rows.emplace_back(row.entries.begin(), row.entries.begin() + row.count);
  }
  return rows;
}

// Grid shapes as (rows, columns of each row).
std::vector<size_t> ShapeOf(const GridRows& grid) {
  std::vector<size_t> shape;
  for (const auto& row : grid) shape.push_back(row.size());
  return shape;
}

// The cells of a grid that hold no point.
std::set<std::pair<Int32, Int32>> UnsetCells(const GridRows& grid) {
  std::set<std::pair<Int32, Int32>> unset;
  for (size_t r = 0; r < grid.size(); ++r)
    for (size_t c = 0; c < grid[r].size(); ++c)
      if (grid[r][c] < 0) unset.insert({static_cast<Int32>(r), static_cast<Int32>(c)});
  return unset;
}

// Entry i of region line k; -1 when the line has none.
Int32 LineEntry(const Outcome& r, size_t k, size_t i) {
  return k < r.regionLines.size() && i < r.regionLines[k].size() ? r.regionLines[k][i] : -1;
}

// Directed edges used by exactly one polygon with no polygon using them the other way.
std::vector<std::pair<Int32, Int32>> OpenEdges(const PolygonObject* op) {
  std::set<std::pair<Int32, Int32>> edges;
  for (const CPolygon& p : PolygonsOf(op)) {
    const Int32 n = p.IsTriangle() ? 3 : 4;
    for (Int32 k = 0; k < n; ++k) edges.insert({p[k], p[(k + 1) % n]});
  }
  std::vector<std::pair<Int32, Int32>> open;
  for (const auto& [a, b] : edges)
    if (!edges.count({b, a})) open.push_back({a, b});
  return open;
}

class HeadBuildFinishedNeckTest : public LeakCheckedTest {};

TEST_F(HeadBuildFinishedNeckTest, EveryNeckLimitBuildsWithThePointsItsPathsAdd) {
  // Stage 105 cuts one point for the lower throat, seven for column 1, seven for each of the
  // columns 2 to 6 and K; stage 106 cuts 1 + 3 + 3 + 1 nape points, two lower-ring points and the
  // sixteen points of its ring; stage 107 cuts 1 + 2 + 2 + 1 nape points, the fifteen points of
  // its ring and N2's three new row points. Stages 108 to 112 only move points.
  const Outcome before = BuildHead(104);
  ASSERT_TRUE(before.ok);
  EXPECT_TRUE(before.neckGrids[kN0].rowCount == 0 && before.neckGrids[kN1].rowCount == 0 &&
              before.neckGrids[kN2].rowCount == 0);
  const Int32 base = before.op->GetPointCount();
  const std::pair<Int32, Int32> rows[] = {{105, 44}, {106, 70}, {107, 94}, {108, 94},
                                          {109, 94}, {110, 94}, {111, 94}, {112, 94}};
  for (const auto& [limit, added] : rows) {
    SCOPED_TRACE(limit);
    const Outcome r = BuildHead(limit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.op->updates, 1);
    EXPECT_EQ(r.op->GetPointCount(), base + added);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
  }
}

TEST_F(HeadBuildFinishedNeckTest, GridsTakeTheirShapesStageByStage) {
  using Shape = std::vector<size_t>;
  struct Row {
    Int32 limit;
    Shape m12, n0, n1, n2;
  };
  const Row rows[] = {
      {105, Shape(2, 14), Shape(6, 8), Shape(5, 4), Shape(4, 4)},
      {106, Shape(3, 16), Shape(6, 8), Shape(5, 4), Shape(4, 4)},
      {107, Shape(4, 16), Shape(6, 8), Shape(5, 4), Shape(5, 4)},
      {112, Shape(4, 16), Shape(6, 8), Shape(5, 4), Shape(5, 4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.limit);
    const Outcome r = BuildHead(row.limit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(ShapeOf(RowsOf(r.grids[kM12])), row.m12);
    EXPECT_EQ(ShapeOf(RowsOf(r.neckGrids[kN0])), row.n0);
    EXPECT_EQ(ShapeOf(RowsOf(r.neckGrids[kN1])), row.n1);
    EXPECT_EQ(ShapeOf(RowsOf(r.neckGrids[kN2])), row.n2);
  }

  // The finished grids: M12 and N0 are full; the nape grids leave the cells off their fans unset.
  const Outcome r = BuildHead(112);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(UnsetCells(RowsOf(r.grids[kM12])).empty());
  EXPECT_TRUE(UnsetCells(RowsOf(r.neckGrids[kN0])).empty());
  const std::set<std::pair<Int32, Int32>> offFan = {{0, 1}, {0, 2}, {1, 1}, {1, 3}, {2, 2}, {2, 3}};
  EXPECT_EQ(UnsetCells(RowsOf(r.neckGrids[kN1])), offFan);
  EXPECT_EQ(UnsetCells(RowsOf(r.neckGrids[kN2])), offFan);

  // The rings' columns as the neck stages name them: C0, T1, L0[5], T2, K, N0[5][1..6], C2, J,
  // N1[4][2], N1[4][1], C3 on the top ring; the nape grids share the rings' back points.
  const Outcome atStart = BuildHead(104);
  const Int32 topRing[] = {atStart.Cell(kM3, 6, 10),
                           atStart.Cell(kM3, 6, 9),
                           LineEntry(r, 0, 5),
                           atStart.Cell(kM3, 6, 8),
                           -2,
                           r.NeckCell(kN0, 5, 1),
                           r.NeckCell(kN0, 5, 2),
                           r.NeckCell(kN0, 5, 3),
                           r.NeckCell(kN0, 5, 4),
                           r.NeckCell(kN0, 5, 5),
                           r.NeckCell(kN0, 5, 6),
                           atStart.Cell(kM1, 2, 17),
                           atStart.Cell(kM1, 1, 17),
                           r.NeckCell(kN1, 4, 2),
                           r.NeckCell(kN1, 4, 1),
                           atStart.Cell(kM1, 0, 17)};
  for (Int32 c = 0; c < 16; ++c) {
    if (topRing[c] == -2) continue;  // K, a new point
    EXPECT_EQ(r.Cell(kM12, 0, c), topRing[c]) << "column " << c;
  }
  EXPECT_EQ(r.NeckCell(kN1, 4, 3), r.Cell(kM12, 0, 12));
  EXPECT_EQ(r.NeckCell(kN2, 0, 0), r.Cell(kM12, 1, 15));
  EXPECT_EQ(r.NeckCell(kN2, 0, 3), r.Cell(kM12, 1, 14));
  EXPECT_EQ(r.NeckCell(kN2, 3, 3), r.Cell(kM12, 2, 14));
  EXPECT_EQ(r.NeckCell(kN2, 3, 0), r.Cell(kM12, 2, 15));
  EXPECT_EQ(r.NeckCell(kN2, 4, 0), r.Cell(kM12, 3, 15));
  EXPECT_EQ(r.NeckCell(kN2, 4, 3), r.Cell(kM12, 3, 14));
  for (Int32 row = 0; row < 6; ++row) {
    EXPECT_EQ(r.NeckCell(kN0, row, 0), atStart.Cell(kM3, 6, 2 + row));
    EXPECT_EQ(r.NeckCell(kN0, row, 7), atStart.Cell(kM1, 7 - row, 17));
  }
}

TEST_F(HeadBuildFinishedNeckTest, StatedPositionsOfTheCuts) {
  const Outcome before = BuildHead(104);
  ASSERT_TRUE(before.ok);
  // K lies 0.1 below C1 on C1's edge up from the lower ring, then, straightened, on the line
  // from T2 to the next top-ring point at its own height.
  const Outcome front = BuildHead(105);
  ASSERT_TRUE(front.ok);
  const Vector c1 = before.P(before.Cell(kM12, 0, 3));
  const Vector below = before.P(before.Cell(kM12, 1, 3));
  const Vector expectedK = c1 + (below - c1) * (0.1 / (below - c1).GetLength());
  const Vector k = front.P(front.Cell(kM12, 0, 4));
  EXPECT_NEAR(k.y, expectedK.y, 1e-9);
  const Vector t2 = front.P(front.Cell(kM12, 0, 3)), next = front.P(front.Cell(kM12, 0, 5));
  const Float t = (k.y - t2.y) / (next.y - t2.y);
  EXPECT_NEAR(k.x, t2.x + t * (next.x - t2.x), 1e-9);
  EXPECT_NEAR(k.z, t2.z + t * (next.z - t2.z), 1e-9);
  // C1 has left the top ring; it stays a point of the jaw's edge.
  EXPECT_NE(front.Cell(kM12, 0, 4), before.Cell(kM12, 0, 3));

  // After stage 106, J is at three quarters of the x of the point above it, on its edge's line.
  const Outcome nape = BuildHead(106);
  ASSERT_TRUE(nape.ok);
  const Vector above = before.P(before.Cell(kM1, 2, 17));
  const Vector jBefore = before.P(before.Cell(kM1, 1, 17));
  const Vector j = nape.P(nape.Cell(kM1, 1, 17));
  EXPECT_NEAR(j.x, 0.75 * nape.P(nape.Cell(kM1, 2, 17)).x, 1e-9);
  const Float s = (j.x - above.x) / (jBefore.x - above.x);
  EXPECT_NEAR(j.y, above.y + s * (jBefore.y - above.y), 1e-9);
  EXPECT_NEAR(j.z, above.z + s * (jBefore.z - above.z), 1e-9);

  // The x values stage 107 sets: the top ring's side point, and the lower ring's side points.
  const Outcome lower = BuildHead(107);
  ASSERT_TRUE(lower.ok);
  const HeadParamSet defaults(1);
  const NeckParams& p = defaults.neck;
  EXPECT_DOUBLE_EQ(lower.P(lower.Cell(kM12, 0, 6)).x, p.cmW_DefLwrNeckFrUpr);
  EXPECT_NEAR(lower.P(lower.Cell(kM12, 3, 6)).x, p.cmW_LwrSMLwr, 1e-9);
  const Float x3 = lower.P(lower.Cell(kM12, 3, 3)).x, x4 = lower.P(lower.Cell(kM12, 3, 4)).x;
  EXPECT_NEAR(lower.P(lower.Cell(kM12, 3, 5)).x, x4 + (x4 - x3), 1e-9);
}

TEST_F(HeadBuildFinishedNeckTest, NeutralCurvesMoveNoPoint) {
  // The default front and upper neck curves are flat.
  const std::pair<Int32, Int32> pairs[] = {{107, 108}, {111, 112}};
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(b);
    const Outcome ra = BuildHead(a), rb = BuildHead(b);
    ASSERT_TRUE(ra.ok && rb.ok);
    EXPECT_EQ(PointsOf(ra.op.get()), PointsOf(rb.op.get()));
  }
}

TEST_F(HeadBuildFinishedNeckTest, NapeHollowSinksEachPointByItsDepth) {
  const Float depths[] = {0.01, 0.02, 0.03, 0.04, 0.05};
  const Outcome flat = BuildHead(111, [](HeadParamSet& p) {
    for (Float& d : p.neck.cmD_NapeHollow) d = 0.0;
  });
  const Outcome sunk = BuildHead(111, [&depths](HeadParamSet& p) {
    for (Int32 i = 0; i < 5; ++i) p.neck.cmD_NapeHollow[i] = depths[i];
  });
  const Outcome bilinear = BuildHead(110);
  ASSERT_TRUE(flat.ok && sunk.ok && bilinear.ok);
  const std::pair<Int32, Int32> cells[] = {{0, 0}, {1, 0}, {2, 0}, {1, 2}, {2, 1}};
  for (Int32 i = 0; i < 5; ++i) {
    const Int32 point = flat.NeckCell(kN2, cells[i].first, cells[i].second);
    EXPECT_NEAR(flat.P(point).z - sunk.P(point).z, depths[i], 1e-12) << i;
  }
  // With zero depths the inner nape points keep the depths between the grids' edges.
  for (Int32 g : {kN1, kN2}) {
    const Vector a0 = flat.P(flat.NeckCell(g, 0, 0)), a1 = flat.P(flat.NeckCell(g, 0, 3));
    const Vector b0 = flat.P(flat.NeckCell(g, 3, 0)), b1 = flat.P(flat.NeckCell(g, 3, 3));
    for (const auto& [row, col] : {std::pair{1, 0}, std::pair{1, 2}, std::pair{2, 0}, std::pair{2, 1}}) {
      const Vector q = flat.P(flat.NeckCell(g, row, col));
      auto along = [&q](const Vector& e0, const Vector& e1) {
        const Float t = (q.x - e0.x) / (e1.x - e0.x);
        return std::pair{e0.y + t * (e1.y - e0.y), e0.z + t * (e1.z - e0.z)};
      };
      const auto [yA, zA] = along(a0, a1);
      const auto [yB, zB] = along(b0, b1);
      EXPECT_NEAR(q.z, zA + (q.y - yA) * (zB - zA) / (yB - yA), 1e-9) << g << " " << row << " " << col;
    }
  }
}

TEST_F(HeadBuildFinishedNeckTest, NeckAngleKeepsTheGridLayout) {
  const Outcome straight = BuildHead(112);
  const Outcome tilted = BuildHead(112, [](HeadParamSet& p) { p.neck.cmDefNeckFrBkAngle = 0.6; });
  ASSERT_TRUE(straight.ok && tilted.ok);
  EXPECT_EQ(RowsOf(straight.grids[kM12]), RowsOf(tilted.grids[kM12]));
  for (Int32 g : {kN0, kN1, kN2}) EXPECT_EQ(RowsOf(straight.neckGrids[g]), RowsOf(tilted.neckGrids[g]));
  EXPECT_EQ(tilted.op->GetPointCount(), straight.op->GetPointCount());
  EXPECT_EQ(CheckMesh(tilted.op.get()), "");
}

TEST_F(HeadBuildFinishedNeckTest, FinishedHeadIsOpenOnlyAtTheMiddlePlaneAndTheNeckEnd) {
  const Outcome r = BuildHead(HeadParamSet::kAllStages);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(CheckMesh(r.op.get()), "");
  // The neck's lower ring: M12's last row, with the lower nape's last row between its columns 14 and
  // 15.
  const std::vector<Int32> ringEnd = RowsOf(r.grids[kM12])[3], napeEnd = RowsOf(r.neckGrids[kN2])[4];
  std::set<Int32> neckEnd(ringEnd.begin(), ringEnd.end());
  neckEnd.insert(napeEnd.begin(), napeEnd.end());
  // Every open edge runs along the middle plane or along the neck's lower ring; the T-junction the
  // lower ring's cut would leave beside the lower nape is closed.
  for (const auto& [a, b] : OpenEdges(r.op.get())) {
    const Bool middle = r.P(a).x == 0.0 && r.P(b).x == 0.0;
    const Bool end = neckEnd.count(a) && neckEnd.count(b);
    EXPECT_TRUE(middle || end) << a << " -> " << b;
  }
  const Int32 lowerBack = r.Cell(kM12, 3, 14), inside = r.Cell(kM12, 2, 14);
  const Int32 upperBack = r.Cell(kM12, 1, 14);
  for (const CPolygon& p : PolygonsOf(r.op.get())) {
    const Int32 n = p.IsTriangle() ? 3 : 4;
    for (Int32 k = 0; k < n; ++k) {
      const std::set<Int32> edge = {p[k], p[(k + 1) % n]};
      EXPECT_NE(edge, (std::set<Int32>{lowerBack, upperBack})) << "the edge past the ring point remains";
    }
  }
  EXPECT_GE(inside, 0);
}

TEST_F(HeadBuildFinishedNeckTest, NonFiniteNeckValuesFailTheBuild) {
  using Edit = std::function<void(HeadParamSet&)>;
  const Edit edits[] = {
      [](HeadParamSet& p) { p.neck.cmW_DefLwrThroat = std::numeric_limits<Float>::quiet_NaN(); },
      [](HeadParamSet& p) { p.neck.cmD_NapeHollow[2] = std::numeric_limits<Float>::infinity(); },
  };
  for (const Edit& edit : edits) {
    const Outcome r = BuildHead(HeadParamSet::kAllStages, edit);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.op->updates, 0);
  }
}

TEST_F(HeadBuildFinishedNeckTest, FailedAllocationsInTheUpperNeckFrontFailTheBuild) {
  // Every allocation of stage 105 in turn fails: the build then reports failure and sends no update
  // (the plug-in frees such an object, so a mesh with the jaw angle's polygons deleted and not yet
  // replaced never reaches the host), or it succeeds with a sound mesh; nothing leaks.
  hostmem::ResetCounter();
  ASSERT_TRUE(BuildHead(104).ok);
  const Int before = hostmem::AllocationCalls();
  hostmem::ResetCounter();
  ASSERT_TRUE(BuildHead(105).ok);
  const Int after = hostmem::AllocationCalls();
  ASSERT_GT(after, before);
  Int failures = 0;
  for (Int n = before + 1; n <= after; ++n) {
    hostmem::FailAllocationAfter(n);
    const Outcome r = BuildHead(105);
    hostmem::FailAllocationAfter(0);
    if (r.ok) {
      EXPECT_EQ(CheckMesh(r.op.get()), "") << "allocation " << n;
    } else {
      ++failures;
      EXPECT_EQ(r.op->updates, 0) << "allocation " << n;
    }
  }
  EXPECT_GT(failures, 0);
}

// A default head built up to limit and kept, so that a test can change it and run the next stage.
struct KeptBuild {
  explicit KeptBuild(Int32 limit) {
    HeadParamSet params(1);
    params.buildStageLimit = limit;
    head = std::make_unique<HeadObject>(op.get(), params);
    ok = head->Build();
  }
  Int32 Region(Int32 g, Int32 r, Int32 c) const { return head->regionGrids[g].UsedEntry(r, c); }

  PolygonObjectPtr op = MakeMesh({}, {});
  std::unique_ptr<HeadObject> head;
  Bool ok = false;
};

TEST_F(HeadBuildFinishedNeckTest, UpperNapeFailsWhenTheBackEdgeRunsParallelToItsLine) {
  for (const Bool parallel : {false, true}) {
    SCOPED_TRACE(parallel);
    KeptBuild b(105);
    ASSERT_TRUE(b.ok);
    HeadObject& h = *b.head;
    if (parallel) {
      // Where J goes first; then the edge from M1[2][16] to M1[1][16] is laid parallel, in XY, to
      // the line from M1[1][15] toward J, away from it.
      const Vector above = *h.GetPointR(b.Region(kM1, 2, 17)), j = *h.GetPointR(b.Region(kM1, 1, 17));
      const Vector moved = above + (j - above) * ((0.75 * above.x - above.x) / (j.x - above.x));
      const Vector back = *h.GetPointR(b.Region(kM1, 1, 15));
      const Vector from = *h.GetPointR(b.Region(kM1, 2, 16));
      Vector& middle = *h.GetPointW(b.Region(kM1, 1, 16));
      middle = Vector(from.x + (moved.x - back.x), from.y + (moved.y - back.y), middle.z);
    }
    EXPECT_EQ(HeadStageAccess::RunStage(h, 106), !parallel);
  }
}

TEST_F(HeadBuildFinishedNeckTest, UpperNeckFrontFailsWithoutTheJawAnglesQuad) {
  KeptBuild b(104);
  ASSERT_TRUE(b.ok);
  HeadObject& h = *b.head;
  const Int32 a = b.Region(kM3, 6, 7), c = b.Region(kM3, 6, 8), d = b.Region(kM3, 5, 8), e = b.Region(kM3, 5, 7);
  const Int32 quad = h.FindQuad(a, c, d, e, 0);
  ASSERT_GE(quad, 0);
  h.SetPolygon(quad, a, e, d, c);  // the same corners wound the other way
  const Int32 before = b.op->GetPointCount();
  EXPECT_FALSE(HeadStageAccess::RunStage(h, 105));
  // Every cut ran (44 points) before the rebuild of the polygons around the jaw angle failed.
  EXPECT_EQ(b.op->GetPointCount(), before + 44);
}

// Every stage limit of one group builds a sound mesh. One case per group, so that the groups run
// side by side.
class HeadBuildEveryLimitTest : public LeakCheckedTest, public ::testing::WithParamInterface<Int32> {};

TEST_P(HeadBuildEveryLimitTest, EachLimitOfTheGroupBuildsASoundMesh) {
  const HeadStageGroup& group = kHeadStageGroups[GetParam()];
  // Points are deleted only up to stage 11; after it a stage never takes a point away.
  Int32 previous = group.first > 11 ? BuildHead(group.first - 1).op->GetPointCount() : 0;
  for (Int32 limit = group.first; limit <= group.last; ++limit) {
    SCOPED_TRACE(limit);
    const Outcome r = BuildHead(limit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.op->updates, 1);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
    if (limit > 11) {
      EXPECT_GE(r.op->GetPointCount(), previous);
    }
    previous = r.op->GetPointCount();
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, HeadBuildEveryLimitTest, ::testing::Range(0, kHeadStageGroupCount));

}  // namespace
