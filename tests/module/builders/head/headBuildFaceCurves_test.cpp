// The back of the head, the aligned jaw rows and the curve stages of the face, side face and
// bottom face: what each stage promises, checked against a build stopped right before it. Flat
// curves show the straight maps and the offsets that move nothing; constant curves show each
// call's axis and sign.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "headBuildFixture.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"

namespace {
constexpr Float kTolerance = 1e-9;

using Edit = std::function<void(HeadParamSet&)>;

void Flat(SplineDataDC& curve) { curve = SplineDataDC(); }
template <size_t N>
void Flat(SplineDataDC (&curves)[N]) {
  for (SplineDataDC& c : curves) Flat(c);
}
// A curve at height y everywhere.
void Constant(SplineDataDC& curve, Float y) {
  const Vector knots[2] = {Vector(0.0, y, 0.0), Vector(1.0, y, 0.0)};
  ASSERT_TRUE(curve.SetFromPoints(2, knots, false));
}

// Every radius factor 1 and the back-of-head curves flat.
void NeutralBackOfHead(HeadParamSet& p) {
  for (Float& u : p.head.cmHeadRadiusU) u = 1.0;
  for (Float& v : p.head.cmHeadRadiusV) v = 1.0;
  Flat(p.head.cmDefSHVAXC_);
}

// Every row curve of stages 84 to 87 flat.
void FlatRowCurves(HeadParamSet& p) {
  Flat(p.uJaw.cmDefFaceVUprYXC_);
  Flat(p.uJaw.cmDefFaceVUprYZC_);
  Flat(p.lJaw.cmDefFaceVLPC_);
  Flat(p.lJaw.cmDefFaceVLZC_);
  Flat(p.sideFace.cmDefSideFaceVYZC_);
  Flat(p.sideFace.cmDefSideFaceVYXC_);
  Flat(p.btmFace.cmDefBtmFaceVXZC_);
  Flat(p.btmFace.cmDefBtmFaceVXYC_);
}

// Every column curve of stages 82 and 83 flat.
void FlatColumnCurves(HeadParamSet& p) {
  Flat(p.uJaw.cmDefFaceUXYC_);
  Flat(p.uJaw.cmDefFaceUXZC_);
  Flat(p.lJaw.cmDefFaceUXYC_);
  Flat(p.lJaw.cmDefFaceUXZC_);
  Flat(p.lJaw.cmDefFaceULXC_);
  Flat(p.lJaw.cmDefFaceULZC_);
  Flat(p.sideFace.cmDefSideFaceUZYC_);
  Flat(p.sideFace.cmDefSideFaceUZXC_);
  Flat(p.btmFace.cmDefBtmFaceUZYC_);
  Flat(p.btmFace.cmDefBtmFaceUZXC_);
}

Edit Both(Edit a, Edit b) {
  return [a, b](HeadParamSet& p) {
    a(p);
    b(p);
  };
}

void ExpectSamePoints(const Outcome& a, const Outcome& b) {
  ASSERT_EQ(a.op->GetPointCount(), b.op->GetPointCount());
  for (Int32 i = 0; i < a.op->GetPointCount(); ++i) {
    EXPECT_EQ(a.P(i).x, b.P(i).x) << i;
    EXPECT_EQ(a.P(i).y, b.P(i).y) << i;
    EXPECT_EQ(a.P(i).z, b.P(i).z) << i;
  }
}

Float Axis(const Vector& v, Int32 axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Coordinate `to` of every point of the chain lies on the straight map between the chain's ends,
// parameterised by coordinate `from`, or by the arc length of the chain as it lay before (when
// from is -1).
void ExpectStraight(const std::vector<Vector>& chain, Int32 from, Int32 to, const std::vector<Vector>& before = {}) {
  const Vector& a = chain.front();
  const Vector& b = chain.back();
  std::vector<Float> t(chain.size(), 0.0);
  if (from >= 0) {
    for (size_t i = 0; i < chain.size(); ++i)
      t[i] = (Axis(chain[i], from) - Axis(a, from)) / (Axis(b, from) - Axis(a, from));
  } else {
    Float total = 0.0;
    for (size_t i = 1; i < chain.size(); ++i) t[i] = total += (before[i] - before[i - 1]).GetLength();
    for (Float& v : t) v /= total;
  }
  for (size_t i = 0; i < chain.size(); ++i)
    EXPECT_NEAR(Axis(chain[i], to), Axis(a, to) + t[i] * (Axis(b, to) - Axis(a, to)), 1e-6) << i;
}

std::vector<Vector> Points(const Outcome& o, const std::vector<std::array<Int32, 3>>& cells) {
  std::vector<Vector> v;
  for (const auto& c : cells) v.push_back(o.M(c[0], c[1], c[2]));
  return v;
}
std::vector<std::array<Int32, 3>> RowCells(Int32 g, Int32 r, Int32 from, Int32 to) {
  std::vector<std::array<Int32, 3>> cells;
  for (Int32 c = from;; c += to < from ? -1 : 1) {
    cells.push_back({g, r, c});
    if (c == to) break;
  }
  return cells;
}
std::vector<std::array<Int32, 3>> ColumnCells(Int32 g, Int32 from, Int32 to, Int32 c) {
  std::vector<std::array<Int32, 3>> cells;
  for (Int32 r = from;; r += to < from ? -1 : 1) {
    cells.push_back({g, r, c});
    if (r == to) break;
  }
  return cells;
}

class HeadBuildFaceCurvesTest : public LeakCheckedTest {};

TEST_F(HeadBuildFaceCurvesTest, TheBackOfTheHeadWithUnitRadiiAndFlatCurvesStaysAsItWas) {
  const Outcome before = BuildHead(79, NeutralBackOfHead);
  const Outcome after = BuildHead(80, NeutralBackOfHead);
  ASSERT_TRUE(before.ok && after.ok);
  ExpectSamePoints(before, after);
}

TEST_F(HeadBuildFaceCurvesTest, TheBackOfTheHeadScalesEachRowAboutItsColumnSevenAndSparesThePole) {
  auto radii = [](HeadParamSet& p) {
    NeutralBackOfHead(p);
    for (Int32 c = 0; c < 18; ++c) p.head.cmHeadRadiusU[c] = 1.0 + 0.01 * c;
    for (Int32 r = 0; r < 8; ++r) p.head.cmHeadRadiusV[r] = 1.0 - 0.02 * r;
  };
  const Outcome before = BuildHead(79, radii);
  const Outcome after = BuildHead(80, radii);
  ASSERT_TRUE(before.ok && after.ok);
  for (Int32 r = 0; r < 8; ++r) {
    const Float cx = before.M(1, r, 7).x;
    for (Int32 c = 0; c < 18; ++c) {
      SCOPED_TRACE(testing::Message() << r << ", " << c);
      const Float s = (1.0 + 0.01 * c) * (1.0 - 0.02 * r);
      const Vector p = before.M(1, r, c);
      EXPECT_NEAR(after.M(1, r, c).x, cx + (p.x - cx) * s, kTolerance);
      EXPECT_NEAR(after.M(1, r, c).y, p.y * s, kTolerance);
      EXPECT_NEAR(after.M(1, r, c).z, p.z * s, kTolerance);
    }
    EXPECT_EQ(after.M(1, r, 7).x, cx);
  }
  EXPECT_EQ(after.M(1, 8, 0).x, before.M(1, 8, 0).x);
  EXPECT_EQ(after.M(1, 8, 0).y, before.M(1, 8, 0).y);
  EXPECT_EQ(after.M(1, 8, 0).z, before.M(1, 8, 0).z);
  EXPECT_EQ(CheckMesh(after.op.get()), "");
}

TEST_F(HeadBuildFaceCurvesTest, OnlyRowsFourToSevenOfTheBackOfTheHeadTakeTheirCurves) {
  auto offsets = [](HeadParamSet& p) {
    NeutralBackOfHead(p);
    for (SplineDataDC& c : p.head.cmDefSHVAXC_) Constant(c, 0.25);
  };
  const Outcome before = BuildHead(79, offsets);
  const Outcome after = BuildHead(80, offsets);
  ASSERT_TRUE(before.ok && after.ok);
  for (Int32 r = 0; r < 9; ++r)
    for (Int32 c = 0; c < 18; ++c) {
      SCOPED_TRACE(testing::Message() << r << ", " << c);
      const Float shift = r >= 4 && r <= 7 ? 0.25 : 0.0;
      EXPECT_NEAR(after.M(1, r, c).x, before.M(1, r, c).x + shift, 1e-6);
      EXPECT_EQ(after.M(1, r, c).y, before.M(1, r, c).y);
    }
}

TEST_F(HeadBuildFaceCurvesTest, TheJawRowsAlignAndTheLowerFaceColumnMovesToItsEdgesMiddle) {
  const Outcome before = BuildHead(80);
  const Outcome after = BuildHead(81);
  ASSERT_TRUE(before.ok && after.ok);
  // Row 0's points of these columns are also column 2 of the lower face's rows 6 to 9: row 1
  // copies them before they move.
  for (Int32 c = 7; c <= 10; ++c) {
    EXPECT_EQ(after.Cell(3, 0, c), after.Cell(10, c - 1, 2));
    EXPECT_EQ(after.M(3, 1, c).x, before.M(3, 0, c).x) << c;
    EXPECT_EQ(after.M(3, 1, c).z, before.M(3, 0, c).z) << c;
    EXPECT_EQ(after.M(3, 1, c).y, before.M(3, 1, c).y) << c;
  }
  for (Int32 r = 6; r <= 9; ++r) {
    const Vector middle = (before.M(10, r, 2) + before.M(10, r, 1)) * 0.5;
    EXPECT_NEAR(after.M(10, r, 2).x, middle.x, kTolerance) << r;
    EXPECT_NEAR(after.M(10, r, 2).y, middle.y, kTolerance) << r;
    EXPECT_NEAR(after.M(10, r, 2).z, middle.z, kTolerance) << r;
  }
}

TEST_F(HeadBuildFaceCurvesTest, FlatRowCurvesMoveNothingThroughTheSlidesAndOffsets) {
  const Outcome before = BuildHead(83, FlatRowCurves);
  const Outcome after = BuildHead(87, FlatRowCurves);
  ASSERT_TRUE(before.ok && after.ok);
  ExpectSamePoints(before, after);
}

TEST_F(HeadBuildFaceCurvesTest, FlatColumnCurvesLayTheShapedCoordinatesOnTheStraightMaps) {
  const Outcome aligned = BuildHead(81, FlatColumnCurves);
  const Outcome face = BuildHead(82, FlatColumnCurves);
  ASSERT_TRUE(aligned.ok && face.ok);
  // U3: height by x along the edges, depth by x; U12: depth by its arc length before the stage
  // (no other row moves its points).
  const auto u3 = Points(face, {{5, 3, 2}, {10, 0, 3}, {3, 0, 1}, {3, 1, 1}, {3, 2, 1}});
  ExpectStraight(u3, 0, 2);
  auto u12 = RowCells(10, 9, 0, 2);
  u12.push_back({3, 1, 10});
  u12.push_back({3, 2, 10});
  ExpectStraight(Points(face, u12), -1, 2, Points(aligned, u12));
  // U4's depth runs over its last nine points only.
  auto u4 = RowCells(10, 1, 2, 8);
  u4.push_back({3, 1, 2});
  u4.push_back({3, 2, 2});
  ExpectStraight(Points(face, u4), 0, 2);

  const Outcome side = BuildHead(83, FlatColumnCurves);
  ASSERT_TRUE(side.ok);
  // Column 7 sets height and width by depth; column 10 its height.
  ExpectStraight(Points(side, ColumnCells(3, 2, 6, 7)), 2, 1);
  ExpectStraight(Points(side, ColumnCells(3, 2, 6, 7)), 2, 0);
  ExpectStraight(Points(side, ColumnCells(3, 2, 6, 10)), 2, 1);
  EXPECT_EQ(CheckMesh(side.op.get()), "");
}

// One curve at a constant height, every other row curve flat: the stage moves its chain's points
// along one axis by that height, with the call's sign.
struct OffsetCase {
  const char* name;
  Int32 stage;
  std::function<void(HeadParamSet&)> curve;
  std::vector<std::array<Int32, 3>> chain;
  Int32 axis;
  Float shift;
};

TEST_F(HeadBuildFaceCurvesTest, EachRowOffsetMovesItsChainAlongItsAxisWithItsSign) {
  const OffsetCase cases[] = {
      {"upper face V1 depth, negated",
       84,
       [](HeadParamSet& p) { Constant(p.uJaw.cmDefFaceVUprYZC_[0], 0.1); },
       {{10, 0, 4}, {10, 0, 3}, {10, 0, 2}, {10, 0, 1}},
       2,
       -0.1},
      {"lower face V2 depth by arc, negated", 85, [](HeadParamSet& p) { Constant(p.lJaw.cmDefFaceVLZC_[0], 0.1); },
       ColumnCells(10, 9, 3, 1), 2, -0.1},
      {"side face V7 width", 86, [](HeadParamSet& p) { Constant(p.sideFace.cmDefSideFaceVYXC_[1], 0.1); },
       RowCells(3, 4, 0, 7), 0, 0.1},
      {"bottom face V9 height", 87, [](HeadParamSet& p) { Constant(p.btmFace.cmDefBtmFaceVXYC_[3], 0.1); },
       RowCells(3, 6, 10, 7), 1, 0.1},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Edit edit = Both(FlatRowCurves, c.curve);
    const Outcome before = BuildHead(c.stage - 1, edit);
    const Outcome after = BuildHead(c.stage, edit);
    ASSERT_TRUE(before.ok && after.ok);
    for (const auto& cell : c.chain) {
      const Vector a = before.M(cell[0], cell[1], cell[2]);
      const Vector b = after.M(cell[0], cell[1], cell[2]);
      for (Int32 axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(Axis(b, axis), Axis(a, axis) + (axis == c.axis ? c.shift : 0.0), 1e-6)
            << cell[0] << " " << cell[1] << " " << cell[2] << " axis " << axis;
    }
  }
}

}  // namespace
