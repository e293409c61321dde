// The head build's face loops, brow, eye and nose tip (stages 39 to 49): what each stage limit
// leaves (points, landmark slots, a sound mesh), the eye surround's offsets, the eye-opening rings
// on the clearance sphere, the eyelid contour, and parameters that make a path uncuttable.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "headBuildFixture.h"
#include "headObject.h"
#include "headPluginFixture.h"
#include "scalarMaps.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr Int32 kFirstStage = 39;
constexpr Int32 kLastStage = 49;  // the last stage of the group built so far
constexpr Float kDegree = std::numbers::pi / 180.0;

std::vector<Int32> Range(Int32 first, Int32 last) {
  std::vector<Int32> slots;
  for (Int32 s = first; s <= last; ++s) slots.push_back(s);
  return slots;
}

// The landmark slots each stage fills, and the points each adds (from its paths: one per cut
// inside an edge; stages 44 to 46 and 48 add none).
struct StageRecord {
  std::vector<Int32> slots;
  Int32 newPoints;
};
const std::map<Int32, StageRecord> kStages = {
    {39, {{53, 54, 57, 59, 60, 62, 64, 66, 67, 69}, 10}},
    {40, {{70, 71, 72, 73, 61}, 4}},
    {41, {{63, 65, 68}, 3}},
    {42, {{74, 75, 76, 77, 78, 80, 56, 81}, 7}},
    {43, {Range(82, 98), 3 + 5 + 3}},
    {44, {{}, 0}},
    {45, {{}, 0}},
    {46, {{}, 0}},
    {47, {Range(99, 130), 4 * 8}},
    {48, {{}, 0}},
    {49,
     {{131, 132, 133, 136, 139, 145, 148, 163, 166, 167, 168, 169, 172, 174, 175, 186, 187, 195, 196, 203, 205},
      1 + 2 + 3 + 5 + 1 + 2 + 2}},
};
// Slots that name the point of another slot: alias -> original.
const std::map<Int32, Int32> kAliases = {
    {61, 73}, {56, 80}, {83, 10},  {84, 30},  {85, 40}, {82, 11},  {86, 41},
    {94, 31}, {133, 2}, {169, 12}, {203, 22}, {139, 3}, {175, 13},
};

Vector EyeCentre(const HeadParamSet& p) {
  Vector c;
  p.EyeballCenter(&c);
  return c;
}
Float SphereRadius(const HeadParamSet& p) { return p.eye.cmR_DefEyeball + p.eye.cmL_DefEyelidClearance; }

// True when some polygon has a and b as neighbouring corners.
bool HasEdge(const PolygonObject* op, Int32 a, Int32 b) {
  for (const CPolygon& p : PolygonsOf(op)) {
    const Int32 n = p.IsTriangle() ? 3 : 4;
    for (Int32 k = 0; k < n; ++k) {
      const Int32 u = p[k], v = p[(k + 1) % n];
      if ((u == a && v == b) || (u == b && v == a)) return true;
    }
  }
  return false;
}

// A flat curve at y.
void SetFlat(SplineDataDC& curve, Float y) {
  const Vector knots[2] = {Vector(0, y, 0), Vector(1, y, 0)};
  ASSERT_TRUE(curve.SetFromPoints(2, knots, false));
}

class HeadBuildFeaturesTest : public LeakCheckedTest {
 protected:
  HeadParamSet defaults_{1};
};

