// The landmark depths and the side of the head: what each stage's own statement promises, checked
// against a build stopped before it and one stopped right after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "headBuildFixture.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
// The slots of the 5 x 10 landmark block that the upper jaw's depth ramp visits.
std::vector<Int32> RampSlots() {
  std::vector<Int32> slots;
  for (Int32 row = 0; row < 4; ++row)
    for (Int32 column = 2; column < 10; ++column) slots.push_back(10 * row + column);
  return slots;
}

Vector Lerp(const Vector& a, const Vector& b, Float t) { return a + (b - a) * t; }

class HeadBuildSideTest : public LeakCheckedTest {
 protected:
  HeadParamSet defaults_{1};
};

TEST_F(HeadBuildSideTest, EyeCornersTakeTheirDepthsAndTheUpperJawRecedesByX) {
  const GeneralParams& g = defaults_.general;
  const Outcome before = BuildHead(11);
  const Outcome r = BuildHead(12);
  ASSERT_TRUE(before.ok && r.ok);
  const Float corner = before.L(0).z - g.cmD_DefEyeCtIn;
  const Float d = corner - before.L(21).z;
  EXPECT_EQ(r.L(21).z, corner);
  EXPECT_EQ(r.L(1).z, before.L(1).z + d);
  EXPECT_EQ(r.L(11).z, before.L(11).z + d);
  EXPECT_EQ(r.L(31).z, corner - g.cmD_DefEyeCtOu);  // from the new depth of the inner corner
  // The ramp's ends lose exactly the inner and the outer depth.
  EXPECT_EQ(r.L(3).z, before.L(3).z - g.cmD_DefUJawIn);
  EXPECT_EQ(r.L(33).z, before.L(33).z - g.cmD_DefUJawOu);
  for (Int32 i = 0; i < r.op->GetPointCount(); ++i) EXPECT_EQ(r.P(i).x, before.P(i).x) << i;

  // Equal depths move every visited landmark by the same amount, the unset ones skipped.
  const Float depth = 0.375;
  auto equal = [depth](HeadParamSet& p) { p.general.cmD_DefUJawIn = p.general.cmD_DefUJawOu = depth; };
  const Outcome flat = BuildHead(12, equal);
  ASSERT_TRUE(flat.ok);
  int visited = 0;
  for (Int32 slot : RampSlots()) {
    if (flat.At(slot) < 0) continue;
    ++visited;
    EXPECT_DOUBLE_EQ(flat.L(slot).z, before.L(slot).z - depth) << slot;
  }
  EXPECT_EQ(visited, 18);  // L2..L9, L12..L17, L33, L35, L38 and L39
  // Columns 0 and 1 and the row of ring 2 are not the ramp's.
  for (Int32 slot : {0, 10, 30, 40, 41, 43, 49}) EXPECT_EQ(flat.L(slot).z, before.L(slot).z) << slot;
}

TEST_F(HeadBuildSideTest, TheEyeSocketWidthIsRecordedBeforeTheOuterCornerMoves) {
  auto marked = [](HeadParamSet& p) { p.general.effectiveVCEyeSktOu = 7.25; };
  const Outcome twelve = BuildHead(12, marked);
  const Outcome r = BuildHead(13, marked);
  ASSERT_TRUE(twelve.ok && r.ok);
  EXPECT_EQ(twelve.effectiveVCEyeSktOu, 7.25) << "a build stopped at 12 keeps the width it began with";

  Vector centre;
  defaults_.EyeballCenter(&centre);
  const Float x31 = twelve.L(31).x, x41 = twelve.L(41).x;
  const Float o =
      std::min(x41 - x31, std::max(centre.x + defaults_.eye.cmR_DefEyeball - x31, defaults_.general.cmW_DefVCEyeSktOu));
  EXPECT_EQ(r.effectiveVCEyeSktOu, o);
  EXPECT_EQ(r.L(31).x, x31 + o);

  // A socket wider than the room up to the eye point of ring 2 stops there.
  auto wide = [](HeadParamSet& p) { p.general.cmW_DefVCEyeSktOu = 50.0; };
  const Outcome wideTwelve = BuildHead(12, wide);
  const Outcome wideThirteen = BuildHead(13, wide);
  ASSERT_TRUE(wideTwelve.ok && wideThirteen.ok);
  EXPECT_DOUBLE_EQ(wideThirteen.L(31).x, wideThirteen.L(41).x);
  EXPECT_EQ(wideThirteen.effectiveVCEyeSktOu, wideTwelve.L(41).x - wideTwelve.L(31).x);

  // The upper jaw's chain lies on the line from its outer point to the chin point of ring 1.
  const Vector a = r.L(33), b = r.L(39);
  for (Int32 slot : {35, 38}) {
    const Vector p = r.L(slot);
    EXPECT_NEAR(p.x, a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y), 1e-12) << slot;
    EXPECT_NEAR(p.z, a.z + (b.z - a.z) * (p.y - a.y) / (b.y - a.y), 1e-12) << slot;
  }
}

