// The detail stages run one at a time on small hand-made meshes whose region grids the test fills:
// the eye rings' placement, the eyelid rim and its loops, the double eyelid's refusals, the inner
// nose, the septum tip, and the scratch buffers, temporary rows and columns and temporary curves of
// the shaping stages when memory runs out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "doubleEyelid.h"
#include "headObject.h"
#include "splineDataEx.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

// Runs single detail stages (the builder's stage members are private).
class HeadDetailStageAccess {
 public:
  static Bool SmoothEyeSurround(HeadObject& h) { return h.SmoothEyeSurround(); }
  static void PlaceEyeRings(HeadObject& h) { h.PlaceEyeRings(); }
  static Bool ShapeSocketCurves(HeadObject& h) { return h.ShapeSocketCurves(); }
  static Bool AddEyelidThickness(HeadObject& h) { return h.AddEyelidThickness(); }
  static Bool ShapeEyelidTops(HeadObject& h) { return h.ShapeEyelidTops(); }
  static Bool BuildDoubleEyelid(HeadObject& h) { return h.BuildDoubleEyelid(); }
  static Bool ShapeTempleCurves(HeadObject& h) { return h.ShapeTempleCurves(); }
  static Bool ShapeNoseBridge(HeadObject& h) { return h.ShapeNoseBridge(); }
  static Bool ShapeNoseWings(HeadObject& h) { return h.ShapeNoseWings(); }
  static Bool ShapeNoseSeptum(HeadObject& h) { return h.ShapeNoseSeptum(); }
  static Bool BuildInnerNose(HeadObject& h) { return h.BuildInnerNose(); }
  static Bool CutLowerNeckFront(HeadObject& h) { return h.CutLowerNeckFront(); }
  static Bool ShapeBottomFace(HeadObject& h) { return h.ShapeBottomFace(); }
  static Bool ShapePhiltrumCurves(HeadObject& h) { return h.ShapePhiltrumCurves(); }
  static Bool ShapeEyebrow(HeadObject& h) { return h.ShapeEyebrow(); }
};

namespace {
using Stage = Bool (*)(HeadObject&);
constexpr Float kDegree = std::numbers::pi / 180.0;

// Grid g of the builder: rows of the given entries, with room for rowCapacity rows and colCapacity
// columns.
void SetGrid(HeadObject& h, Int32 g, const std::vector<std::vector<Int32>>& rows, Int32 rowCapacity,
             Int32 colCapacity) {
  point2DMap& grid = h.regionGrids[g];
  ASSERT_TRUE(grid.Init(static_cast<Int32>(rows.size()), rowCapacity, 0, colCapacity));
  for (size_t r = 0; r < rows.size(); ++r) {
    grid.rows[r].count = static_cast<Int32>(rows[r].size());
    grid.rows[r].WriteRange(0, grid.rows[r].count, rows[r].data(), false);
  }
}
// Rows of consecutive point indices from first on: rows x cols of them.
std::vector<std::vector<Int32>> Block(Int32 first, Int32 rows, Int32 cols) {
  std::vector<std::vector<Int32>> out(static_cast<size_t>(rows));
  for (Int32 r = 0; r < rows; ++r)
    for (Int32 c = 0; c < cols; ++c) out[static_cast<size_t>(r)].push_back(first + r * cols + c);
  return out;
}
Int32 Entry(const HeadObject& h, Int32 g, Int32 r, Int32 c) { return h.regionGrids[g].rows[r].data[c]; }
Vector EyeCentre(const HeadParamSet& p) {
  Vector c;
  p.EyeballCenter(&c);
  return c;
}
Int32 CurveSlotsInUse() {
  Int32 used = 0;
  for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) used += SplineDataEx::UseCount(s) > 0;
  return used;
}