TEST_F(HeadBuildFeaturesTest, EachStageLimitAddsItsPointsAndSlotsOnASoundMesh) {
  const Outcome before = BuildHead(kFirstStage - 1);
  ASSERT_TRUE(before.ok);
  // Nothing of the group yet: its slots and all later ones are unset (134 and 170 come earlier).
  for (Int32 slot = 53; slot < HeadObject::kLandmarkCount; ++slot) {
    if (slot != 134 && slot != 170) {
      EXPECT_EQ(before.At(slot), -1) << "slot " << slot;
    }
  }

  Int32 points = before.op->GetPointCount();
  for (Int32 limit = kFirstStage; limit <= kLastStage; ++limit) {
    SCOPED_TRACE(limit);
    const Outcome r = BuildHead(limit);
    ASSERT_TRUE(r.ok);
    points += kStages.at(limit).newPoints;
    EXPECT_EQ(r.op->GetPointCount(), points);
    EXPECT_EQ(CheckMesh(r.op.get()), "");

    std::set<Int32> held;
    for (const auto& [stage, record] : kStages) {
      for (Int32 slot : record.slots) {
        if (stage > limit) {
          EXPECT_EQ(r.At(slot), -1) << "slot " << slot << " of stage " << stage;
          continue;
        }
        ASSERT_GE(r.At(slot), 0) << "slot " << slot;
        EXPECT_LT(r.At(slot), points) << "slot " << slot;
        const auto alias = kAliases.find(slot);
        if (alias != kAliases.end()) {
          EXPECT_EQ(r.At(slot), r.At(alias->second)) << "slot " << slot;
        } else {
          EXPECT_TRUE(held.insert(r.At(slot)).second) << "slot " << slot << " repeats a point";
        }
      }
    }
  }
}

TEST_F(HeadBuildFeaturesTest, TheCheekBoneCopyStaysInPlaceUntilTheCheekPointsSlide) {
  const Outcome at43 = BuildHead(43);
  const Outcome at44 = BuildHead(44);
  ASSERT_TRUE(at43.ok && at44.ok);
  EXPECT_NE(at43.At(87), at43.At(43));
  EXPECT_EQ(at43.L(87), at43.L(43));
  EXPECT_EQ(at44.L(87), at43.L(87));
  // Both slid points now lie on the line through landmarks 33 and 50 in the side view (z, y).
  const Vector a = at44.L(33), b = at44.L(50);
  for (Int32 slot : {43, 59}) {
    SCOPED_TRACE(slot);
    const Vector p = at44.L(slot);
    EXPECT_NE(p, at43.L(slot));
    EXPECT_NEAR((b.z - a.z) * (p.y - a.y) - (b.y - a.y) * (p.z - a.z), 0.0, 1e-9);
  }
}

TEST_F(HeadBuildFeaturesTest, EyeSurroundOffsetsMoveTheirPointWithDepthTowardTheFace) {
  const Outcome base = BuildHead(45);
  ASSERT_TRUE(base.ok);
  Vector EyeParams::*const offsets[] = {
      &EyeParams::cmDefEyeArd1, &EyeParams::cmDefEyeArd2, &EyeParams::cmDefEyeArd3, &EyeParams::cmDefEyeArd4,
      &EyeParams::cmDefEyeArd5, &EyeParams::cmDefEyeArd6, &EyeParams::cmDefEyeArd7, &EyeParams::cmDefEyeArd8,
  };
  const Vector extra(0.01, 0.02, 0.03);
  for (Int32 k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const Outcome moved = BuildHead(45, [&](HeadParamSet& p) { p.eye.*offsets[k] += extra; });
    ASSERT_TRUE(moved.ok);
    const std::vector<Vector> a = PointsOf(base.op.get()), b = PointsOf(moved.op.get());
    ASSERT_EQ(a.size(), b.size());
    const size_t target = static_cast<size_t>(base.At(90 + k));
    for (size_t i = 0; i < a.size(); ++i) {
      const Vector d = b[i] - a[i];
      if (i != target) {
        EXPECT_EQ(d, Vector(0, 0, 0)) << "point " << i;
        continue;
      }
      EXPECT_NEAR(d.x, extra.x, 1e-12);
      EXPECT_NEAR(d.y, extra.y, 1e-12);
      EXPECT_NEAR(d.z, -extra.z, 1e-12);
    }
  }
}

