/*
 * Checks SplineDataEx, a handle that shares one curve through a numbered slot table. Filling a
 * handle takes the lowest free slot and allocates the curve. Copies and assignments move one use
 * count per handle, and the last handle to let go frees both the curve and its slot. The hostmem
 * hooks fail chosen allocations and count live blocks, so each test can prove that a refused fill
 * leaves the handle empty and that no curve is freed twice or kept. A last test checks that
 * CoreLock reports on stderr when destroyed while locked.
 */
#include "splineDataEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "coreLock.h"
#include "curveSlotsTest.h"
#include "host/memory.h"

namespace {
// Size of the table's first chunk. The first test fills exactly this many handles and indexes 137
// and 300 into them, so it relies on the chunk holding more than 300 slots.
constexpr Int32 kSlots = SplineDataEx::kFirstChunkSlots;

const Vector2d kPos[3] = {{0.0, 0.0}, {0.5, 0.25}, {1.0, 0.0}};
const Vector2d kLeft[3] = {{0.0, 0.0}, {-0.1, 0.0}, {-0.1, 0.0}};
const Vector2d kRight[3] = {{0.1, 0.0}, {0.1, 0.0}, {0.0, 0.0}};

// Three tangent knots whose middle one sits at (0.5, 0.25), so EvalY(0.5) on a filled handle reads
// 0.25.
Bool Fill(SplineDataEx& h) { return h.SetFromKnots3(kPos, kLeft, kRight); }

using CurveHandle = CurveSlotsTest;

// The table's first chunk taken, a fill that finds no memory for the next chunk is refused in every
// form and counted for the thread; freed slots are taken again lowest first, and then the table grows.
TEST_F(CurveHandle, FillTakesTheLowestFreeSlotAndATableThatCannotGrowLeavesTheHandleEmpty) {
  std::vector<std::unique_ptr<SplineDataEx>> all;
  for (Int32 i = 0; i < kSlots; ++i) {
    all.push_back(std::make_unique<SplineDataEx>());
    ASSERT_TRUE(Fill(*all.back()));
    ASSERT_EQ(all.back()->GetSlot(), i);
  }
  // The refusal counter only grows on this thread, so it is compared against this snapshot rather
  // than against zero.
  const UInt32 refusedBefore = SplineDataEx::RefusedOnThisThread();
  SplineDataEx extra;
  const Vector point(1, 2, 0);
  // The three ways to give a handle a curve; each must be refused alike when the table cannot
  // grow.
  const std::function<Bool()> fills[] = {[&] { return Fill(extra); },
                                         [&] { return extra.SetFromPoints(1, &point, false); },
                                         [&] { return extra.AssignFrom(all[0]->GetData()); }};
  for (const std::function<Bool()>& fill : fills) {
    hostmem::FailAllocationAfter(1);  // the chunk the table would grow by
    EXPECT_FALSE(fill());
  }
  // One refusal per form: three more than the snapshot.
  EXPECT_EQ(SplineDataEx::RefusedOnThisThread(), refusedBefore + 3);
  EXPECT_EQ(SplineDataEx::SlotCount(), kSlots);
  EXPECT_EQ(extra.GetData(), nullptr);
  EXPECT_EQ(extra.GetSlot(), -1);
  EXPECT_EQ(extra.EvalY(0.5), 0.0) << "a handle without a curve is the flat curve";

  // Destroying these two handles frees slots 137 and 300 inside the full chunk.
  all[137].reset();
  all[300].reset();
  EXPECT_EQ(SplineDataEx::UseCount(137), 0u);
  // The next fill must reuse the lower hole, 137, instead of growing the table.
  ASSERT_TRUE(Fill(extra));
  EXPECT_EQ(extra.GetSlot(), 137);
  EXPECT_DOUBLE_EQ(extra.EvalY(0.5), 0.25);
  SplineDataEx next, beyond;
  ASSERT_TRUE(Fill(next));
  EXPECT_EQ(next.GetSlot(), 300);
  // With both holes filled again, only growth is left.
  ASSERT_TRUE(Fill(beyond));
  EXPECT_EQ(beyond.GetSlot(), kSlots) << "the first slot of the grown table";
  // Successful fills, including the one that grew the table, add no refusals.
  EXPECT_EQ(SplineDataEx::RefusedOnThisThread(), refusedBefore + 3);
}

TEST_F(CurveHandle, FailedCurveAllocationGivesTheSlotBack) {
  SplineDataEx first;
  ASSERT_TRUE(Fill(first));  // slot 0
  SplineDataEx h;
  // first already holds slot 0, so h's fill is refused after slot 1 was picked; a UseCount(1) of 0
  // shows that slot came back.
  hostmem::FailAllocationAfter(1);
  EXPECT_FALSE(Fill(h));
  EXPECT_EQ(h.GetData(), nullptr);
  EXPECT_EQ(h.GetSlot(), -1);
  EXPECT_EQ(SplineDataEx::UseCount(1), 0u);
  ASSERT_TRUE(Fill(h));
  EXPECT_EQ(h.GetSlot(), 1) << "the slot given back is the lowest free one again";
}

// Three handles share one curve; whatever the order of destruction, the curve is freed exactly at the
// last one, and each handle gives up exactly one count.
TEST_F(CurveHandle, SharedCurveIsFreedOnceAtTheLastHandle) {
  // Starting sorted, next_permutation walks all six destruction orders before returning false.
  std::array<int, 3> order = {0, 1, 2};
  do {
    SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
    const Int64 before = hostmem::LiveCount();
    std::array<std::optional<SplineDataEx>, 3> h;
    h[0].emplace();
    ASSERT_TRUE(Fill(*h[0]));
    h[1].emplace(*h[0]);
    h[2].emplace(*h[1]);
    const Int32 slot = h[0]->GetSlot();
    EXPECT_EQ(h[2]->GetData(), h[0]->GetData());
    EXPECT_EQ(h[2]->GetSlot(), slot);
    EXPECT_EQ(SplineDataEx::UseCount(slot), 3u);
    const Int64 withCurve = hostmem::LiveCount();
    EXPECT_EQ(withCurve, before + 1) << "copies share the curve, no knots are copied";

    // The first two resets only drop counts; LiveCount stays at withCurve until the last holder
    // goes.
    h[static_cast<size_t>(order[0])].reset();
    EXPECT_EQ(SplineDataEx::UseCount(slot), 2u);
    h[static_cast<size_t>(order[1])].reset();
    EXPECT_EQ(SplineDataEx::UseCount(slot), 1u);
    EXPECT_EQ(hostmem::LiveCount(), withCurve);
    EXPECT_DOUBLE_EQ(h[static_cast<size_t>(order[2])]->EvalY(0.5), 0.25);
    h[static_cast<size_t>(order[2])].reset();
    EXPECT_EQ(SplineDataEx::UseCount(slot), 0u);
    EXPECT_EQ(hostmem::LiveCount(), before);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(CurveHandle, CopyOfAnEmptyHandleGetsItsOwnCurve) {
  // a is empty, so copying it gives b nothing to share; filling b afterwards must not give a a
  // curve.
  SplineDataDC a;
  SplineDataDC b(a);
  ASSERT_TRUE(Fill(b));
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetSlot(), -1);
}

TEST_F(CurveHandle, AssignmentMovesOneCountFromTheOldCurveToTheNew) {
  SplineDataEx a, b;
  ASSERT_TRUE(Fill(a));
  ASSERT_TRUE(b.SetFromPoints(2, std::array<Vector, 2>{Vector(0, 1, 0), Vector(1, 3, 0)}.data(), false));
  const Int32 sa = a.GetSlot(), sb = b.GetSlot();
  const Int64 twoCurves = hostmem::LiveCount();

  // c starts by sharing a's curve, so sa holds 2 until c is reassigned.
  SplineDataEx c(a);
  c = b;  // gives up a's curve (still held by a), shares b's
  EXPECT_EQ(SplineDataEx::UseCount(sa), 1u);
  EXPECT_EQ(SplineDataEx::UseCount(sb), 2u);
  // Self-assignment, and assigning the curve c already shares, must each leave sb at 2.
  c = c;
  c = b;
  EXPECT_EQ(SplineDataEx::UseCount(sb), 2u);

  a = b;  // a was the last holder of its curve: freed
  EXPECT_EQ(SplineDataEx::UseCount(sa), 0u);
  EXPECT_EQ(SplineDataEx::UseCount(sb), 3u);
  EXPECT_EQ(hostmem::LiveCount(), twoCurves - 1);

  // a, b and c held sb (3); assigning an empty temporary drops it to 2.
  a = SplineDataEx();  // an empty handle assigned: a gives up its count and is empty
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetSlot(), -1);
  EXPECT_EQ(SplineDataEx::UseCount(sb), 2u);
}

// Handles are copied and destroyed on any thread; the counts stay exact under contention.
TEST_F(CurveHandle, ConcurrentCopiesAndDestructionsKeepTheCountExact) {
  SplineDataDC shared;
  ASSERT_TRUE(Fill(shared));
  const Int32 slot = shared.GetSlot();
  std::vector<std::thread> threads;
  // 8 threads times 5000 rounds each take and give back counts on shared's curve; every count must
  // be returned when the locals die.
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&shared] {
      SplineDataDC kept;
      for (int i = 0; i < 5000; ++i) {
        SplineDataDC copy(shared);
        SplineDataDC other(copy);
        kept = other;
        // Every seventh round kept is emptied, so counts are also released through assignment, not
        // only through destruction.
        if (i % 7 == 0) kept = SplineDataDC();
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(SplineDataEx::UseCount(slot), 1u);
  EXPECT_DOUBLE_EQ(shared.EvalY(0.5), 0.25);
}

TEST_F(CurveHandle, SetFromPointsMakesPlainKnotsInOrderOrReversed) {
  const Vector pts[3] = {Vector(0.0, 1.0, 2.0), Vector(1.5, -1.0, 0.5), Vector(3.0, 4.0, -1.0)};
  for (Bool reverse : {false, true}) {
    SplineDataEx h;
    ASSERT_TRUE(h.SetFromPoints(3, pts, reverse));
    const SplineData* s = h.GetData();
    ASSERT_EQ(s->GetKnotCount(), 3);
    for (Int32 i = 0; i < 3; ++i) {
      const CustomSplineKnot* k = s->GetKnot(i);
      // Reversed input puts the last point first: knot i takes pts[2 - i].
      EXPECT_EQ(k->vPos, pts[reverse ? 2 - i : i]);
      EXPECT_EQ(k->lFlagsSettings, 0);
      EXPECT_EQ(k->vTangentLeft, Vector());
      EXPECT_EQ(k->vTangentRight, Vector());
      EXPECT_EQ(k->interpol, CustomSplineKnotInterpolation::CUBIC);
    }
  }
}

TEST_F(CurveHandle, SetFromKnotsReplacesTheKnotsWithTangentKnots) {
  SplineDataEx h;
  ASSERT_TRUE(h.SetFromPoints(2, std::array<Vector, 2>{Vector(0, 0, 0), Vector(1, 1, 0)}.data(), false));
  const Vector2d pos[5] = {{0, 0.1}, {0.25, 0.3}, {0.5, -0.25}, {0.75, 1.2}, {1, 0}};
  const Vector2d left[5] = {{0, 0}, {-0.1, 0}, {-0.1, 0}, {-0.1, 0}, {-0.245, -0.604}};
  const Vector2d right[5] = {{0.1, 0}, {0.1, 0}, {0.1, 0}, {0.1, 0}, {0, 0}};
  const SplineData* before = h.GetData();
  // SetFromKnots5 refills the curve the handle already has instead of allocating another.
  ASSERT_TRUE(h.SetFromKnots5(pos, left, right));
  EXPECT_EQ(h.GetData(), before) << "the handle's curve is reused";
  ASSERT_EQ(h.GetData()->GetKnotCount(), 5);
  for (Int32 i = 0; i < 5; ++i) {
    const CustomSplineKnot* k = h.GetData()->GetKnot(i);
    EXPECT_EQ(k->vPos, Vector(pos[i].x, pos[i].y, 0));
    EXPECT_EQ(k->vTangentLeft, Vector(left[i].x, left[i].y, 0));
    EXPECT_EQ(k->vTangentRight, Vector(right[i].x, right[i].y, 0));
    EXPECT_EQ(k->lFlagsSettings, 0x10010);
    EXPECT_EQ(k->interpol, CustomSplineKnotInterpolation::BEZIER);
  }
  // The curve passes through its knots, so at x 0.5 it gives knot 2's y exactly.
  EXPECT_EQ(h.EvalY(0.5), -0.25);

  // Refused requests leave the handle's curve empty, never half set.
  EXPECT_FALSE(h.SetFromKnots(-1, pos, left, right));
  EXPECT_EQ(h.GetData()->GetKnotCount(), 0);
  EXPECT_FALSE(h.SetFromKnots(3, pos, nullptr, right));
  EXPECT_FALSE(h.SetFromPoints(2, nullptr, false));
}

TEST_F(CurveHandle, AssignFromCopiesTheSourceKnots) {
  SplineData* source = SplineData::Alloc();
  ASSERT_NE(source, nullptr);
  source->InsertKnot(0.0, 2.0);
  source->InsertKnot(1.0, 4.0);
  SplineDataEx h;
  // AssignFrom copies the knots into the handle's own curve, so source can be freed below.
  ASSERT_TRUE(h.AssignFrom(source));
  ASSERT_NE(h.GetData(), source);
  ASSERT_EQ(h.GetData()->GetKnotCount(), 2);
  EXPECT_EQ(h.GetData()->GetKnot(1)->vPos, Vector(1.0, 4.0, 0.0));
  SplineData::Free(source);

  // No source (a container without the curve): the curve is left empty.
  EXPECT_FALSE(h.AssignFrom(nullptr));
  // The handle keeps its curve object; only its knots are cleared.
  ASSERT_NE(h.GetData(), nullptr);
  EXPECT_EQ(h.GetData()->GetKnotCount(), 0);
}

// Only the sole holder of a curve hands it over; a shared curve or an empty handle gives nothing.
TEST_F(CurveHandle, TakeDataHandsOverOnlyACurveNoOtherHandleHolds) {
  SplineDataEx empty;
  EXPECT_EQ(empty.TakeData(), nullptr);

  SplineDataEx a;
  ASSERT_TRUE(Fill(a));
  const Int32 slot = a.GetSlot();
  {
    const SplineDataEx b(a);
    // b still shares the curve, so a keeps it and the count stays 2.
    EXPECT_EQ(a.TakeData(), nullptr);
    EXPECT_EQ(SplineDataEx::UseCount(slot), 2u);
    EXPECT_NE(a.GetData(), nullptr);
  }
  const SplineData* held = a.GetData();
  const Int64 live = hostmem::LiveCount();
  // a is now the sole holder: the curve leaves the handle, its slot is released, and freeing it
  // becomes the caller's job.
  SplineData* taken = a.TakeData();
  EXPECT_EQ(taken, held);
  EXPECT_EQ(a.GetData(), nullptr);
  EXPECT_EQ(a.GetSlot(), -1);
  EXPECT_EQ(SplineDataEx::UseCount(slot), 0u) << "the slot is free again";
  EXPECT_EQ(hostmem::LiveCount(), live) << "the curve is the caller's now, not freed";
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->GetKnotCount(), 3);
  SplineData::Free(taken);
}

// CoreLock's destructor writes the message only when the lock is still held; both the released and
// the held case run.
TEST(CoreLock, ReportsALockStillHeldWhenDestroyed) {
  const char* kMessage = "Assertion failed: The CoreLock is still set while being destructed.\n";
  for (bool held : {false, true}) {
    std::optional<CoreLock> lock(std::in_place);
    lock->Lock();
    if (!held) lock->Unlock();
    EXPECT_EQ(lock->IsLocked(), held);
    ::testing::internal::CaptureStderr();
    // The lock is destroyed inside the capture, so its message, if any, is caught.
    lock.reset();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), held ? kMessage : "");
  }
}
}  // namespace