TEST_F(HeadBuildSideTest, NoseLipsAndProfileMoveByTheirParameters) {
  const LNoseParams& n = defaults_.lNose;
  const UNoseParams& u = defaults_.uNose;
  const LNoseWParams& w = defaults_.lNoseW;
  const MouthParams& m = defaults_.mouth;
  const GeneralParams& g = defaults_.general;
  const Float chinTip = defaults_.lJaw.cmD_DefChinBtmTip;
  struct Row {
    Int32 stage;
    Int32 slot;
    Float dy, dz;
  };
  // Every landmark a stage moves, with its move; the others stay.
  const Row rows[] = {
      {14, 1, -u.cmH_DefNoseBridge, -u.cmD_DefNoseBridge},
      {14, 11, -u.cmH_DefNoseBridge, -u.cmD_DefNoseBridge},
      {14, 13, -w.cmH_DefNoseWingY5Z6, -w.cmD_DefNoseWingY5Z6},
      {14, 2, 0, -n.cmD_DefNoseTip},
      {14, 12, 0, -n.cmD_DefNoseTip},
      {15, 4, 0, -m.cmD_DefUprLip},
      {15, 14, 0, -m.cmD_DefUprLip},
      {15, 6, 0, -m.cmD_DefLwrLip},
      {15, 16, 0, -m.cmD_DefLwrLip},
      {18, 0, -g.cmH_DefBrowTip, -g.cmD_DefBrowTip},
      {18, 11, 0, u.cmD_DefNoseBridgeTip},
      {18, 12, 0, n.cmD_DefNoseTipTip},
      {18, 2, n.cmH_DefNoseTipTip, 0},
      {18, 3, n.cmH_DefNoseSeptumBtm, -n.cmD_DefNoseSeptumBtm},
      {18, 4, 0, -m.cmD_DefUprLipTip},
      {18, 5, 0, -0.5 * (m.cmD_DefLwrLipTip + m.cmD_DefUprLipTip)},
      {18, 6, 0, -m.cmD_DefLwrLipTip},
      {18, 7, 0, -m.cmD_DefLwrLipTip},
      {18, 8, 0, -chinTip},
      {18, 9, 0, -chinTip},
  };
  for (Int32 stage : {14, 15, 18}) {
    SCOPED_TRACE(stage);
    const Outcome before = BuildHead(stage - 1);
    const Outcome r = BuildHead(stage);
    ASSERT_TRUE(before.ok && r.ok);
    std::map<Int32, Vector> moved;
    for (const Row& row : rows)
      if (row.stage == stage) moved[row.slot] = Vector(0, row.dy, row.dz);
    for (Int32 slot = 0; slot < 50; ++slot) {
      if (r.At(slot) < 0) continue;
      const auto move = moved.find(slot);
      const Vector expected = before.L(slot) + (move == moved.end() ? Vector(0, 0, 0) : move->second);
      EXPECT_NEAR((r.L(slot) - expected).GetLength(), 0, 1e-12) << slot;
    }
  }
}

