#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "headBuildFixture.h"
#include "headObject.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
constexpr Int32 kLastStage = 112;  // the last stage

// The landmark slots each stage fills (stage 2 stands for InitLandmarks, which runs after it).
const std::map<Int32, std::vector<Int32>> kSlotsByStage = {
    {2, {0, 3, 9, 30, 33, 39, 40, 43, 49}},
    {3, {1, 31, 41}},
    {4, {5, 35}},
    {5, {8, 38}},
    {6, {10, 11, 13, 15, 18}},
    {7, {2, 12}},
    {8, {21}},
    {9, {4, 14}},
    {10, {6, 16}},
    {11, {7, 17}},
    {21, {34}},
    {22, {22, 23}},
    {23, {134, 170}},
    {26, {50}},
    {29, {52, 51}},
};

std::set<Int32> SlotsSetAt(Int32 limit) {
  std::set<Int32> slots;
  for (const auto& [stage, list] : kSlotsByStage)
    if (stage <= limit) slots.insert(list.begin(), list.end());
  if (limit >= 11) slots.erase(18);  // its point is deleted
  return slots;
}

// Edges a -> b used by one polygon whose far side is split by a point m: b -> m and m -> a belong
// to other polygons, and none of the three edges is paired. Each such triple counts once.
int TJunctionCount(const PolygonObject* op) {
  std::set<std::pair<Int32, Int32>> edges;
  for (const CPolygon& p : PolygonsOf(op)) {
    const Int32 n = p.IsTriangle() ? 3 : 4;
    for (Int32 k = 0; k < n; ++k) edges.insert({p[k], p[(k + 1) % n]});
  }
  auto single = [&edges](Int32 a, Int32 b) { return edges.count({a, b}) && !edges.count({b, a}); };
  std::set<std::set<Int32>> junctions;
  for (const auto& [a, b] : edges) {
    if (!single(a, b)) continue;
    for (auto e = edges.lower_bound({b, INT32_MIN}); e != edges.end() && e->first == b; ++e)
      if (single(b, e->second) && single(e->second, a)) junctions.insert({a, b, e->second});
  }
  return static_cast<int>(junctions.size());
}

class HeadBuildTest : public LeakCheckedTest {
 protected:
  HeadParamSet defaults_{1};
};

