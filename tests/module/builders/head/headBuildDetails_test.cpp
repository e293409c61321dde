// The head built through the detail stages 88 to 104: the mesh after every stage (sound, with the
// point count its paths give), the grids and lines the stages grow or create, and the stated
// outcomes of the eye rings, the eyelid rim, the double eyelid and the inner nose.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "headBuildFixture.h"
#include "headObject.h"
#include "scalarMaps.h"
#include "support/fullCurveTable.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr Int32 kFirstStage = 88;
constexpr Int32 kLastStage = 104;
enum Grid : Int32 { M0 = 0, M3 = 3, M4 = 4, M5 = 5, M6 = 6, M7 = 7, M11 = 11, M13 = 13 };

// What a build left: the mesh, the check of it, the grids and lines, and the eye measures. The
// builder is gone by then, and with it the curve slots its record held.
struct Built {
  Bool ok = false;
  std::vector<Vector> points;
  std::vector<CPolygon> polygons;
  std::string check;
  std::vector<std::vector<std::vector<Int32>>> grids;  // [grid][row][col]
  std::vector<std::vector<Int32>> lines;
  Vector eyeCentre;
  Float sphereRadius = 0.0;  // the eyeball's radius with the eyelid's clearance
  Float eyelid = 0.0;        // the eyelid's thickness

  const std::vector<std::vector<Int32>>& Grid(Int32 g) const { return grids[static_cast<size_t>(g)]; }
  Int32 Rows(Int32 g) const { return static_cast<Int32>(Grid(g).size()); }
  Int32 Cols(Int32 g, Int32 r) const { return static_cast<Int32>(Grid(g)[static_cast<size_t>(r)].size()); }
  Int32 At(Int32 g, Int32 r, Int32 c) const { return Grid(g)[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  Vector P(Int32 i) const { return points[static_cast<size_t>(i)]; }
  Vector At3(Int32 g, Int32 r, Int32 c) const { return P(At(g, r, c)); }
  Int32 PointCount() const { return static_cast<Int32>(points.size()); }
  // True when rows first..last of grid g hold a point in each of their columns.
  Bool RowsSet(Int32 g, Int32 first, Int32 last) const {
    for (Int32 r = first; r <= last; ++r)
      for (Int32 c = 0; c < Cols(g, r); ++c)
        if (At(g, r, c) < 0) return false;
    return true;
  }
};

Built Build(Int32 limit, const std::function<void(HeadParamSet&)>& edit = {}) {
  HeadParamSet params(1);
  params.buildStageLimit = limit;
  if (edit) edit(params);
  Built b;
  PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
  HeadObject head(op.get(), params);
  b.ok = head.Build();
  b.points = PointsOf(op.get());
  b.polygons = PolygonsOf(op.get());
  b.check = CheckMesh(op.get());
  for (const point2DMap& grid : head.regionGrids) {
    b.grids.emplace_back();
    for (Int32 r = 0; r < grid.rowCount; ++r)
      b.grids.back().emplace_back(grid.rows[r].data, grid.rows[r].data + grid.rows[r].count);
  }
  for (const point1DMap& line : head.regionLines) b.lines.emplace_back(line.data, line.data + line.count);
  head.paramSet.EyeballCenter(&b.eyeCentre);
  b.sphereRadius = head.paramSet.eye.cmR_DefEyeball + head.paramSet.eye.cmL_DefEyelidClearance;
  b.eyelid = head.paramSet.eye.cmT_DefEyelid;
  return b;
}

class HeadBuildDetailsTest : public LeakCheckedTest {};

// The new points of each stage: the four eye-corner paths (6 + 5 + 6 + 5), the rim loop (18), the
// eyelid's two loops (2 x 18), the double eyelid's four passes over its 7 inner columns and the
// lower neck front's two paths (2 + 5); every other stage only moves points.
TEST_F(HeadBuildDetailsTest, EveryDetailLimitBuildsASoundMeshWithThePointsItsPathsAdd) {
  struct Row {
    Int32 limit;
    Int32 added;  // points since stage 87
    Int32 eyeSurroundColumns;
    Int32 eyeSocketRows;
    Int32 foldRows;
    Int32 lineEntries;  // L0
  };
  const Row rows[] = {
      {87, 0, 16, 6, 0, 0},    {88, 22, 18, 6, 0, 0},   {89, 22, 18, 6, 0, 0},   {90, 22, 18, 6, 0, 0},
      {91, 22, 18, 6, 0, 0},   {92, 40, 18, 7, 0, 0},   {93, 76, 18, 9, 0, 0},   {94, 104, 18, 9, 5, 0},
      {95, 104, 18, 9, 5, 0},  {96, 104, 18, 9, 5, 0},  {97, 104, 18, 9, 5, 0},  {98, 104, 18, 9, 5, 0},
      {99, 104, 18, 9, 5, 0},  {100, 104, 18, 9, 5, 0}, {101, 111, 18, 9, 5, 6}, {102, 111, 18, 9, 5, 6},
      {103, 111, 18, 9, 5, 6}, {104, 111, 18, 9, 5, 6},
  };
  const Built before = Build(kFirstStage - 1);
  ASSERT_TRUE(before.ok);
  const Int32 base = before.PointCount();
  Int32 polygonsBefore = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.limit);
    const Built b = Build(row.limit);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.check, "");
    EXPECT_EQ(b.PointCount(), base + row.added);
    EXPECT_EQ(b.Cols(M0, 0), row.eyeSurroundColumns);
    EXPECT_EQ(b.Rows(M11), row.eyeSocketRows);
    EXPECT_EQ(b.Rows(M13), row.foldRows);
    EXPECT_EQ(static_cast<Int32>(b.lines[0].size()), row.lineEntries);
    // The nose wings' borrowed column and the septum's row are gone again.
    EXPECT_EQ(b.Rows(M6), 8);
    EXPECT_EQ(b.Cols(M6, 0), 10);
    // The inner nose's bottom: ten triangles about the centre become five quads.
    const Int32 polygons = static_cast<Int32>(b.polygons.size());
    if (row.limit == 100) {
      EXPECT_EQ(polygons, polygonsBefore - 5);
    }
    polygonsBefore = polygons;
  }
}