TEST_F(HeadBuildSideTest, TheChinPointSlidesTwiceAndTheSecondWidthStays) {
  const Outcome sixteen = BuildHead(16);
  const Outcome r = BuildHead(17);
  ASSERT_TRUE(sixteen.ok && r.ok);
  const Float lips = defaults_.mouth.cmW_DefLips;
  EXPECT_DOUBLE_EQ(sixteen.L(35).x, sixteen.L(5).x + lips);
  EXPECT_DOUBLE_EQ(sixteen.L(38).x, sixteen.L(8).x + lips);
  const LJawParams& j = defaults_.lJaw;
  EXPECT_DOUBLE_EQ(r.L(38).x, r.L(8).x + j.cmW_DefChinTop);
  EXPECT_DOUBLE_EQ(r.L(39).x, r.L(9).x + j.cmW_DefChinBtm);
  // Still on the chin line's edge, which the first slide did not leave.
  const Vector along = Cross(r.L(38) - r.L(8), sixteen.L(38) - r.L(8));
  EXPECT_NEAR(along.GetLength(), 0, 1e-9);
}

TEST_F(HeadBuildSideTest, SidePathsRecordTheirNewPointsInOrder) {
  // After stage 11 the object has 57 points; each path appends its points in the order it adds them.
  const std::map<Int32, Int32> held = {{34, 57},  {22, 58}, {23, 59}, {134, 60},
                                       {170, 61}, {50, 62}, {52, 63}, {51, 64}};
  const Outcome r = BuildHead(29);
  ASSERT_TRUE(r.ok);
  for (const auto& [slot, point] : held) EXPECT_EQ(r.At(slot), point) << slot;

  // The jaw root's point is kept by the stage that cuts it.
  const Outcome root = BuildHead(26);
  ASSERT_TRUE(root.ok);
  EXPECT_EQ(root.At(50), 62);
  EXPECT_DOUBLE_EQ(root.L(50).y, root.B(2, 1).y);  // level with point 1 of ring 2
}

TEST_F(HeadBuildSideTest, TheMouthCornerAndNoseWingArePlacedFromTheirCuts) {
  const Outcome r = BuildHead(23);
  const Outcome mouth = BuildHead(21);
  const Outcome before = BuildHead(20);
  ASSERT_TRUE(r.ok && mouth.ok && before.ok);
  const MouthParams& m = defaults_.mouth;
  EXPECT_DOUBLE_EQ(mouth.L(34).x, m.cmW_DefMouth);
  const Float z = std::min(mouth.L(49).z, std::max(mouth.L(35).z, mouth.L(34).z + m.cmD_DefMouth));
  EXPECT_NEAR(mouth.L(34).z, z - m.cmD_DefMouth, 1e-12);
  // Before its depth changed it lay on the line from the mouth point along the nose wing's slope.
  const Vector wing = before.L(13), jaw = before.L(33);
  const Float slope = (jaw.y - wing.y) / (jaw.x - wing.x);
  EXPECT_NEAR(mouth.L(34).y - before.L(35).y, slope * (mouth.L(34).x - before.L(35).x), 1e-9);

  const LNoseWParams& w = defaults_.lNoseW;
  EXPECT_EQ(r.L(22).x, w.cmW_DefNoseWingY0Z6);
  const LNoseParams& n = defaults_.lNose;
  EXPECT_DOUBLE_EQ(r.L(134).y, r.L(2).y + n.cmH_DefNoseTipLwr + n.cmH_DefNoseTipLwrTip);
  EXPECT_DOUBLE_EQ(r.L(134).z, r.L(2).z - n.cmD_DefNoseTipLwr);
  EXPECT_EQ(r.L(134).x, 0.0);
  EXPECT_EQ(r.L(170),
            Vector(n.cmW_DefNoseTipLwr, r.L(12).y + n.cmH_DefNoseTipLwr, r.L(134).z + n.cmD_DefNoseTipLwrTip));
}

