/*
 * Tests that a HeadParamSet is built, copied and destroyed in step with its curve handles. Built
 * with 1, it holds every tabled default value and curve; built with 0, 2 or -1, it holds zeros and
 * empty slots and allocates nothing. A copy shares each curve by taking one more use count on its
 * slot through SplineDataEx, and copies no knots, while assignment is ruled out at compile time.
 * The hostmem counters are reset and read around each step to count allocations and live blocks.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "headParamSet.h"
#include "support/fullCurveTable.h"
#include "support/leakCheckedTest.h"

namespace {
// Assignment would copy the curve handles member by member over another record's; it does not exist.
static_assert(!std::is_copy_assignable_v<HeadParamSet>);
// Each region record is checked as well, since one non-assignable member is enough to delete the
// whole record's copy assignment.
static_assert(!std::is_copy_assignable_v<GeneralParams>);
static_assert(!std::is_copy_assignable_v<EBrowParams>);
static_assert(!std::is_copy_assignable_v<EyeParams>);
static_assert(!std::is_copy_assignable_v<TempleParams>);
static_assert(!std::is_copy_assignable_v<CheekParams>);
static_assert(!std::is_copy_assignable_v<UNoseParams>);
static_assert(!std::is_copy_assignable_v<LNoseParams>);
static_assert(!std::is_copy_assignable_v<LNoseWParams>);
static_assert(!std::is_copy_assignable_v<UJawParams>);
static_assert(!std::is_copy_assignable_v<MouthParams>);
static_assert(!std::is_copy_assignable_v<LJawParams>);
static_assert(!std::is_copy_assignable_v<HeadParams>);
static_assert(!std::is_copy_assignable_v<SideFaceParams>);
static_assert(!std::is_copy_assignable_v<BtmFaceParams>);
static_assert(!std::is_copy_assignable_v<NeckParams>);
// Copy construction must stay, because it is the path that shares curves by use count.
static_assert(std::is_copy_constructible_v<HeadParamSet>);

// Every curve slot of the record that its tables describe, in region order.
std::vector<const SplineDataDC*> TabledCurves(const HeadParamSet& r) {
  // TabledCurves visits regions and rows in the same order for a source and its copy, so the two
  // vectors can be compared index by index.
  std::vector<const SplineDataDC*> out;
  r.ForEachRegion([&](const auto& region) {
    // remove_cvref_t strips the const reference ForEachRegion passes, so the region type's static
    // kTable can be read; CurveOf maps a row to its slot in that region.
    for (const CurveRow& c : std::remove_cvref_t<decltype(region)>::kTable.curves) out.push_back(&CurveOf(c, &region));
  });
  return out;
}

using HeadParamSetTest = LeakCheckedTest;

TEST_F(HeadParamSetTest, WithoutDefaultsNothingIsAllocatedAndEverythingIsZero) {
  for (Int32 withDefaults : {0, 2, -1}) {
    // The reset makes AllocationCalls count only what this record's construction and destruction
    // do.
    hostmem::ResetCounter();
    {
      HeadParamSet r(withDefaults);
      EXPECT_EQ(r.buildStageLimit, 0);
      EXPECT_EQ(r.general.cmDefXSize, 0.0);
      EXPECT_EQ(r.general.cmDefTempleRto, 0.0);
      EXPECT_EQ(r.general.effectiveVCEyeSktOu, 0.0);
      for (const SplineDataDC* c : TabledCurves(r)) {
        EXPECT_EQ(c->GetData(), nullptr);
        EXPECT_EQ(c->GetSlot(), -1);
      }
    }
    // Read after the inner block closes, so the destructor is counted too.
    EXPECT_EQ(hostmem::AllocationCalls(), 0) << withDefaults;
  }
}

TEST_F(HeadParamSetTest, WithDefaultsEveryTabledFieldAndCurveHoldsItsDefault) {
  HeadParamSet r(1);
  EXPECT_EQ(r.buildStageLimit, 2147483647);
  EXPECT_EQ(r.general.cmDefXSize, 7.1);
  EXPECT_EQ(r.general.cmDefSubAngle1, 0.4188790204786391);
  EXPECT_EQ(r.general.cmW_DefVCEyeSktOu, 2.1);
  // With defaults, effectiveVCEyeSktOu takes the same value as cmW_DefVCEyeSktOu.
  EXPECT_EQ(r.general.effectiveVCEyeSktOu, 2.1);
  EXPECT_EQ(r.general.cmD_DefUJawOu, -1.0);
  r.ForEachRegion([&](const auto& region) {
    for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves) {
      const SplineData* data = CurveOf(row, &region).GetData();
      ASSERT_NE(data, nullptr) << row.pattern;
      ASSERT_EQ(data->GetKnotCount(), row.knotCount) << row.pattern;
      // The arrays are sized for the largest curve; only the first knotCount entries that
      // DefaultKnots fills are compared.
      Vector2d pos[kMaxCurveKnots], left[kMaxCurveKnots], right[kMaxCurveKnots];
      DefaultKnots(row, pos, left, right);
      for (Int32 k = 0; k < row.knotCount; ++k) {
        const CustomSplineKnot* knot = data->GetKnot(k);
        // Table knots are 2D; the curve stores them with z set to 0.
        EXPECT_EQ(knot->vPos, Vector(pos[k].x, pos[k].y, 0)) << row.pattern << " " << k;
        EXPECT_EQ(knot->vTangentLeft, Vector(left[k].x, left[k].y, 0)) << row.pattern << " " << k;
        EXPECT_EQ(knot->vTangentRight, Vector(right[k].x, right[k].y, 0)) << row.pattern << " " << k;
      }
    }
  });
  // The exceptions to the tangent rule reach the curve.
  const CustomSplineKnot* k0 = r.general.cmDefSideFaceUCtZXC_.GetData()->GetKnot(0);
  const CustomSplineKnot* k1 = r.general.cmDefSideFaceUCtZXC_.GetData()->GetKnot(1);
  EXPECT_EQ(k0->vTangentRight, Vector(0, 0, 0));
  EXPECT_EQ(k1->vTangentLeft, Vector(-0.3, 0, 0));
  EXPECT_EQ(k1->vTangentRight, Vector(0.1, 0, 0));
}

TEST_F(HeadParamSetTest, ACopyTakesOneUseCountPerCurveAndCopiesNoKnots) {
  HeadParamSet source(1);
  const std::vector<const SplineDataDC*> from = TabledCurves(source);
  ASSERT_FALSE(from.empty());
  // Every default curve starts at use count 1, so the 2 checked below is exactly the copy's share.
  for (const SplineDataDC* c : from) ASSERT_EQ(SplineDataEx::UseCount(c->GetSlot()), 1u);
  hostmem::ResetCounter();
  const Int liveBefore = hostmem::LiveCount();
  {
    HeadParamSet copy(source);
    EXPECT_EQ(hostmem::AllocationCalls(), 0);  // no curve allocated, no knot copied
    EXPECT_EQ(hostmem::LiveCount(), liveBefore);
    EXPECT_EQ(copy.buildStageLimit, source.buildStageLimit);
    EXPECT_EQ(copy.general.cmDefYSize, 10.5);
    const std::vector<const SplineDataDC*> to = TabledCurves(copy);
    ASSERT_EQ(to.size(), from.size());
    for (std::size_t i = 0; i < to.size(); ++i) {
      // Same data pointer and same slot: both records hold one curve, not two equal ones.
      EXPECT_EQ(to[i]->GetData(), from[i]->GetData());
      EXPECT_EQ(to[i]->GetSlot(), from[i]->GetSlot());
      EXPECT_EQ(SplineDataEx::UseCount(from[i]->GetSlot()), 2u);
    }
  }
  // Destroying the copy gives back one use count per slot, leaving the source as it was.
  for (const SplineDataDC* c : from) EXPECT_EQ(SplineDataEx::UseCount(c->GetSlot()), 1u);
}

// Rows with the same default curve share its knots; changing one of them must leave the others as
// they were.
TEST_F(HeadParamSetTest, CurvesWithTheSameDefaultChangeAlone) {
  HeadParamSet r(1);
  SplineData* first = r.uNose.cmDefDorsumNasiY_LXC_[0].GetData();
  const SplineData* second = r.uNose.cmDefDorsumNasiY_LXC_[1].GetData();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Equal defaults still give each row its own SplineData; a shared pointer would carry the edit
  // into the other rows.
  ASSERT_NE(first, second);
  const CustomSplineKnot before = *second->GetKnot(1);
  ASSERT_EQ(first->GetKnot(1)->vPos, before.vPos);
  ASSERT_TRUE(
      first->SetKnot(1, Vector(0.4, 0.7, 0), 0, false, Vector(), Vector(), CustomSplineKnotInterpolation::LINEAR));
  EXPECT_EQ(first->GetKnot(1)->vPos, Vector(0.4, 0.7, 0));
  EXPECT_EQ(second->GetKnot(1)->vPos, before.vPos);
  EXPECT_EQ(second->GetKnot(1)->interpol, before.interpol);
  // The third row with the same default is checked too, so the edit reaches no row but the first.
  EXPECT_EQ(r.uNose.cmDefDorsumNasiY_LXC_[2].GetData()->GetKnot(1)->vPos, before.vPos);
}

TEST_F(HeadParamSetTest, ACopyOutlivesItsSource) {
  const Int before = hostmem::LiveCount();
  // Both records are on the heap so the source can be destroyed first, while the copy lives on.
  auto* source = new HeadParamSet(1);
  const Int withCurves = hostmem::LiveCount();
  ASSERT_GT(withCurves, before);
  auto* copy = new HeadParamSet(*source);
  // The slot is read before the deletes, so its count can still be checked once both records are
  // gone.
  const Int32 slot = copy->general.cmDefLJawZXC_.GetSlot();
  delete source;
  EXPECT_EQ(hostmem::LiveCount(), withCurves);  // nothing freed: the copy still holds every curve
  EXPECT_EQ(SplineDataEx::UseCount(slot), 1u);
  ASSERT_NE(copy->general.cmDefLJawZXC_.GetData(), nullptr);
  EXPECT_EQ(copy->general.cmDefLJawZXC_.GetData()->GetKnot(1)->vPos, Vector(0.5, 0.25, 0));
  delete copy;
  EXPECT_EQ(hostmem::LiveCount(), before);
  // The last holder gone, the slot's count falls to 0 and every block is freed.
  EXPECT_EQ(SplineDataEx::UseCount(slot), 0u);
}

TEST_F(HeadParamSetTest, CopyingEmptySlotsChangesNoCount) {
  HeadParamSet empty(0);
  hostmem::ResetCounter();
  HeadParamSet copy(empty);
  EXPECT_EQ(hostmem::AllocationCalls(), 0);
  // Empty slots hold -1 and no curve, so the copy takes no count and allocates nothing.
  for (const SplineDataDC* c : TabledCurves(copy)) EXPECT_EQ(c->GetSlot(), -1);
}

// With every use-count slot taken and no memory to grow the table, the defaults leave the curves empty
// and the record is otherwise complete.
TEST_F(HeadParamSetTest, AFullUseCountTableLeavesTheCurvesEmpty) {
  // held keeps every use-count slot taken for the whole test.
  const FullCurveTable held;
  const Vector2d pos[3] = {{0, 0}, {0.5, 0}, {1, 0}}, tan[3] = {};
  SplineDataDC extra;
  // A three-knot probe curve that cannot be set shows the table is full before the record is
  // built.
  ASSERT_FALSE(extra.SetFromKnots3(pos, tan, tan));
  HeadParamSet r(1);
  // The curves fail alone: plain default values are still assigned.
  EXPECT_EQ(r.buildStageLimit, 2147483647);
  EXPECT_EQ(r.general.cmDefXSize, 7.1);
  for (const SplineDataDC* c : TabledCurves(r)) EXPECT_EQ(c->GetData(), nullptr);
}
}  // namespace