// After the eye corners every grid the loops went through has its new column or row filled.
TEST_F(HeadBuildDetailsTest, EyeCornerLoopsFillTheirNewColumnsAndRows) {
  const Built b = Build(kFirstStage);
  ASSERT_TRUE(b.ok);
  EXPECT_TRUE(b.RowsSet(M0, 0, 3));
  EXPECT_TRUE(b.RowsSet(M11, 0, 5));
  EXPECT_EQ(b.Cols(M11, 0), 18);
  EXPECT_EQ(b.Cols(M4, 0), 4);
  for (Int32 r = 0; r < 3; ++r) EXPECT_GE(b.At(M4, r, 1), 0) << r;
  // The inner loop's surround point of ring 0 is shared by the brow grid.
  EXPECT_EQ(b.At(M4, 2, 1), b.At(M0, 0, 2));
  ASSERT_EQ(b.Rows(M5), 5);
  for (Int32 c = 1; c <= 4; ++c) EXPECT_GE(b.At(M5, 3, c), 0) << c;
  EXPECT_EQ(b.At(M5, 3, 1), b.At(M0, 0, 16));
  EXPECT_EQ(b.At(M5, 3, 4), b.At(M6, 4, 0));
  // The socket's centre row stays one point.
  for (Int32 c = 0; c < 18; ++c) EXPECT_EQ(b.At(M11, 5, c), b.At(M11, 5, 0)) << c;
}