TEST_F(HeadBuildSideTest, PentagonsComeAndGoWhereTheSplitsAndMeltsMakeThem) {
  // The nose wing's second split cuts the corner at point 13 off its quad: a pentagon stays.
  const Outcome wing = BuildHead(22);
  ASSERT_TRUE(wing.ok);
  ASSERT_EQ(wing.op->GetNgonCount(), 2);
  EXPECT_TRUE(
      SameCycle(NgonOutline(wing.op.get(), 1), {wing.At(21), wing.At(31), wing.At(33), wing.At(23), wing.At(22)}));
  EXPECT_GE(FindPolygon(wing.op.get(), {wing.At(22), wing.At(23), wing.At(13)}), 0);

  // The jaw root's quad and triangle melt into a pentagon ...
  const Outcome root = BuildHead(27);
  ASSERT_TRUE(root.ok);
  ASSERT_EQ(root.op->GetNgonCount(), 3);
  const Int32 b20 = 24, b21 = 25, b211 = 35, pole = 36;
  EXPECT_TRUE(SameCycle(NgonOutline(root.op.get(), 2), {b20, pole, root.At(50), b21, root.At(41)}));

  // ... which the brow side's join replaces by two pieces; the triangle melts with the fan's first.
  const Outcome brow = BuildHead(31);
  ASSERT_TRUE(brow.ok);
  EXPECT_EQ(brow.op->GetNgonCount(), 2);
  EXPECT_GE(FindPolygon(brow.op.get(), {brow.At(41), pole, brow.At(50), b21}), 0);
  EXPECT_GE(FindPolygon(brow.op.get(), {brow.At(41), b20, b211, pole}), 0);
  EXPECT_EQ(CheckMesh(brow.op.get()), "");
}

TEST_F(HeadBuildSideTest, JawLineDepthsRunFromPointThreeOfTheRing) {
  const LJawParams& j = defaults_.lJaw;
  const Outcome before = BuildHead(28);
  const Outcome r = BuildHead(29);
  ASSERT_TRUE(before.ok && r.ok);
  EXPECT_DOUBLE_EQ(r.L(52).z, defaults_.LJawCorpusLwrPtDepth(3, before.B(1, 3).z, before.B(1, 2).z));
  EXPECT_DOUBLE_EQ(r.L(51).z,
                   defaults_.LJawCorpusLwrPtDepth(3, before.B(0, 3).z, before.B(0, 2).z) - j.cmD_LJawBtmMdPtOfs);

  // Stage 36 takes them again from the points as stages 34 and 35 left them.
  const Outcome shaped = BuildHead(36);
  ASSERT_TRUE(shaped.ok);
  EXPECT_DOUBLE_EQ(shaped.L(52).z, defaults_.LJawCorpusLwrPtDepth(3, shaped.B(1, 3).z, shaped.B(1, 2).z));
  EXPECT_DOUBLE_EQ(shaped.L(51).z,
                   defaults_.LJawCorpusLwrPtDepth(3, shaped.B(0, 3).z, shaped.B(0, 2).z) - j.cmD_LJawBtmMdPtOfs);

  // Ratios that sum to 0 space the lower edge evenly instead of dividing by 0.
  auto flat = [](HeadParamSet& p) {
    p.lJaw.cmD_LJawCorpusLwrPt1 = p.lJaw.cmD_LJawCorpusLwrPt2 = 0;
    p.lJaw.cmD_LJawCorpusLwrPt3 = p.lJaw.cmD_LJawCorpusLwrPt4 = 0;
    p.lJaw.UpdateRatioSums();
  };
  const Outcome even = BuildHead(29, flat);
  ASSERT_TRUE(even.ok);
  EXPECT_DOUBLE_EQ(even.L(52).z, before.B(1, 3).z + 0.75 * (before.B(1, 2).z - before.B(1, 3).z));
  const Outcome evenAll = BuildHead(38, flat);
  EXPECT_TRUE(evenAll.ok);
  EXPECT_EQ(CheckMesh(evenAll.op.get()), "");
}