// Rings about the eyeball centre in the XY plane: ring r of 18 points at radius radii[r], the
// points of a ring at 20 degree steps from 180 degrees, each ring a little deeper than the one
// before; quads join ring r to ring r + 1 when joined is set.
struct Rings {
  std::vector<Vector> points;
  std::vector<CPolygon> polygons;
};
Rings EyeRings(const Vector& c, const std::vector<Float>& radii, Bool joined) {
  Rings out;
  const Int32 n = 18;
  for (size_t r = 0; r < radii.size(); ++r)
    for (Int32 k = 0; k < n; ++k) {
      const Float a = (180.0 - 20.0 * k) * kDegree;
      out.points.emplace_back(c.x + radii[r] * std::cos(a), c.y + radii[r] * std::sin(a), c.z - 0.3 + 0.05 * r);
    }
  if (joined)
    for (Int32 r = 0; r + 1 < static_cast<Int32>(radii.size()); ++r)
      for (Int32 k = 0; k < n; ++k)
        out.polygons.emplace_back(r * n + k, r * n + (k + 1) % n, (r + 1) * n + (k + 1) % n, (r + 1) * n + k);
  return out;
}

class HeadDetailStageTest : public LeakCheckedTest {
 protected:
  HeadParamSet params_{1};
};

// The socket's rows 0 and 1 are pushed out of the clearance sphere's section at their depth, away
// from the centre's x and y; rows 2 to 5 go onto circles about the centre, 18 points a turn.
TEST_F(HeadDetailStageTest, EyeRingsLieOnTheirCirclesAndTheOuterRowsLeaveTheSphere) {
  const Vector c = EyeCentre(params_);
  const Float a = params_.eye.cmR_DefEyeball + params_.eye.cmL_DefEyelidClearance;
  ASSERT_GT(a, 0.0);
  // Rows 0 and 1 well outside the sphere, rows 2..5 anywhere; then the special cases of row 0.
  Rings mesh = EyeRings(c, {2.0 * a, 2.5 * a, 0.3 * a, 0.2 * a, 0.1 * a, 0.05 * a}, false);
  struct Case {
    Int32 col;
    Vector at;
    Vector expected;
  };
  const Vector inside = c + Vector(0.06 * a, 0.08 * a, 0.0);  // 0.1 a from the centre at its depth
  const Vector shallow = c + Vector(0.3 * a, 0.0, -0.8 * a);  // the section there has radius 0.6 a
  const Case cases[] = {
      {0, inside, c + Vector(0.6 * a, 0.8 * a, 0.0)},                               // pushed to the full radius a
      {1, shallow, c + Vector(0.6 * a, 0.0, -0.8 * a)},                             // pushed to the section's radius
      {2, c + Vector(0.0, 0.0, -0.5 * a), c + Vector(0.0, 0.0, -0.5 * a)},          // on the centre's x, y
      {3, c + Vector(0.0, 0.9 * a, -0.5 * a), c + Vector(0.0, 0.9 * a, -0.5 * a)},  // outside its section
      {4, c + Vector(0.1 * a, 0.0, -1.5 * a), c + Vector(0.1 * a, 0.0, -1.5 * a)},  // in front of the sphere
  };
  for (const Case& k : cases) mesh.points[static_cast<size_t>(k.col)] = k.at;
  PolygonObjectPtr op = MakeMesh(mesh.points, {});
  HeadObject head(op.get(), params_);
  SetGrid(head, 11, Block(0, 6, 18), 9, 18);
  const std::vector<Vector> before = PointsOf(op.get());

  HeadDetailStageAccess::PlaceEyeRings(head);

  const std::vector<Vector> after = PointsOf(op.get());
  for (const Case& k : cases) {
    SCOPED_TRACE(k.col);
    EXPECT_NEAR((after[static_cast<size_t>(k.col)] - k.expected).GetLength(), 0.0, 1e-12);
  }
  for (Int32 i = 5; i < 36; ++i) EXPECT_EQ(after[static_cast<size_t>(i)], before[static_cast<size_t>(i)]) << i;
  // The polar angle turns by 15 degrees after columns 0-2 and 15-17, by 22.5 after columns 3-14.
  std::vector<Float> angles;
  Float angle = 180.0;
  for (Int32 col = 0; col < 18; ++col) {
    angles.push_back(angle);
    angle -= col <= 2 || col >= 15 ? 15.0 : 22.5;
  }
  EXPECT_DOUBLE_EQ(angle, -180.0);
  const Float radii[] = {a, a * std::sqrt(3.0) / 2.0, a / 2.0, 0.0};
  for (Int32 r = 2; r < 6; ++r)
    for (Int32 col = 0; col < 18; ++col) {
      const size_t i = static_cast<size_t>(r * 18 + col);
      const Float rho = radii[r - 2];
      const Float t = angles[static_cast<size_t>(col)] * kDegree;
      EXPECT_NEAR(after[i].x, c.x + rho * std::cos(t), 1e-12) << r << " " << col;
      EXPECT_NEAR(after[i].y, c.y + rho * std::sin(t), 1e-12) << r << " " << col;
      EXPECT_EQ(after[i].z, before[i].z);
    }
  // Row 5 is the sphere's pole: every point on the centre's x and y.
  for (Int32 col = 0; col < 18; ++col) {
    EXPECT_EQ(after[static_cast<size_t>(90 + col)].x, c.x);
    EXPECT_EQ(after[static_cast<size_t>(90 + col)].y, c.y);
  }
}