TEST_F(HeadBuildTest, EveryStageLimitBuildsTheMeshAsFarAsItGoes) {
  struct Row {
    Int32 limit;
    Int32 points;
    Int32 polygons;
    Int32 ngons;
    int tJunctions;
  };
  // Stage 3 adds three points, 4 and 5 two each, 6 five, 7 two, 8 one, 9 to 11 two each; stage 11
  // deletes one. The splits add one polygon each, stage 5 its closing quad, stage 6 the pentagon's
  // triangle; the deletion in stage 11 folds the melted pentagon back into a quad. The mouth line
  // leaves a T-junction that stage 5 closes, the nose side line one that stage 11 removes, the
  // nose tip line one that stage 8 closes.
  // Stages 12 to 20 only move points. The side head's paths add one point for each cut inside an
  // edge: stage 21 one, 22 and 23 two each, 26 one, 29 two; their splits add a polygon each, and
  // the second split of stage 22 a pentagon's triangle. Melting two triangles into a quad removes
  // one polygon (24, 25 twice, 27 twice, 28, 30, 31); stage 27's quad and triangle make a
  // pentagon, which the join of stage 31 replaces by a quad and a triangle. The side paths end on
  // corners or on edges of the middle plane, so they leave no T-junction.
  const Row rows[] = {
      {-1, 0, 0, 0, 0},   {0, 37, 36, 0, 0},  {1, 37, 36, 0, 0},  {2, 37, 36, 0, 0},  {3, 40, 38, 0, 0},
      {4, 42, 39, 0, 1},  {5, 44, 41, 0, 0},  {6, 49, 46, 1, 1},  {7, 51, 47, 1, 2},  {8, 52, 49, 1, 1},
      {9, 54, 51, 1, 1},  {10, 56, 53, 1, 1}, {11, 57, 54, 1, 0}, {12, 57, 54, 1, 0}, {13, 57, 54, 1, 0},
      {14, 57, 54, 1, 0}, {15, 57, 54, 1, 0}, {16, 57, 54, 1, 0}, {17, 57, 54, 1, 0}, {18, 57, 54, 1, 0},
      {19, 57, 54, 1, 0}, {20, 57, 54, 1, 0}, {21, 58, 56, 1, 0}, {22, 60, 60, 2, 0}, {23, 62, 61, 2, 0},
      {24, 62, 60, 2, 0}, {25, 62, 58, 2, 0}, {26, 63, 60, 2, 0}, {27, 63, 58, 3, 0}, {28, 63, 57, 3, 0},
      {29, 65, 59, 3, 0}, {30, 65, 58, 3, 0}, {31, 65, 57, 2, 0}, {32, 65, 57, 2, 0}, {33, 65, 57, 2, 0},
      {34, 65, 57, 2, 0}, {35, 65, 57, 2, 0}, {36, 65, 57, 2, 0}, {37, 65, 57, 2, 0}, {38, 65, 57, 2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.limit);
    const Outcome r = BuildHead(row.limit);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.op->updates, 1);
    EXPECT_GT(r.op->GetDirty(DIRTYFLAGS::DATA), r.dirtyBefore);
    EXPECT_EQ(r.op->GetPointCount(), row.points);
    EXPECT_EQ(r.op->GetPolygonCount(), row.polygons);
    EXPECT_EQ(r.op->GetNgonCount(), row.ngons);
    EXPECT_EQ(CheckMesh(r.op.get()), "");
    EXPECT_EQ(TJunctionCount(r.op.get()), row.tJunctions);

    const std::set<Int32> expected = SlotsSetAt(row.limit);
    std::set<Int32> pointsHeld;
    for (Int32 slot = 0; slot < HeadObject::kLandmarkCount; ++slot) {
      if (!expected.count(slot)) {
        EXPECT_EQ(r.At(slot), -1) << "slot " << slot;
        continue;
      }
      EXPECT_GE(r.At(slot), 0) << "slot " << slot;
      EXPECT_LT(r.At(slot), r.op->GetPointCount()) << "slot " << slot;
      EXPECT_TRUE(pointsHeld.insert(r.At(slot)).second) << "slot " << slot << " repeats a point";
    }
  }
}

TEST_F(HeadBuildTest, LandmarksAreUnsetUntilTheBaseGridExists) {
  RecordingObject* op = HOST_NEW(RecordingObject);
  ASSERT_NE(op, nullptr);
  {
    HeadObject head(op, defaults_);
    for (Int32 slot : head.landmarks) EXPECT_EQ(slot, -1);
    EXPECT_EQ(head.skullRadii, Vector(0, 0, 0));
    EXPECT_EQ(head.baseRings.ringCount, 0);
    EXPECT_EQ(head.baseRings.endPole, -1);
    EXPECT_EQ(head.paramSet.buildStageLimit, HeadParamSet::kAllStages);
  }
  EXPECT_EQ(op->GetPointCount(), 0);  // the wrapper leaves the object alone
  HostDelete(op);
}