TEST_F(HeadBuildFeaturesTest, TheEyeCentreIsJoinedToTheSurroundAndTheRingsCutAtTheSphereDepths) {
  const Outcome at46 = BuildHead(46);
  ASSERT_TRUE(at46.ok);
  for (Int32 slot : {21, 91, 92, 96, 97})
    EXPECT_TRUE(HasEdge(at46.op.get(), at46.At(98), at46.At(slot))) << "slot " << slot;

  const Outcome at47 = BuildHead(47);
  ASSERT_TRUE(at47.ok);
  const Vector c = EyeCentre(defaults_);
  const Float r = SphereRadius(defaults_);
  EXPECT_NEAR(at47.L(98).z, c.z + r, 1e-12);
  const Float depths[3] = {c.z, c.z + 0.5 * r, c.z + r * std::cos(30 * kDegree)};
  for (Int32 k = 0; k < 3; ++k)
    for (Int32 j = 0; j < 8; ++j) EXPECT_NEAR(at47.L(107 + 8 * k + j).z, depths[k], 1e-9) << k << " " << j;
  // Each ring point sits on the spoke from the eye centre through the ring outside it.
  for (Int32 j = 0; j < 8; ++j) {
    const Vector centre = at47.L(98), outer = at47.L(99 + j), inner = at47.L(107 + j);
    const Vector u = outer - centre, v = inner - centre;
    EXPECT_NEAR(Cross(u, v).GetLength(), 0.0, 1e-9) << j;
  }
}

TEST_F(HeadBuildFeaturesTest, TheOpeningRingsLieOnTheClearanceSphere) {
  const Outcome at47 = BuildHead(47);
  const Outcome at48 = BuildHead(48);
  ASSERT_TRUE(at47.ok && at48.ok);
  const Vector c = EyeCentre(defaults_);
  const Float r = SphereRadius(defaults_);
  for (Int32 k = 0; k < 3; ++k) {
    const Float s = r * std::sin((90 - 30 * k) * kDegree);
    for (Int32 j = 0; j < 8; ++j) {
      SCOPED_TRACE(testing::Message() << "ring " << k << " point " << j);
      const Vector p = at48.L(107 + 8 * k + j);
      EXPECT_NEAR((p - c).GetLength(), r, 1e-9);
      EXPECT_EQ(p.z, at47.L(107 + 8 * k + j).z);
    }
    EXPECT_NEAR(at48.L(107 + 8 * k).x, c.x - s, 1e-9);  // point 0 on the nose side
    EXPECT_NEAR(at48.L(107 + 8 * k).y, c.y, 1e-9);
    EXPECT_NEAR(at48.L(109 + 8 * k).x, c.x, 1e-9);  // point 2 above the centre
    EXPECT_NEAR(at48.L(109 + 8 * k).y, c.y + s, 1e-9);
  }
  EXPECT_EQ(at48.L(21).y, at48.L(99).y);
  // The opening places points only.
  EXPECT_EQ(PolygonsOf(at48.op.get()), PolygonsOf(at47.op.get()));
}

// The eye corners are moved just outside the clearance sphere's x range, so the sphere leaves their
// y alone, and the eyeball's centre height is put on the eye base line.
void CornersOutsideTheSphere(HeadParamSet& p) {
  const Float r = SphereRadius(p);
  p.eye.cmW_DefEyelid_1 = -r - 0.01;
  p.eye.cmW_DefEyelid_5 = r + 0.01;
  p.eye.cmH_Eyeball = 0;
}

TEST_F(HeadBuildFeaturesTest, EyelidContourReadsTheLidCurvesFromCornerToCorner) {
  // An upper lid falling from 0.2 to -0.4: below the eyeball's outline everywhere but at the corner.
  auto edit = [](HeadParamSet& p) {
    CornersOutsideTheSphere(p);
    const Vector falling[2] = {Vector(0, 0.2, 0), Vector(1, -0.4, 0)};
    ASSERT_TRUE(p.eye.cmDefUEyelidXYC_.SetFromPoints(2, falling, false));
  };
  const Outcome r = BuildHead(48, edit);
  ASSERT_TRUE(r.ok);
  HeadParamSet p(1);
  edit(p);
  const Float yBase = p.EyeBaseLineY();
  const EyeParams& e = p.eye;
  const Vector c = EyeCentre(p);
  EXPECT_EQ(r.L(99).x, c.x + e.cmW_DefEyelid_1);
  EXPECT_EQ(r.L(101).x, c.x + e.cmW_DefEyelid_3);
  EXPECT_EQ(r.L(99).y, yBase + e.cmDefUEyelidXYC_.EvalY(0.0));
  EXPECT_EQ(r.L(103).y, yBase + e.cmDefLEyelidXYC_.EvalY(1.0));
  EXPECT_EQ(r.L(21).y, r.L(99).y);
  // The upper lid's other points read the curve at their own share of the way between the corners.
  const Float x0 = r.L(99).x, x4 = r.L(103).x;
  for (Int32 slot : {100, 101, 102}) {
    const Float t = (r.L(slot).x - x0) / (x4 - x0);
    EXPECT_GT(t, 0.0);
    EXPECT_LT(t, 1.0);
    EXPECT_NEAR(r.L(slot).y, yBase + e.cmDefUEyelidXYC_.EvalY(t), 1e-12) << "slot " << slot;
  }
}