// Stage 89 reports nothing and the group goes on. Its rows 2 to 5 lie on circles of radius
// a sin(90 - 30 k) about the eyeball centre (row 5 on the centre); a point of rows 0 and 1 either
// keeps its place or has moved straight out to the clearance sphere's section at its depth.
TEST_F(HeadBuildDetailsTest, EyeRingsSitAboutTheEyeballAndTheGroupGoesOn) {
  const Built before = Build(kFirstStage);
  const Built b = Build(kFirstStage + 1);
  ASSERT_TRUE(before.ok && b.ok);
  EXPECT_TRUE(Build(kFirstStage + 2).ok);
  const Vector c = b.eyeCentre;
  const Float a = b.sphereRadius;
  const Float radii[] = {a, a * std::sqrt(3.0) / 2.0, a / 2.0, 0.0};
  for (Int32 r = 2; r <= 5; ++r)
    for (Int32 col = 0; col < 18; ++col) {
      const Vector p = b.At3(M11, r, col);
      EXPECT_NEAR(std::hypot(p.x - c.x, p.y - c.y), radii[r - 2], 1e-9) << r << " " << col;
      EXPECT_EQ(p.z, before.At3(M11, r, col).z);
    }
  // Column 0 starts at 180 degrees, column 4 (after 3 x 15 and 22.5 degrees) lies at 112.5.
  const Vector p4 = b.At3(M11, 2, 4);
  EXPECT_NEAR(std::atan2(p4.y - c.y, p4.x - c.x), 112.5 * std::numbers::pi / 180.0, 1e-9);
  Int32 moved = 0;
  for (Int32 r = 0; r <= 1; ++r)
    for (Int32 col = 0; col < 18; ++col) {
      const Vector was = before.At3(M11, r, col);
      const Vector now = b.At3(M11, r, col);
      if (now == was) continue;
      ++moved;
      EXPECT_EQ(now.z, was.z);
      EXPECT_NEAR(std::hypot(now.x - c.x, now.y - c.y), HalfChord(a, std::fabs(was.z - c.z)), 1e-9);
      EXPECT_GT(std::hypot(now.x - c.x, now.y - c.y), std::hypot(was.x - c.x, was.y - c.y));
    }
  SCOPED_TRACE(moved);
}

// The rim sits the eyelid's thickness behind the innermost surround ring; after the eyelid tops
// the socket's rows are the 0.8 loop, the 0.25 loop and the rim.
TEST_F(HeadBuildDetailsTest, EyelidRimLoopsAndRowOrder) {
  const Built rim = Build(92);
  ASSERT_TRUE(rim.ok);
  const Float t = rim.eyelid;
  for (Int32 c = 0; c < 18; ++c) EXPECT_EQ(rim.At3(M11, 0, c), rim.At3(M0, 3, c) + Vector(0.0, 0.0, t)) << c;
  const Built tops = Build(93);
  ASSERT_TRUE(tops.ok);
  EXPECT_TRUE(tops.RowsSet(M11, 0, 8));
  for (Int32 c = 0; c < 18; ++c) {
    EXPECT_EQ(tops.At(M11, 2, c), rim.At(M11, 0, c));
    EXPECT_EQ(tops.At(M11, 3, c), rim.At(M11, 1, c));
    const Vector r = tops.At3(M11, 2, c);
    const Vector loop = tops.At3(M11, 0, c);
    EXPECT_NEAR((loop - (r + (tops.At3(M0, 3, c) - r) * 0.8)).GetLength(), 0.0, 1e-9) << c;
    EXPECT_NEAR((tops.At3(M11, 1, c) - (r + (loop - r) * 0.25)).GetLength(), 0.0, 1e-9) << c;
  }
}

// The default fold spans columns 0 to 8: nine columns, four passes over its seven inner columns,
// rows 1 and 3 lifted and pushed back. Off, the stage adds nothing; an out-of-range pair fails the
// build at stage 94 before anything changes.
TEST_F(HeadBuildDetailsTest, DoubleEyelidDefaultOffAndRefused) {
  const Built after93 = Build(93);
  const Built fold = Build(94);
  ASSERT_TRUE(after93.ok && fold.ok);
  ASSERT_EQ(fold.Rows(M13), 5);
  EXPECT_EQ(fold.Cols(M13, 0), 9);
  EXPECT_TRUE(fold.RowsSet(M13, 0, 4));
  for (Int32 c = 0; c < 9; ++c) EXPECT_EQ(fold.At(M13, 0, c), fold.At(M0, 2, c));
  for (Int32 r = 1; r <= 4; ++r) {
    EXPECT_EQ(fold.At(M13, r, 0), fold.At(M0, 2, 0));
    EXPECT_EQ(fold.At(M13, r, 8), fold.At(M0, 2, 8));
  }
  EXPECT_EQ(fold.PointCount(), after93.PointCount() + 28);

  const Built off = Build(94, [](HeadParamSet& p) { p.eye.cmDefDblEyelid = false; });
  ASSERT_TRUE(off.ok);
  EXPECT_EQ(off.Rows(M13), 0);
  EXPECT_EQ(off.points, after93.points);
  EXPECT_EQ(off.polygons, after93.polygons);

  struct Pair {
    Int32 begin;
    Int32 end;
  };
  for (const Pair pair : {Pair{0, 10}, Pair{9, 18}, Pair{4, 4}, Pair{-1, 3}}) {
    SCOPED_TRACE(testing::Message() << pair.begin << " " << pair.end);
    const Built refused = Build(HeadParamSet::kAllStages, [pair](HeadParamSet& p) {
      p.eye.cmDefDblEyelidBegin = pair.begin;
      p.eye.cmdefDblEyelidEnd = pair.end;
    });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.Rows(M13), 0);
    EXPECT_EQ(refused.points, after93.points);
    EXPECT_EQ(refused.check, "");
  }
  // The widest fold on the lower rings builds.
  const Built wide = Build(94, [](HeadParamSet& p) {
    p.eye.cmDefDblEyelidBegin = 8;
    p.eye.cmdefDblEyelidEnd = 17;
  });
  EXPECT_TRUE(wide.ok);
  EXPECT_EQ(wide.PointCount(), after93.PointCount() + 32);
  EXPECT_EQ(wide.check, "");
}