// The rim loop lies at 0.9 toward the innermost surround ring and then sits the eyelid's thickness
// behind it; the two loops after the eyelid tops are shaped lie 0.8 from the rim toward the ring
// and a quarter of the way from the rim back toward that loop, as rows 0 and 1 before the rim.
TEST_F(HeadDetailStageTest, EyelidRimAndItsLoopsBecomeTheFirstSocketRows) {
  const Vector c = EyeCentre(params_);
  // Surround rings 2 and 3 (points 0..35), socket row 0 (36..53), socket rows 1..5 as points only.
  Rings mesh = EyeRings(c, {1.0, 0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}, false);
  for (Int32 k = 0; k < 18; ++k) mesh.polygons.emplace_back(18 + k, 18 + (k + 1) % 18, 36 + (k + 1) % 18, 36 + k);
  PolygonObjectPtr op = MakeMesh(mesh.points, mesh.polygons);
  HeadObject head(op.get(), params_);
  auto surround = Block(0, 2, 18);
  surround.insert(surround.begin(), 2, std::vector<Int32>(18, -1));  // rows 0 and 1 are not read
  SetGrid(head, 0, surround, 4, 18);
  SetGrid(head, 11, Block(36, 6, 18), 9, 18);
  const Int32 points = op->GetPointCount();

  ASSERT_TRUE(HeadDetailStageAccess::AddEyelidThickness(head));
  EXPECT_EQ(op->GetPointCount(), points + 18);
  ASSERT_EQ(head.regionGrids[11].rowCount, 7);
  EXPECT_EQ(Entry(head, 11, 1, 0), 36);
  for (Int32 col = 0; col < 18; ++col)
    EXPECT_EQ(op->GetPointR()[Entry(head, 11, 0, col)],
              op->GetPointR()[18 + col] + Vector(0.0, 0.0, params_.eye.cmT_DefEyelid));
  const Int32 rim = Entry(head, 11, 0, 0);

  ASSERT_TRUE(HeadDetailStageAccess::ShapeEyelidTops(head));
  EXPECT_EQ(op->GetPointCount(), points + 54);
  ASSERT_EQ(head.regionGrids[11].rowCount, 9);
  EXPECT_EQ(Entry(head, 11, 2, 0), rim);
  EXPECT_EQ(Entry(head, 11, 3, 0), 36);
  const Vector* p = op->GetPointR();
  for (Int32 col = 0; col < 18; ++col) {
    const Vector r = p[Entry(head, 11, 2, col)];
    const Vector loop = p[Entry(head, 11, 0, col)];
    EXPECT_NEAR((loop - (r + (p[18 + col] - r) * 0.8)).GetLength(), 0.0, 1e-9) << col;
    EXPECT_NEAR((p[Entry(head, 11, 1, col)] - (r + (loop - r) * 0.25)).GetLength(), 0.0, 1e-9) << col;
  }
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// A fold outside the rings or wider than a cut path fails before anything is touched; with the
// double eyelid off the stage does nothing at all.
TEST_F(HeadDetailStageTest, DoubleEyelidRefusesFoldsOutsideTheRingsAndDoesNothingWhenOff) {
  struct Case {
    Bool on;
    Int32 begin;
    Int32 end;
    Bool ok;
  };
  const Case cases[] = {
      {true, -1, 5, false}, {true, 5, 5, false},  {true, 6, 5, false},   {true, 0, 18, false},
      {true, 0, 10, false}, {true, 3, 40, false}, {false, -3, 99, true}, {false, 0, 8, true},
  };
  const Vector c = EyeCentre(params_);
  const Rings mesh = EyeRings(c, {1.0, 0.9, 0.8, 0.7}, true);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.on << " " << k.begin << " " << k.end);
    PolygonObjectPtr op = MakeMesh(mesh.points, mesh.polygons);
    params_.eye.cmDefDblEyelid = k.on;
    params_.eye.cmDefDblEyelidBegin = k.begin;
    params_.eye.cmdefDblEyelidEnd = k.end;
    HeadObject head(op.get(), params_);
    SetGrid(head, 0, Block(0, 4, 18), 4, 18);
    const MeshSnapshot before = TakeSnapshot(op.get());
    EXPECT_EQ(HeadDetailStageAccess::BuildDoubleEyelid(head), k.ok);
    EXPECT_EQ(head.regionGrids[13].rowCount, 0);
    EXPECT_EQ(TakeSnapshot(op.get()), before);
    EXPECT_EQ(head.regionGrids[0].rows[3].data[17], 71);
  }
  // The columns the fold may span.
  EXPECT_TRUE(DoubleEyelidRangeValid(0, 8));
  EXPECT_TRUE(DoubleEyelidRangeValid(8, 17));
  EXPECT_TRUE(DoubleEyelidRangeValid(16, 17));
  EXPECT_FALSE(DoubleEyelidRangeValid(7, 17));
}