TEST_F(HeadBuildSideTest, APoleChainWithoutDepthLeavesThePoleWhereItIs) {
  // The temple's depth puts it level in z with point 6 of ring 2: the pole's height has no span
  // to follow and keeps its value instead of becoming 0 / 0.
  const Outcome before = BuildHead(31);
  ASSERT_TRUE(before.ok);
  const Float level = before.L(41).z - before.B(2, 6).z;
  const Outcome r = BuildHead(32, [level](HeadParamSet& p) { p.temple.cmD_DefTempleMd = level; });
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.L(41).z, r.B(2, 6).z);
  EXPECT_EQ(r.Pole(), before.Pole());
  EXPECT_TRUE(BuildHead(38, [level](HeadParamSet& p) { p.temple.cmD_DefTempleMd = level; }).ok);
}

TEST_F(HeadBuildSideTest, TempleCheekAndJawArePlacedFromTheirReferences) {
  const Outcome r = BuildHead(35);
  const Outcome temple = BuildHead(32);
  const Outcome before = BuildHead(31);
  ASSERT_TRUE(r.ok && temple.ok && before.ok);
  const TempleParams& t = defaults_.temple;
  EXPECT_EQ(temple.L(41), Vector(before.L(31).x + t.cmW_DefTempleMd, before.L(41).y + t.cmH_DefTempleMd,
                                 before.L(41).z - t.cmD_DefTempleMd));
  // The pole's height follows its depth between the temple and point 6 of ring 2.
  const Vector a = temple.L(41), b = temple.B(2, 6), pole = temple.Pole();
  EXPECT_NEAR(pole.y, a.y + (pole.z - a.z) / (b.z - a.z) * (b.y - a.y), 1e-12);

  const CheekParams& c = defaults_.cheek;
  const LJawParams& j = defaults_.lJaw;
  EXPECT_EQ(r.L(43), r.L(31) + Vector(c.cmW_DefCheekBoneTop, c.cmH_DefCheekBoneTop, -c.cmD_DefCheekBoneTop));
  EXPECT_EQ(r.L(50), r.Pole() + Vector(j.cmW_DefLJawRoot, j.cmH_DefLJawRoot, -j.cmD_DefLJawRoot));
  EXPECT_DOUBLE_EQ(r.B(2, 3).z, r.L(50).z);
  EXPECT_EQ(r.B(1, 3), r.L(50) + Vector(j.cmW_DefLJawCorner, j.cmH_DefLJawCorner, -j.cmD_DefLJawCorner));
  // The jaw line's edge on the middle plane ends at the throat's depth below the corner.
  EXPECT_DOUBLE_EQ(r.B(0, 3).z, r.B(1, 3).z - defaults_.neck.cmD_DefUprThroat);
  const Vector above = r.B(2, 1);
  EXPECT_EQ(r.B(2, 2), Vector(above.x + c.cmW_DefCheekOuCt, 0.5 * (r.L(52).y + above.y) + c.cmH_DefCheekOuCt,
                              above.z - c.cmD_DefCheekOuCt));
}

TEST_F(HeadBuildSideTest, TheLowerBackOfTheHeadSlidesBySignedFractions) {
  struct Row {
    Float inner, outer;
    Int32 innerToward, outerToward;  // the ring point each moves toward
    Float innerFraction, outerFraction;
  };
  const Row rows[] = {
      {0.0, 0.0, 5, 5, 0.0, 0.0},    // a fraction of 0 is the edge's first point: nothing moves
      {-0.5, -0.5, 3, 3, 0.5, 0.5},  // half-way toward point 3
      {0.25, -0.2, 5, 3, 0.25, 0.2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.inner << " " << row.outer);
    auto edit = [&row](HeadParamSet& p) {
      p.general.cmDefBhLwrInLwr = row.inner;
      p.general.cmDefBhLwrOuLwr = row.outer;
    };
    const Outcome before = BuildHead(37, edit);
    const Outcome r = BuildHead(38, edit);
    ASSERT_TRUE(before.ok && r.ok);
    const Vector inner = Lerp(before.B(0, 4), before.B(0, row.innerToward), row.innerFraction);
    const Vector outer = Lerp(before.B(1, 4), before.B(1, row.outerToward), row.outerFraction);
    EXPECT_NEAR((r.B(0, 4) - inner).GetLength(), 0, 1e-12);
    EXPECT_NEAR((r.B(1, 4) - outer).GetLength(), 0, 1e-12);
    if (row.inner == 0.0) {
      EXPECT_EQ(r.B(0, 4), before.B(0, 4));
    }
    // Point 4 of ring 2 lands on the line through the pole and point 4 of ring 1, seen from the
    // side (z across, y up), on one of its ring edges.
    const Vector pole = r.Pole(), line = r.B(1, 4), p = r.B(2, 4);
    EXPECT_NEAR((line.y - pole.y) * (p.z - pole.z) - (line.z - pole.z) * (p.y - pole.y), 0, 1e-9);
    const Vector three = before.B(2, 3), five = before.B(2, 5), four = before.B(2, 4);
    const Float onThree = Cross(p - four, three - four).GetLength();
    const Float onFive = Cross(p - four, five - four).GetLength();
    EXPECT_LT(std::min(onThree, onFive), 1e-9);
  }
}

