#include "customDataEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <thread>
#include <vector>

#include "host/memory.h"
#include "host/splinedata.h"
#include "support/leakCheckedTest.h"

namespace {
// A use-count table of its own whose first chunk has 4 slots: chunk 1 holds slots 4 .. 11, chunk 2
// slots 12 .. 27.
using SmallTable = CustomDataEx<SplineData, 4>;

// The table where it ends after slot s was taken.
Int32 TableEndHolding(Int32 s) { return s < 4 ? 4 : s < 12 ? 12 : 28; }

// Every test gives back its slots; the table is then at its first chunk again, its blocks freed.
class SlotTable : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    ASSERT_EQ(SmallTable::SlotCount(), 4);
  }
  void TearDown() override {
    EXPECT_EQ(SmallTable::SlotCount(), 4);
    LeakCheckedTest::TearDown();
  }
};

// Slots are handed out lowest first into each new chunk, and every count stays at its index while
// the table grows; emptied chunks go back from the top, one empty chunk kept above a used one.
TEST_F(SlotTable, GrowsByChunksThatKeepEverySlotsIndexAndCount) {
  const Int live = hostmem::LiveCount();
  auto countOf = [](Int32 s) { return static_cast<UInt32>(s % 3 + 1); };
  for (Int32 s = 0; s < 28; ++s) {
    SCOPED_TRACE(s);
    ASSERT_EQ(SmallTable::AllocSlot(), s) << "the lowest free slot";
    for (UInt32 r = 1; r < countOf(s); ++r) SmallTable::AddRef(s);
    EXPECT_EQ(SmallTable::SlotCount(), TableEndHolding(s));
    EXPECT_EQ(hostmem::LiveCount(), live + (s < 4 ? 0 : s < 12 ? 1 : 2)) << "one host block per chunk beyond the first";
    for (Int32 t = 0; t <= s; ++t) ASSERT_EQ(SmallTable::UseCount(t), countOf(t)) << "slot " << t;
  }
  EXPECT_EQ(SmallTable::UseCount(28), 0u) << "outside the table";

  struct Step {
    Int32 from, to;   // the slots given back, [from, to)
    Int32 slotCount;  // the table afterwards
  };
  const Step steps[] = {{12, 28, 28}, {4, 12, 12}, {1, 4, 12}, {0, 1, 4}};
  for (const Step& step : steps) {
    for (Int32 s = step.from; s < step.to; ++s) {
      for (UInt32 left = countOf(s); left-- > 0;) {
        Int32 slot = s;
        EXPECT_EQ(SmallTable::Release(slot), left);
        EXPECT_EQ(slot, -1);
      }
    }
    EXPECT_EQ(SmallTable::SlotCount(), step.slotCount) << "slots " << step.from << " to " << step.to << " given back";
  }
}

// With every slot in use and no memory for the next chunk, a request is refused, counted for the
// thread, and the table stays as it was; the next request grows it. A slot freed below is taken first.
TEST_F(SlotTable, AFailedChunkAllocationRefusesTheSlotUntilMemoryIsThere) {
  std::vector<Int32> held;
  for (Int32 s = 0; s < 4; ++s) held.push_back(SmallTable::AllocSlot());
  const Int live = hostmem::LiveCount();
  const UInt32 refused = SmallTable::RefusedOnThisThread();
  hostmem::FailAllocationAfter(1);
  EXPECT_EQ(SmallTable::AllocSlot(), -1);
  EXPECT_EQ(SmallTable::RefusedOnThisThread(), refused + 1);
  EXPECT_EQ(SmallTable::SlotCount(), 4);
  EXPECT_EQ(hostmem::LiveCount(), live);
  for (Int32 s : held) EXPECT_EQ(SmallTable::UseCount(s), 1u);

  held.push_back(SmallTable::AllocSlot());
  EXPECT_EQ(held.back(), 4) << "grown once memory is there";
  EXPECT_EQ(SmallTable::RefusedOnThisThread(), refused + 1);
  SmallTable::Release(held[2]);
  EXPECT_EQ(SmallTable::AllocSlot(), 2);
  held[2] = 2;
  for (Int32& s : held) SmallTable::Release(s);
}

// Threads take and give back slots at once across the chunk borders: no slot is handed to two
// holders, and every count ends exact.
TEST_F(SlotTable, ThreadsTakingSlotsAtOnceNeverShareOne) {
  constexpr int kThreads = 16;
  constexpr int kEach = 20;
  std::vector<std::vector<Int32>> taken(kThreads);
  std::latch ready(kThreads), counted(kThreads + 1), release(1);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ready.arrive_and_wait();
      for (int i = 0; i < kEach; ++i) {
        taken[static_cast<size_t>(t)].push_back(SmallTable::AllocSlot());
        if (i % 4 == 3) {  // give one back now and then, so that lower slots come free while it grows
          Int32 s = taken[static_cast<size_t>(t)][static_cast<size_t>(i - 1)];
          SmallTable::Release(s);
          taken[static_cast<size_t>(t)][static_cast<size_t>(i - 1)] = -1;
        }
      }
      counted.count_down();
      release.wait();
      for (Int32& s : taken[static_cast<size_t>(t)]) SmallTable::Release(s);
    });
  }
  counted.arrive_and_wait();
  std::vector<Int32> all;
  for (const std::vector<Int32>& mine : taken)
    for (Int32 s : mine)
      if (s != -1) all.push_back(s);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a slot handed out twice";
  EXPECT_GE(all.front(), 0) << "a slot refused";
  for (Int32 s : all) EXPECT_EQ(SmallTable::UseCount(s), 1u) << "slot " << s;
  release.count_down();
  for (std::thread& t : threads) t.join();
  for (Int32 s = 0; s < SmallTable::SlotCount(); ++s) EXPECT_EQ(SmallTable::UseCount(s), 0u) << "slot " << s;
}
}  // namespace