// Rings 2 to 4 of the nostril are copies of ring 1 shrunk about its centroid and moved toward the
// centre point; the bottom ring's ten triangles about the centre become five quads.
TEST_F(HeadDetailStageTest, InnerNoseRingsShrinkTowardTheCentreAndTheBottomCloses) {
  struct Case {
    const char* name;
    Vector offset;  // of the centre point from ring 1's centroid
  };
  const Case cases[] = {{"centre below the ring", Vector(0.0, -0.2, 0.3)}, {"centre at the centroid", Vector(0.0)}};
  params_.lNose.cmL_DefInnerNose = 0.3;
  params_.lNose.cmInnerNoseBtmRatio = 0.4;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Ring j (0..4) is points 10 j .. 10 j + 9; the centre point is 50.
    std::vector<Vector> points;
    for (Int32 j = 0; j < 5; ++j)
      for (Int32 i = 0; i < 10; ++i) {
        const Float t = 36.0 * i * kDegree;
        points.emplace_back(0.1 * std::cos(t) + 0.02, 0.05 * std::sin(t) - 0.01, 0.01 * j);
      }
    Vector g(0.0);
    for (Int32 i = 0; i < 10; ++i) g += points[static_cast<size_t>(10 + i)];
    g = g / 10.0;
    points.push_back(g + k.offset);
    std::vector<CPolygon> fan;
    for (Int32 i = 0; i < 10; ++i) fan.emplace_back(40 + i, 40 + (i + 1) % 10, 50);
    PolygonObjectPtr op = MakeMesh(points, fan);
    HeadObject head(op.get(), params_);
    auto rows = Block(0, 5, 10);
    rows.emplace_back(10, 50);
    SetGrid(head, 7, rows, 6, 10);

    ASSERT_TRUE(HeadDetailStageAccess::BuildInnerNose(head));
    const Vector* p = op->GetPointR();
    const Float length = k.offset.GetLength();
    const Vector u = length > 0.0 ? k.offset / length : Vector(0.0);
    for (Int32 m = 1; m <= 3; ++m)
      for (Int32 i = 0; i < 10; ++i) {
        const Vector expected = g + u * (0.1 * m) + (p[10 + i] - g) * (1.0 - 0.2 * m);
        EXPECT_NEAR((p[10 * (m + 1) + i] - expected).GetLength(), 0.0, 1e-12) << m << " " << i;
      }
    // The deepest ring lies cmL_DefInnerNose from the centroid and has 0.4 of ring 1's size.
    EXPECT_NEAR((p[40] - (g + u * 0.3 + (p[10] - g) * 0.4)).GetLength(), 0.0, 1e-12);
    ASSERT_EQ(op->GetPolygonCount(), 5);
    for (const CPolygon& q : PolygonsOf(op.get())) {
      EXPECT_FALSE(q.IsTriangle());
      EXPECT_TRUE(q.a == 50 || q.b == 50 || q.c == 50 || q.d == 50);
    }
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

// Without the tip's reversal the septum's first point keeps its x and z (the septum curves only set
// its y); with it, the point first slides the reversal's length toward its neighbour. The row that
// stands below the septum is gone again afterwards.
TEST_F(HeadDetailStageTest, SeptumTipMovesOnlyWithItsReversal) {
  std::vector<Vector> points;
  for (Int32 r = 0; r < 8; ++r)
    for (Int32 c = 0; c < 10; ++c) points.emplace_back(0.05 * c, -0.04 * r + 0.003 * c, 0.02 * c * c - 0.01 * r);
  for (const Bool reverse : {false, true}) {
    SCOPED_TRACE(reverse);
    PolygonObjectPtr op = MakeMesh(points, {});
    params_.lNose.cmNoseSeptumTTipRv = reverse;
    params_.lNose.cmL_NoseSeptumTTipRv = 0.01;
    HeadObject head(op.get(), params_);
    SetGrid(head, 6, Block(0, 8, 10), 9, 12);
    ASSERT_TRUE(HeadDetailStageAccess::ShapeNoseSeptum(head));
    EXPECT_EQ(head.regionGrids[6].rowCount, 8);
    EXPECT_EQ(Entry(head, 6, 3, 0), 30);
    const Vector tip = op->GetPointR()[5];
    Vector expected = points[5];
    if (reverse) expected += (points[6] - points[5]) * (0.01 / (points[6] - points[5]).GetLength());
    EXPECT_NEAR(tip.x, expected.x, 1e-12);
    EXPECT_NEAR(tip.z, expected.z, 1e-12);
  }
}

// Each shaping stage that takes scratch memory, temporary curves or a temporary grid column: with
// the n-th allocation failing it answers false, gives every block back and keeps its curve slots;
// the nose wings' borrowed column then stays (the build ends anyway), and is gone after a success.
// A stage whose chains all fit the chain operations' stack scratch (the nose bridge) takes no host
// memory, so no failing allocation can stop it.
TEST_F(HeadDetailStageTest, ShapingStagesFailCleanlyWhenMemoryRunsOut) {
  const Vector c = EyeCentre(params_);
  const Rings eye = EyeRings(c, {0.9, 0.8, 0.7, 0.6}, false);
  std::vector<Vector> grid;
  for (Int32 r = 0; r < 9; ++r)
    for (Int32 col = 0; col < 10; ++col) grid.emplace_back(0.05 * col + 0.01 * r, -0.04 * r, 0.01 * col - 0.03 * r);

  struct Case {
    const char* name;
    Stage stage;
    std::vector<Vector> points;
    std::function<void(HeadObject&)> grids;
    std::function<void(const HeadObject&, Bool)> check;
  };
  auto brow = [&](HeadObject& h) {
    SetGrid(h, 0, Block(0, 4, 18), 4, 18);
    // M4 row 1 from its last column on, then M1 column 0, run clockwise about the eye.
    SetGrid(h, 4, {{-1}, {75, 74, 73, 72}, {-1}}, 3, 4);
    SetGrid(h, 1, {{-1}, {76}, {77}, {78}, {79}, {80}}, 9, 18);
  };
  std::vector<Vector> browPoints = eye.points;
  for (Int32 k = 0; k < 9; ++k) {
    const Float a = (200.0 - 25.0 * k) * kDegree;
    browPoints.push_back(c + Vector(1.2 * std::cos(a), 1.2 * std::sin(a), -0.1));
  }
  const Case cases[] = {
      {"eye surround", &HeadDetailStageAccess::SmoothEyeSurround, browPoints, brow, nullptr},
      {"socket curves", &HeadDetailStageAccess::ShapeSocketCurves, eye.points,
       [](HeadObject& h) { SetGrid(h, 0, Block(0, 4, 18), 4, 18); }, nullptr},
      {"temple", &HeadDetailStageAccess::ShapeTempleCurves, grid,
       [](HeadObject& h) { SetGrid(h, 2, Block(0, 4, 3), 4, 3); }, nullptr},
      {"nose bridge", &HeadDetailStageAccess::ShapeNoseBridge, grid,
       [](HeadObject& h) {
         // The cells left of the lower two rows stay unset: those points slide the other way.
         auto rows = Block(0, 5, 5);
         rows[3][0] = rows[4][0] = -1;
         SetGrid(h, 5, rows, 5, 5);
       },
       nullptr},
      {"nose wings", &HeadDetailStageAccess::ShapeNoseWings, grid,
       [](HeadObject& h) {
         SetGrid(h, 5, {{-1, -1, -1, -1}, {-1, -1, -1, 81}, {-1, -1, -1, 82}, {-1, -1, -1, 83}, {-1, -1, -1, 84}}, 5,
                 5);
         auto rows = Block(0, 8, 10);
         rows[3][2] = rows[5][0] = -1;  // the wing's grid has holes
         SetGrid(h, 6, rows, 9, 12);
       },
       [](const HeadObject& h, Bool ok) { EXPECT_EQ(h.regionGrids[6].rows[0].count, ok ? 10 : 11); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Int32 slots = CurveSlotsInUse();
    Int calls = 0;
    {
      PolygonObjectPtr op = MakeMesh(k.points, {});
      HeadObject head(op.get(), params_);
      k.grids(head);
      hostmem::ResetCounter();
      ASSERT_TRUE(k.stage(head));
      calls = hostmem::AllocationCalls();
      EXPECT_EQ(CheckMesh(op.get()), "");
      if (k.check) k.check(head, true);
    }
    EXPECT_EQ(CurveSlotsInUse(), slots);
    if (calls == 0) {
      PolygonObjectPtr op = MakeMesh(k.points, {});
      HeadObject head(op.get(), params_);
      k.grids(head);
      hostmem::FailAllocationAfter(1);
      const Bool ok = k.stage(head);
      hostmem::FailAllocationAfter(0);
      EXPECT_TRUE(ok);
      // Their chains are short enough for the stack; the others take memory.
      const std::string name = k.name;
      EXPECT_TRUE(name == "nose bridge" || name == "socket curves" || name == "temple" || name == "nose wings") << name;
    }
    for (Int n = 1; n <= calls; ++n) {
      SCOPED_TRACE(n);
      const Int live = hostmem::LiveCount();
      {
        PolygonObjectPtr op = MakeMesh(k.points, {});
        HeadObject head(op.get(), params_);
        k.grids(head);
        hostmem::FailAllocationAfter(n);
        const Bool ok = k.stage(head);
        hostmem::FailAllocationAfter(0);
        EXPECT_FALSE(ok);
        if (k.check) k.check(head, false);
      }
      EXPECT_EQ(hostmem::LiveCount(), live);
      EXPECT_EQ(CurveSlotsInUse(), slots);
    }
  }
}
// A stage whose chain or neighbour list meets an unset cell fails instead of indexing with -1:
// the temple's column copy, the philtrum's rows, the eyebrow, the nose bridge's chain, and the
// bottom face's neighbours on the head as stage 101 leaves it.
TEST_F(HeadDetailStageTest, StagesFailOnAnUnsetCellTheyRead) {
  std::vector<Vector> points;
  for (Int32 r = 0; r < 9; ++r)
    for (Int32 col = 0; col < 11; ++col) points.emplace_back(0.05 * col + 0.01 * r, -0.04 * r, 0.01 * col - 0.03 * r);
  struct Case {
    const char* name;
    Stage stage;
    std::function<void(HeadObject&)> grids;
  };
  auto withHole = [](std::vector<std::vector<Int32>> rows, size_t r, size_t c) {
    rows[r][c] = -1;
    return rows;
  };
  const Case cases[] = {
      {"temple", &HeadDetailStageAccess::ShapeTempleCurves,
       [&](HeadObject& h) { SetGrid(h, 2, withHole(Block(0, 4, 3), 2, 1), 4, 3); }},
      {"philtrum", &HeadDetailStageAccess::ShapePhiltrumCurves,
       [&](HeadObject& h) { SetGrid(h, 8, withHole(Block(0, 3, 5), 1, 3), 3, 5); }},
      {"eyebrow", &HeadDetailStageAccess::ShapeEyebrow,
       [&](HeadObject& h) {
         SetGrid(h, 4, Block(0, 3, 4), 3, 4);
         SetGrid(h, 1, withHole(Block(12, 6, 1), 4, 0), 9, 18);
       }},
      {"nose bridge", &HeadDetailStageAccess::ShapeNoseBridge,
       [&](HeadObject& h) { SetGrid(h, 5, withHole(Block(0, 5, 5), 3, 2), 5, 5); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PolygonObjectPtr op = MakeMesh(points, {});
    HeadObject head(op.get(), params_);
    k.grids(head);
    EXPECT_FALSE(k.stage(head));
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
  params_.buildStageLimit = 101;
  for (const Bool hole : {false, true}) {
    SCOPED_TRACE(hole);
    PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
    HeadObject head(op.get(), params_);
    ASSERT_TRUE(head.Build());
    if (hole) head.regionGrids[3].rows[4].data[9] = -1;
    EXPECT_EQ(HeadDetailStageAccess::ShapeBottomFace(head), !hole);
  }
}
// The lower neck front's two lines cannot be had: the stage fails before it cuts anything, and
// what was taken goes back with the builder.
TEST_F(HeadDetailStageTest, LowerNeckFrontFailsWithoutItsLines) {
  params_.buildStageLimit = 100;
  for (const Int n : {1, 2}) {
    SCOPED_TRACE(n);
    PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
    HeadObject head(op.get(), params_);
    ASSERT_TRUE(head.Build());
    const MeshSnapshot before = TakeSnapshot(op.get());
    hostmem::FailAllocationAfter(n);
    const Bool ok = HeadDetailStageAccess::CutLowerNeckFront(head);
    hostmem::FailAllocationAfter(0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TakeSnapshot(op.get()), before);
  }
}
}  // namespace
