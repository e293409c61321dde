#pragma once
// A test of curves: the use-count table of the curve slots is process-wide, so every test starts and
// ends with all slots free and the table at its first chunk, and gives back every host block it takes.
#include <gtest/gtest.h>

#include "splineDataEx.h"
#include "support/leakCheckedTest.h"

class CurveSlotsTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    ASSERT_EQ(SplineDataEx::SlotCount(), SplineDataEx::kFirstChunkSlots);
    for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) ASSERT_EQ(SplineDataEx::UseCount(s), 0u) << "slot " << s;
  }
  // Callers release their curves first.
  void TearDown() override {
    for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) EXPECT_EQ(SplineDataEx::UseCount(s), 0u) << "slot " << s;
    EXPECT_EQ(SplineDataEx::SlotCount(), SplineDataEx::kFirstChunkSlots) << "the grown chunks given back";
    LeakCheckedTest::TearDown();
  }
};