TEST_F(HeadBuildTest, StageZeroLaysTheBaseGridOnTheSuperellipsoid) {
  const Outcome r = BuildHead(0);
  ASSERT_TRUE(r.ok);
  const GeneralParams& g = defaults_.general;
  const Float rx = g.cmDefTempleRto * g.cmDefXSize / std::sin(g.cmDefSubAngle1 + g.cmDefSubAngle2);
  const Float quarter = (g.cmDefYSize - g.cmH_DefLJawBtmC) / 4;
  EXPECT_NEAR(r.skullRadii.x, rx, 1e-12);
  EXPECT_DOUBLE_EQ(r.skullRadii.y, quarter * (g.cmDefBhBtmQrtRto + 3));
  EXPECT_EQ(r.skullRadii.z, g.cmDefZSize);
  EXPECT_EQ(r.baseRings.firstRingPoint, 0);
  EXPECT_EQ(r.baseRings.ringCount, 3);
  EXPECT_EQ(r.baseRings.pointsPerRing, 12);
  EXPECT_TRUE(r.baseRings.closed);
  EXPECT_EQ(r.baseRings.startPole, -1);
  EXPECT_EQ(r.baseRings.endPole, 36);

  EXPECT_EQ(r.P(36), Vector(r.skullRadii.x, 0, 0));
  // Point 0 of each ring faces forward at its ring's latitude; ring 0 is the middle plane.
  const Float latitude[3] = {0, g.cmDefSubAngle1, g.cmDefSubAngle1 + g.cmDefSubAngle2};
  for (Int32 ring = 0; ring < 3; ++ring) {
    SCOPED_TRACE(ring);
    const Vector front = r.P(12 * ring);
    EXPECT_NEAR(front.x, std::sin(latitude[ring]) * r.skullRadii.x, 1e-9);
    EXPECT_NEAR(front.y, 0, 1e-12);
    EXPECT_NEAR(front.z, -std::cos(latitude[ring]) * r.skullRadii.z, 1e-9);
  }
  for (Int32 j = 0; j < 12; ++j) EXPECT_NEAR(r.P(j).x, 0, 1e-12);
  // Quads ring to ring, then the fan to the pole.
  EXPECT_EQ(r.op->GetPolygonR()[0], CPolygon(0, 12, 13, 1));
  EXPECT_EQ(r.op->GetPolygonR()[24], CPolygon(24, 36, 25, 25));
}

TEST_F(HeadBuildTest, StageOneSetsThePoleToTheHalfWidthAlone) {
  const Outcome before = BuildHead(0);
  const Outcome r = BuildHead(1);
  ASSERT_TRUE(before.ok && r.ok);
  for (Int32 i = 0; i < 36; ++i) EXPECT_EQ(r.P(i), before.P(i)) << i;
  EXPECT_EQ(r.P(36), Vector(defaults_.general.cmDefXSize, 0, 0));
}

TEST_F(HeadBuildTest, StageTwoPullsTheChinProfileDownBelowEachRingsFront) {
  const Outcome before = BuildHead(1);
  const Outcome r = BuildHead(2);
  ASSERT_TRUE(before.ok && r.ok);
  const GeneralParams& g = defaults_.general;
  const Float d = 2 * g.cmDefYSize - g.cmH_DefLJawBtmC - r.skullRadii.y;
  const Float e = d - (d - defaults_.eye.cmL_DefBrowBtmToEyeBL) / 2;
  const std::map<Int32, Float> movedY = {
      {1, -e - g.cmH_DefHCCt},
      {2, -d - g.cmH_DefLJawBtmC},
      {13, -e - g.cmH_DefHCCt - g.cmH_DefLJawBtmOu},
      {14, -d - g.cmH_DefLJawBtmOu},
  };
  for (Int32 i = 0; i < 37; ++i) {
    SCOPED_TRACE(i);
    const auto moved = movedY.find(i);
    if (moved == movedY.end()) {
      EXPECT_EQ(r.P(i), before.P(i));
      continue;
    }
    EXPECT_EQ(r.P(i).x, before.P(i).x);
    EXPECT_DOUBLE_EQ(r.P(i).y, moved->second);
    EXPECT_EQ(r.P(i).z, r.P(i < 12 ? 0 : 12).z);
  }
  const std::map<Int32, Int32> grid = {{0, 0},   {3, 1},   {9, 2},   {30, 12}, {33, 13},
                                       {39, 14}, {40, 24}, {43, 25}, {49, 26}};
  for (const auto& [slot, point] : grid) EXPECT_EQ(r.At(slot), point) << slot;
}

TEST_F(HeadBuildTest, StageThreeCutsTheEyeLineAndClosesTheFanTriangle) {
  const Outcome r = BuildHead(3);
  ASSERT_TRUE(r.ok);
  const Float drop = defaults_.eye.cmL_DefBrowBtmToEyeBL;
  const Int32 slots[3] = {1, 31, 41};
  for (Int32 ring = 0; ring < 3; ++ring) {
    SCOPED_TRACE(ring);
    EXPECT_EQ(r.At(slots[ring]), 37 + ring);
    EXPECT_DOUBLE_EQ(r.L(slots[ring]).y, r.P(12 * ring).y - drop);
  }
  EXPECT_EQ(r.op->GetPolygonR()[24], CPolygon(24, 36, 25, 39));
}