// The lower neck front's lines: L1 across the jaw grid's rows 2 and 3 and L0 down from its corner
// cell, sharing their first new point.
TEST_F(HeadBuildDetailsTest, LowerNeckFrontLines) {
  const Built b = Build(101);
  ASSERT_TRUE(b.ok);
  const std::vector<Int32>& down = b.lines[0];
  const std::vector<Int32>& across = b.lines[1];
  ASSERT_EQ(down.size(), 6u);
  ASSERT_EQ(across.size(), 3u);
  std::set<Int32> points;
  for (Int32 k = 0; k < 6; ++k) points.insert(down[k]);
  for (Int32 k = 0; k < 3; ++k) points.insert(across[k]);
  EXPECT_EQ(points.size(), 8u);
  EXPECT_FALSE(points.count(-1));
  EXPECT_EQ(down[0], b.At(M3, 2, 8));
  EXPECT_EQ(across[2], down[1]);
  // L0[1..5] lie on one line in XZ.
  const Vector p1 = b.P(down[1]);
  const Vector p5 = b.P(down[5]);
  for (Int32 k = 2; k < 5; ++k) {
    const Vector p = b.P(down[k]);
    EXPECT_NEAR((p.x - p1.x) * (p5.z - p1.z) - (p.z - p1.z) * (p5.x - p1.x), 0.0, 1e-9) << k;
  }
}
}  // namespace

namespace {
// The eye surround's smoothing lays three temporary curves, each taking a curve slot. With other
// builds holding every slot but those of the build's record: stage 90 then fails before it moves a
// point and the build says so, instead of handing out a head without its smoothed surround.
TEST_F(HeadBuildDetailsTest, NoCurveSlotForTheSmoothingFailsTheBuildAtStage90) {
  Int32 recordSlots = 0;
  {
    const HeadParamSet probe(1);
    for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) recordSlots += SplineDataEx::UseCount(s) > 0 ? 1 : 0;
  }
  const FullCurveTable others(recordSlots);
  const Built before = Build(89);
  ASSERT_TRUE(before.ok);
  const Built b = Build(90);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.points, before.points);
  EXPECT_EQ(b.check, "");
}

// A narrow, tall and deep head (width 7.2, height 28.6, depth 29.7, a small temple ratio and a
// long V4 radius) turns the brow ring so that its points no longer lie between the smoothing's
// keys about the eyeball centre: the smoothing would lay three of them on the last key and fold
// the faces around it. Stage 90 fails instead, before it moves a point.
TEST_F(HeadBuildDetailsTest, ABrowRingOutOfKeyOrderFailsTheSmoothingInsteadOfFoldingFaces) {
  auto narrowTallDeep = [](HeadParamSet& p) {
    p.general.cmDefXSize = 7.2083791027330824 / 2.0;
    p.general.cmDefYSize = 28.628323598000314 / 2.0;
    p.general.cmDefZSize = 29.666572600947305 / 2.0;
    p.general.cmDefTempleRto = 0.44094340574963564;
    p.head.cmHeadRadiusV[3] = 1.3851220362409695;
    // The check now refuses a head this narrow; a stored record built without it must still not fold.
  };
  const Built before = Build(89, narrowTallDeep);
  ASSERT_TRUE(before.ok);
  const Built b = Build(90, narrowTallDeep);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.points, before.points);
  EXPECT_EQ(b.check, "");
}
}  // namespace