TEST_F(HeadBuildSideTest, ParametersThatBreakASidePathFailTheBuild) {
  struct Row {
    const char* name;
    std::function<void(HeadParamSet&)> edit;
    Int32 failingStage;
  };
  // The jaw line's cut on the middle plane falls on point 2 of ring 0: the offset that puts it
  // there is read from a build stopped just before the cut.
  const Outcome jaw = BuildHead(28);
  ASSERT_TRUE(jaw.ok);
  const Float onPointTwo = defaults_.LJawCorpusLwrPtDepth(3, jaw.B(0, 3).z, jaw.B(0, 2).z) - jaw.B(0, 2).z;
  const Row rows[] = {
      // The jaw line's cut of ring 1 falls on point 2, next to the path's first point: no split.
      {"no last lower-edge ratio",
       [](HeadParamSet& p) {
         p.lJaw.cmD_LJawCorpusLwrPt4 = 0;
         p.lJaw.UpdateRatioSums();
       },
       29},
      // The split still works, but the path adds one point for its two slots.
      {"jaw line ending on a corner", [onPointTwo](HeadParamSet& p) { p.lJaw.cmD_LJawBtmMdPtOfs = onPointTwo; }, 29},
      // The mouth corner's depth is not a number.
      {"NaN mouth depth", [](HeadParamSet& p) { p.mouth.cmD_DefMouth = std::numeric_limits<Float>::quiet_NaN(); }, 21},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(BuildHead(row.failingStage - 1, row.edit).ok);
    for (Int32 limit : {row.failingStage, HeadParamSet::kAllStages}) {
      const Outcome r = BuildHead(limit, row.edit);
      EXPECT_FALSE(r.ok);
      EXPECT_EQ(r.op->updates, 0);
    }
  }
  // A path that fails leaves its slots unset.
  const Outcome corner = BuildHead(29, rows[1].edit);
  EXPECT_EQ(corner.At(52), -1);
  EXPECT_EQ(corner.At(51), -1);
}
}  // namespace

namespace {
TEST_F(HeadBuildSideTest, FailedAllocationsLeaveASoundMeshAndLeakNothing) {
  HeadParamSet params(1);
  params.buildStageLimit = 38;
  auto build = [&params](PolygonObject* op) {
    HeadObject head(op, params);
    return head.Build();
  };
  PolygonObjectPtr clean(PolygonObject::Alloc(0, 0));
  hostmem::ResetCounter();
  ASSERT_TRUE(build(clean.get()));
  const Int calls = hostmem::AllocationCalls();
  clean.reset();

  for (Int n = 1; n <= calls; ++n) {
    SCOPED_TRACE(n);
    const Int before = hostmem::LiveCount();
    {
      PolygonObjectPtr op(PolygonObject::Alloc(0, 0));
      ASSERT_NE(op, nullptr);
      hostmem::FailAllocationAfter(n);
      // Either result will do (a melt that got no memory leaves its polygons, and the build goes
      // on); the mesh stays sound and every scratch block comes back.
      build(op.get());
      hostmem::FailAllocationAfter(0);
      EXPECT_EQ(CheckMesh(op.get()), "");
    }
    EXPECT_EQ(hostmem::LiveCount(), before);
  }
}
}  // namespace