TEST_F(HeadBuildTest, StageFiveClosesTheMouthAndChinEndsWithAZeroAreaQuad) {
  const Outcome r = BuildHead(5);
  ASSERT_TRUE(r.ok);
  EXPECT_DOUBLE_EQ(r.L(5).y, r.L(3).y - defaults_.uJaw.cmL_DefNoseBtmToMouthC);
  EXPECT_DOUBLE_EQ(r.L(35).y, r.L(33).y - defaults_.uJaw.cmL_DefNoseBtmToMouthC);
  EXPECT_DOUBLE_EQ(r.L(8).y, r.L(9).y + defaults_.lJaw.cmT_DefChin);
  EXPECT_DOUBLE_EQ(r.L(38).y, r.L(39).y + defaults_.lJaw.cmT_DefChin);
  const Int32 closing = FindPolygon(r.op.get(), {r.At(33), r.At(39), r.At(38), r.At(35)});
  EXPECT_EQ(closing, r.op->GetPolygonCount() - 1);
  // All four corners on the edge from point 1.1 to point 1.2: the same x and z.
  for (Int32 slot : {39, 38, 35}) {
    EXPECT_EQ(r.L(slot).x, r.L(33).x);
    EXPECT_NEAR(r.L(slot).z, r.L(33).z, 1e-12);
  }
}

TEST_F(HeadBuildTest, StagesSixAndSevenPlaceTheNoseSideLineByWidth) {
  const Outcome six = BuildHead(6);
  ASSERT_TRUE(six.ok);
  const Float wing = defaults_.lNoseW.cmW_DefNoseWingY5Z6;
  const std::map<Int32, Float> x = {{10, defaults_.general.cmW_DefBrowBtmIn},
                                    {11, defaults_.uNose.cmW_DefNoseBridgeTop},
                                    {13, wing},
                                    {15, wing},
                                    {18, wing}};
  for (const auto& [slot, value] : x) EXPECT_EQ(six.L(slot).x, value) << slot;
  // The quad (0.0, 0.11, 1.11, 1.0) took the brow-level point as its fifth corner.
  ASSERT_EQ(six.op->GetNgonCount(), 1);
  EXPECT_TRUE(SameCycle(NgonOutline(six.op.get(), 0), {0, 11, 23, 12, six.At(10)}));

  const Outcome seven = BuildHead(7);
  ASSERT_TRUE(seven.ok);
  EXPECT_EQ(seven.L(2).x, 0.0);
  EXPECT_DOUBLE_EQ(seven.L(2).y, seven.L(3).y + defaults_.lNose.cmH_DefNoseTip);
  EXPECT_EQ(seven.L(12).x, defaults_.lNose.cmW_DefNoseTip);
  // It slid along the tip line: from L2 through the cut on the side line at the tip's height.
  const Vector a = seven.L(13), b = seven.L(11);
  const Vector onSide = a + (b - a) * (defaults_.lNose.cmH_DefNoseTip / (b.y - a.y));
  const Vector along = Cross(seven.L(12) - seven.L(2), onSide - seven.L(2));
  EXPECT_NEAR(along.GetLength(), 0, 1e-9);
}

TEST_F(HeadBuildTest, StagesEightToTenEndTheirLinesOnExistingPoints) {
  const Outcome eight = BuildHead(8);
  ASSERT_TRUE(eight.ok);
  EXPECT_DOUBLE_EQ(eight.L(21).x, defaults_.uNose.cmW_DefNoseBridgeBtm);
  EXPECT_GE(FindPolygon(eight.op.get(), {eight.At(11), eight.At(21), eight.At(13), eight.At(12)}), 0);

  const Outcome ten = BuildHead(10);
  ASSERT_TRUE(ten.ok);
  const Float upper = defaults_.mouth.cmTH_DefUprLip, lower = defaults_.mouth.cmTH_DefLwrLip;
  EXPECT_DOUBLE_EQ(ten.L(4).y, ten.L(5).y + upper);
  EXPECT_DOUBLE_EQ(ten.L(14).y, ten.L(15).y + upper);
  EXPECT_DOUBLE_EQ(ten.L(6).y, ten.L(5).y - lower);
  EXPECT_DOUBLE_EQ(ten.L(16).y, ten.L(15).y - lower);
  // Both lip lines end on the mouth point of ring 1 instead of cutting another edge.
  EXPECT_GE(FindPolygon(ten.op.get(), {ten.At(14), ten.At(13), ten.At(33), ten.At(35)}), 0);
  EXPECT_GE(FindPolygon(ten.op.get(), {ten.At(16), ten.At(15), ten.At(35)}), 0);
}