TEST_F(HeadBuildFeaturesTest, AnUpperLidAboveTheEyeballIsHeldToItsHalfChordExceptAtTheCorner) {
  auto edit = [](HeadParamSet& p) {
    CornersOutsideTheSphere(p);
    SetFlat(p.eye.cmDefUEyelidXYC_, 5.0);
  };
  const Outcome r = BuildHead(48, edit);
  ASSERT_TRUE(r.ok);
  const Float yBase = defaults_.EyeBaseLineY();
  const Vector c = EyeCentre(defaults_);
  for (Int32 slot : {100, 101, 102}) {
    const Vector p = r.L(slot);
    EXPECT_NEAR(p.y, yBase + HalfChord(defaults_.eye.cmR_DefEyeball, p.x - c.x), 1e-12) << "slot " << slot;
  }
  EXPECT_EQ(r.L(99).y, yBase + 5.0);
  EXPECT_EQ(r.L(21).y, yBase + 5.0);
}

// Equal corner widths leave no way between the corners to measure t along; every point then reads
// the curves at t = 0 instead of dividing by zero.
TEST_F(HeadBuildFeaturesTest, EqualCornerWidthsReadTheLidCurvesAtTheStart) {
  auto edit = [](HeadParamSet& p) {
    p.eye.cmH_Eyeball = 0;
    p.eye.cmW_DefEyelid_5 = p.eye.cmW_DefEyelid_1;
    const Vector falling[2] = {Vector(0, 0, 0), Vector(1, -0.5, 0)};
    ASSERT_TRUE(p.eye.cmDefUEyelidXYC_.SetFromPoints(2, falling, false));
  };
  const Outcome r = BuildHead(kLastStage, edit);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(CheckMesh(r.op.get()), "");
  const Float yBase = defaults_.EyeBaseLineY();
  for (Int32 slot : {100, 101, 102}) EXPECT_EQ(r.L(slot).y, yBase) << "slot " << slot;
}

TEST_F(HeadBuildFeaturesTest, ACutOnAnEdgeEndFailsTheBuildWithoutRecordingItsPath) {
  struct Row {
    const char* name;
    std::function<void(HeadParamSet&)> edit;
    Int32 stage;
    std::vector<Int32> unsetSlots;
  };
  const Row rows[] = {
      // The first cut of the mouth corner's loop falls on the mouth corner itself.
      {"zero lips-to-crotch length",
       [](HeadParamSet& p) { p.mouth.cmL_DefLipsOuToCrotch = 0; },
       42,
       {74, 75, 76, 77, 78, 80, 56, 81}},
      // The cut of the septum's side falls on the nose tip line's middle point.
      {"zero septum width", [](HeadParamSet& p) { p.lNose.cmW_DefNoseSeptumBtm = 0; }, 49, {148, 131, 167}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(BuildHead(row.stage - 1, row.edit).ok);
    for (Int32 limit : {row.stage, HeadParamSet::kAllStages}) {
      const Outcome r = BuildHead(limit, row.edit);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(CheckMesh(r.op.get()), "");
      for (Int32 slot : row.unsetSlots) EXPECT_EQ(r.At(slot), -1) << "slot " << slot;
    }
  }
}

class HeadFeaturesPlugin : public HeadPlugin {};

TEST_F(HeadFeaturesPlugin, AnUncuttableFeaturePathGivesNoObject) {
  constexpr Int32 kLipsToCrotch = 1283;  // cmL_DefLipsOuToCrotch
  bc()->SetFloat(kLipsToCrotch, 0.0);
  EXPECT_EQ(generateOnce(), nullptr);
}
}  // namespace