TEST_F(HeadBuildTest, StageElevenDeletesTheChinCornerAndKeepsTheFirstFiftySlotsValid) {
  const Outcome ten = BuildHead(10);
  const Outcome r = BuildHead(11);
  ASSERT_TRUE(ten.ok && r.ok);
  EXPECT_EQ(r.At(18), -1);
  for (Int32 slot = 0; slot < 50; ++slot) EXPECT_LT(r.At(slot), r.op->GetPointCount()) << slot;
  // The last point took the deleted point's index; every other point is where stage 10 left it.
  const Float around = defaults_.mouth.cmDefLLipArdXLC_.EvalY(0.0);
  for (Int32 slot : {7, 17}) {
    const Vector p = r.L(slot), lip = r.L(slot - 1);
    EXPECT_NEAR(std::hypot(p.x - lip.x, p.y - lip.y), around, 1e-12) << slot;
  }
  EXPECT_EQ(r.At(17), ten.At(18));
  for (Int32 slot = 0; slot < 50; ++slot) {
    if (ten.At(slot) >= 0 && slot != 18) {
      EXPECT_EQ(r.L(slot), ten.L(slot)) << slot;
    }
  }
  // The melted pentagon lost its corner and is the quad later stages cut.
  EXPECT_GE(FindPolygon(r.op.get(), {r.At(8), r.At(7), r.At(17), r.At(38)}), 0);
}

TEST_F(HeadBuildTest, ParametersThatBreakALineOrTheMeshFailTheBuild) {
  struct Row {
    const char* name;
    std::function<void(HeadParamSet&)> edit;
    Int32 failingStage;
  };
  const Row rows[] = {
      // Both chin cuts fall on their edges' first points; the quad between them has no
      // start-start split.
      {"zero chin thickness", [](HeadParamSet& p) { p.lJaw.cmT_DefChin = 0; }, 5},
      // The first nose side cut falls on its edge's start: four new points for five slots.
      {"zero brow width", [](HeadParamSet& p) { p.general.cmW_DefBrowBtmIn = 0; }, 6},
      // The skull's x radius overflows to infinity.
      {"overflowing temple ratio", [](HeadParamSet& p) { p.general.cmDefTempleRto = 1e308; }, 0},
      {"NaN depth", [](HeadParamSet& p) { p.general.cmDefZSize = std::numeric_limits<Float>::quiet_NaN(); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.failingStage > 0) {
      EXPECT_TRUE(BuildHead(row.failingStage - 1, row.edit).ok);
    }
    for (Int32 limit : {row.failingStage, HeadParamSet::kAllStages}) {
      const Outcome r = BuildHead(limit, row.edit);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.op->updates, 0);
      EXPECT_EQ(r.op->GetDirty(DIRTYFLAGS::DATA), r.dirtyBefore);
    }
  }
}

// No other record is alive during these builds: the eye surround's smoothing takes three curve
// slots of its own besides the record's.
class HeadBuildAloneTest : public LeakCheckedTest {};

TEST_F(HeadBuildAloneTest, AllStagesRunWithTheDefaultLimit) {
  const Outcome all = BuildHead(HeadParamSet::kAllStages);
  const Outcome last = BuildHead(kLastStage);
  ASSERT_TRUE(all.ok && last.ok);
  EXPECT_EQ(PointsOf(all.op.get()), PointsOf(last.op.get()));
  EXPECT_EQ(PolygonsOf(all.op.get()), PolygonsOf(last.op.get()));
  EXPECT_EQ(all.landmarks, last.landmarks);
}
}  // namespace
