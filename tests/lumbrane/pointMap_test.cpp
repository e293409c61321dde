/*
 * Tests for a one-dimensional map of Int32 entries held in an array with a count in use and a
 * larger capacity, and for a two-dimensional map whose rows are such maps. -1 marks an unset
 * entry: allocation fills every slot with it, and shifts, removals and empty rows restore it. The
 * helpers build maps and read them back whole, either up to capacity or row by row up to each
 * count, so each case can check the slots beyond the count as well. The fixture's leak check and
 * the allocation-failure switch in hostmem test that failed calls release what they took and
 * change nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/memory.h"
#include "point1DMap.h"
#include "point2DMap.h"
#include "support/leakCheckedTest.h"

namespace {

// A map of the given entries, capacity entries allocated.
void Make(point1DMap& m, const std::vector<Int32>& entries, Int32 capacity) {
  // An ASSERT inside a void helper only returns from the helper, so a refused Init here lets the
  // calling test go on with an empty map.
  ASSERT_TRUE(m.Init(static_cast<Int32>(entries.size()), capacity));
  // Entries are written through data directly, so they may include -1 to plant unset entries among
  // set ones.
  for (size_t i = 0; i < entries.size(); ++i) m.data[i] = entries[i];
}

// All capacity entries, in use or not.
std::vector<Int32> All(const point1DMap& m) { return std::vector<Int32>(m.data, m.data + m.capacity); }

// Each row's entries in use.
std::vector<std::vector<Int32>> Rows(const point2DMap& m) {
  // Only each row's count entries are read, so a row with no array (count 0) comes back empty
  // instead of being dereferenced.
  std::vector<std::vector<Int32>> out;
  for (Int32 r = 0; r < m.rowCount; ++r) out.emplace_back(m.rows[r].data, m.rows[r].data + m.rows[r].count);
  return out;
}

// Rows with entries 10 r + c.
void MakeGrid(point2DMap& m, Int32 rows, Int32 rowCapacity, Int32 cols, Int32 colCapacity) {
  // Each entry 10 r + c encodes its original row, so after rows move a case can tell where each
  // ended up, e.g. {30, 31} is the old row 3.
  ASSERT_TRUE(m.Init(rows, rowCapacity, cols, colCapacity));
  for (Int32 r = 0; r < rows; ++r)
    for (Int32 c = 0; c < cols; ++c) m.rows[r].data[c] = 10 * r + c;
}

using Point1DMap = LeakCheckedTest;
using Point2DMap = LeakCheckedTest;

TEST_F(Point1DMap, InitAllocatesUnsetEntriesAndRefusesBadCounts) {
  struct Case {
    Int32 count, capacity;
    Bool ok;
    Int32 wantCount, wantCapacity;
  };
  // clang-format off
  const Case cases[] = {
      {3, 5, true, 3, 5},    // all five entries -1
      {0, 4, true, 0, 4},    //
      {0, 0, true, 0, 0},    // nothing to allocate
      {0, -2, true, 0, 0},   //
      {6, 5, false, 0, 0},   // the array could not hold the count
      {-1, 5, false, 0, 0},  //
      {2, 0, false, 0, 0},   // a count with no room at all
  };
  // clang-format on
  for (const Case& c : cases) {
    // The trace names the count/capacity pair that failed, since the cases carry no names.
    SCOPED_TRACE(testing::Message() << c.count << "/" << c.capacity);
    point1DMap m;
    EXPECT_EQ(m.Init(c.count, c.capacity), c.ok);
    EXPECT_EQ(m.count, c.wantCount);
    EXPECT_EQ(m.capacity, c.wantCapacity);
    // With capacity 0 or less nothing is allocated, so there are no entries to compare.
    if (c.wantCapacity > 0) {
      EXPECT_EQ(All(m), std::vector<Int32>(size_t(c.wantCapacity), -1));
    }
  }
  // The one-argument constructor gives count and capacity both equal to its argument; a negative
  // argument allocates nothing.
  point1DMap sized(4);
  EXPECT_EQ(sized.count, 4);
  EXPECT_EQ(sized.capacity, 4);
  point1DMap negative(-3);
  EXPECT_EQ(negative.data, nullptr);
}

TEST_F(Point1DMap, SecondInitAndFailedAllocationAreRefused) {
  point1DMap m;
  Make(m, {7, 8}, 3);
  Int32* before = m.data;
  // A second Init on a map that already has an array is refused and leaves the array, its entries
  // and the padding -1 as they were.
  EXPECT_FALSE(m.Init(4, 4));
  EXPECT_EQ(m.data, before);
  EXPECT_EQ(All(m), (std::vector<Int32>{7, 8, -1}));

  point1DMap failing;
  // With the allocation made to fail, Init must report false and leave all three fields at their
  // empty values.
  hostmem::FailAllocationAfter(1);
  EXPECT_FALSE(failing.Init(2, 2));
  EXPECT_EQ(failing.data, nullptr);
  EXPECT_EQ(failing.count, 0);
  EXPECT_EQ(failing.capacity, 0);
}

TEST_F(Point1DMap, MoveToHandsTheArrayOverAndKeepsItOnItself) {
  point1DMap a, b;
  Make(a, {1, 2}, 4);
  Make(b, {9}, 1);
  Int32* array = a.data;
  // MoveTo releases the target's array before taking the source's, and the source ends empty.
  a.MoveTo(b);  // b's own array is released (the fixture checks for leaks)
  EXPECT_EQ(b.data, array);
  EXPECT_EQ(b.count, 2);
  EXPECT_EQ(b.capacity, 4);
  EXPECT_EQ(a.data, nullptr);
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(a.capacity, 0);

  // Moving a map onto itself must keep its array; releasing first would free the array it then
  // takes.
  b.MoveTo(b);
  EXPECT_EQ(b.data, array);
  EXPECT_EQ(All(b), (std::vector<Int32>{1, 2, -1, -1}));
}

TEST_F(Point1DMap, InsertAndRemoveShiftWithinTheArray) {
  enum Op { kInsert, kRemove };
  struct Case {
    const char* name;
    std::vector<Int32> entries;
    Int32 capacity;
    Op op;
    Int32 pos, n;
    Bool ok;
    std::vector<Int32> after;  // every entry up to capacity
    Int32 count;
  };
  // clang-format off
  const Case cases[] = {
      {"insert at front", {10, 11, 12}, 5, kInsert, 0, 2, true, {-1, -1, 10, 11, 12}, 5},
      {"insert inside", {10, 11, 12}, 5, kInsert, 1, 1, true, {10, -1, 11, 12, -1}, 4},
      {"insert before last", {10, 11, 12}, 6, kInsert, 2, 3, true, {10, 11, -1, -1, -1, 12}, 6},
      {"insert past capacity", {10, 11, 12, 13, 14}, 5, kInsert, 0, 1, false, {10, 11, 12, 13, 14}, 5},
      {"append refused", {10, 11, 12}, 5, kInsert, 3, 1, false, {10, 11, 12, -1, -1}, 3},
      {"insert at -1", {10, 11, 12}, 5, kInsert, -1, 1, false, {10, 11, 12, -1, -1}, 3},
      {"insert negative n", {10, 11, 12}, 5, kInsert, 1, -1, false, {10, 11, 12, -1, -1}, 3},
      {"insert nothing", {10, 11, 12}, 5, kInsert, 1, 0, true, {10, 11, 12, -1, -1}, 3},
      {"remove inside", {10, 11, 12, 13}, 6, kRemove, 1, 2, true, {10, 13, -1, -1, -1, -1}, 2},
      {"remove front", {10, 11, 12, 13}, 4, kRemove, 0, 1, true, {11, 12, 13, -1}, 3},
      {"remove tail", {10, 11, 12, 13}, 4, kRemove, 2, 2, true, {10, 11, -1, -1}, 2},
      {"remove all", {10, 11}, 2, kRemove, 0, 2, true, {-1, -1}, 0},
      {"remove past count", {10, 11, 12, 13}, 4, kRemove, 3, 2, false, {10, 11, 12, 13}, 4},
      {"remove at count", {10, 11, 12}, 4, kRemove, 3, 0, false, {10, 11, 12, -1}, 3},
      {"remove negative n", {10, 11, 12}, 4, kRemove, 0, -2, false, {10, 11, 12, -1}, 3},
      {"remove nothing", {10, 11, 12}, 4, kRemove, 1, 0, true, {10, 11, 12, -1}, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point1DMap m;
    Make(m, c.entries, c.capacity);
    const Bool ok = c.op == kInsert ? m.InsertUnset(c.pos, c.n) : m.Remove(c.pos, c.n);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(All(m), c.after);
    EXPECT_EQ(m.count, c.count);
  }
}

// Init(3, 5) leaves room for exactly two more entries; once count equals capacity any further
// insert is refused.
TEST_F(Point1DMap, InitThreeOfFiveTakesTwoInsertsThenIsFull) {
  point1DMap m;
  ASSERT_TRUE(m.Init(3, 5));
  EXPECT_TRUE(m.InsertUnset(0, 2));
  EXPECT_FALSE(m.InsertUnset(0, 1));
  EXPECT_EQ(m.count, 5);
}

TEST_F(Point1DMap, RangeReadsStopAtUnsetEntries) {
  struct Case {
    const char* name;
    std::vector<Int32> entries;
    Int32 start, n;
    Bool reverse;
    Bool ok;
    std::vector<Int32> dst;  // dst after the copy, starting from all 0
    Bool rangeNull;          // GetRange's answer
  };
  // clang-format off
  const Case cases[] = {
      {"unset inside", {5, -1, 7}, 0, 3, false, false, {5, 0, 0}, true},
      {"reversed", {4, 5, 6, 7}, 1, 3, true, true, {7, 6, 5}, false},
      {"forward", {4, 5, 6, 7}, 1, 3, false, true, {5, 6, 7}, false},
      {"reversed meets unset", {4, -1, 6, 7}, 0, 4, true, false, {7, 6, 0, 0}, true},
      {"past count", {4, 5, 6}, 2, 2, false, false, {0, 0}, true},
      {"start at count", {4, 5, 6}, 3, 0, false, false, {}, true},
      {"negative start", {4, 5, 6}, -1, 1, false, false, {0}, true},
      {"negative n", {4, 5, 6}, 0, -1, false, false, {}, true},
      {"empty range", {4, 5, 6}, 1, 0, false, true, {}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point1DMap m;
    // Capacity is one more than count, so the past-count cases show that reads are bounded by
    // count, not capacity.
    Make(m, c.entries, static_cast<Int32>(c.entries.size()) + 1);
    std::vector<Int32> dst(c.dst.size(), 0);
    // CopyRange copies entry by entry and stops at the first unset one, returning false; slots it
    // never reached keep their 0.
    EXPECT_EQ(m.CopyRange(c.start, c.n, dst.data(), c.reverse), c.ok);
    EXPECT_EQ(dst, c.dst);
    // GetRange returns a pointer into the array only when all n entries are in range and set; an
    // empty range inside count still gets a pointer.
    Int32* range = m.GetRange(c.start, c.n);
    EXPECT_EQ(range == nullptr, c.rangeNull);
    if (range) {
      EXPECT_EQ(range, m.data + c.start);
    }
  }
}

TEST_F(Point1DMap, NearestSetEntryScansTowardTheEnds) {
  point1DMap m;
  // Count is 5 inside capacity 6, so index 5 tests the count bound.
  Make(m, {-1, 8, -1, 9, -1}, 6);
  struct Case {
    Int32 i, before, after;
  };
  // clang-format off
  const Case cases[] = {
      {0, -1, 8}, {1, 8, 8}, {2, 8, 9}, {3, 9, 9}, {4, 9, -1},
      {5, -1, -1},  // at count: out of range even within capacity
      {-1, -1, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.i);
    // Both scans return the entry's value, not its index: from 2, LastSetAtOrBefore walks down to
    // index 1 and returns 8, FirstSetAtOrAfter walks up to index 3 and returns 9.
    EXPECT_EQ(m.LastSetAtOrBefore(c.i), c.before);
    EXPECT_EQ(m.FirstSetAtOrAfter(c.i), c.after);
  }
}

TEST_F(Point1DMap, WritesAndFillsStayWithinCapacity) {
  const Int32 src[] = {1, 2, 3};
  enum Op { kRange, kStrided, kFill };
  struct Case {
    const char* name;
    Op op;
    Int32 start, n, gap;
    Bool reverse;
    std::vector<Int32> after;  // capacity 6, count 4, all entries -1 before
  };
  // clang-format off
  const Case cases[] = {
      {"range", kRange, 1, 3, 0, false, {-1, 1, 2, 3, -1, -1}},
      {"range reversed", kRange, 0, 3, 0, true, {3, 2, 1, -1, -1, -1}},
      {"range beyond count", kRange, 4, 2, 0, false, {-1, -1, -1, -1, 1, 2}},
      {"range over capacity", kRange, 5, 3, 0, false, {-1, -1, -1, -1, -1, 1}},
      {"range from before 0", kRange, -1, 3, 0, false, {2, 3, -1, -1, -1, -1}},
      {"strided", kStrided, 1, 3, 1, false, {-1, 1, -1, 2, -1, 3}},
      {"strided reversed", kStrided, 0, 2, 2, true, {2, -1, -1, 1, -1, -1}},
      {"strided over capacity", kStrided, 2, 3, 2, false, {-1, -1, 1, -1, -1, 2}},
      {"fill", kFill, 1, 2, 0, false, {-1, 7, 7, -1, -1, -1}},
      {"fill count", kFill, 0, -1, 0, false, {7, 7, 7, 7, -1, -1}},
      {"fill over capacity", kFill, 4, 9, 0, false, {-1, -1, -1, -1, 7, 7}},
      {"fill negative n", kFill, 0, -2, 0, false, {-1, -1, -1, -1, -1, -1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point1DMap m;
    ASSERT_TRUE(m.Init(4, 6));
    if (c.op == kRange) m.WriteRange(c.start, c.n, src, c.reverse);
    if (c.op == kStrided) m.WriteStrided(c.start, c.n, c.gap, src, c.reverse);
    if (c.op == kFill) m.Fill(c.start, c.n, 7);
    EXPECT_EQ(All(m), c.after);
    EXPECT_EQ(m.count, 4);
  }
  point1DMap empty;
  // Writes and fills on a map with no array do nothing and allocate nothing.
  empty.WriteRange(0, 3, src, false);
  empty.Fill(0, 3, 7);
  EXPECT_EQ(empty.data, nullptr);
}

TEST_F(Point2DMap, InitMakesRowsAndRefusesBadCounts) {
  struct Case {
    const char* name;
    Int32 rows, rowCapacity, cols, colCapacity;
    Bool ok;
    Int32 rowCount, wantRowCapacity;
  };
  // clang-format off
  const Case cases[] = {
      {"grid", 2, 3, 4, 5, true, 2, 3},
      {"no rows", 0, 0, 4, 4, true, 0, 0},
      {"rows without room", 2, 0, 4, 4, false, 0, 0},
      {"rows above capacity", 4, 3, 2, 2, false, 0, 0},
      {"negative rows", -1, 3, 2, 2, false, 0, 0},
      {"row refuses its count", 2, 2, 5, 4, false, 0, 2},  // row 0 refuses, the array stays
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point2DMap m;
    EXPECT_EQ(m.Init(c.rows, c.rowCapacity, c.cols, c.colCapacity), c.ok);
    EXPECT_EQ(m.rowCount, c.rowCount);
    EXPECT_EQ(m.rowCapacity, c.wantRowCapacity);
    for (Int32 r = 0; r < m.rowCount; ++r) {
      EXPECT_EQ(m.rows[r].count, c.cols);
      EXPECT_EQ(m.rows[r].capacity, c.colCapacity);
    }
    // Row slots beyond rowCount must have no array.
    for (Int32 r = m.rowCount; r < m.rowCapacity; ++r) EXPECT_EQ(m.rows[r].data, nullptr);
  }

  point2DMap filled;
  MakeGrid(filled, 1, 2, 2, 2);
  // As in one dimension, a second Init is refused and the existing grid is kept.
  EXPECT_FALSE(filled.Init(2, 2, 2, 2));
  EXPECT_EQ(Rows(filled), (std::vector<std::vector<Int32>>{{0, 1}}));
}

TEST_F(Point2DMap, InitMakesEveryRowInOneBlockOrNone) {
  point2DMap m;
  // Allocation is failed from the second request on, so Init succeeds only if the rows and all
  // their entries come from one allocation.
  hostmem::FailAllocationAfter(2);  // one block for the rows and their entries
  ASSERT_TRUE(m.Init(3, 4, 2, 3));
  hostmem::FailAllocationAfter(0);
  // A single allocation beyond those live before the test confirms that one block holds the rows
  // and their entries.
  EXPECT_EQ(hostmem::LiveCount(), live_ + 1);
  for (Int32 r = 0; r < 3; ++r) {
    EXPECT_EQ(m.rows[r].count, 2);
    EXPECT_EQ(m.rows[r].capacity, 3);
  }
  EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{-1, -1}, {-1, -1}, {-1, -1}}));
  EXPECT_EQ(m.rows[3].data, nullptr);
  // Rows share the block without overlapping: each keeps its own entries up to its capacity.
  for (Int32 r = 0; r < 3; ++r) m.rows[r].Fill(0, 3, 10 * r);
  for (Int32 r = 0; r < 3; ++r) EXPECT_EQ(m.rows[r].data[2], 10 * r);

  point2DMap refused;  // a row count Init would refuse: the rows stay empty
  // Cols 3 over colCapacity 2 is refused after the row array exists, so rowCapacity stays 2 with
  // no rows in use.
  EXPECT_FALSE(refused.Init(2, 2, 3, 2));
  EXPECT_EQ(refused.rowCount, 0);
  EXPECT_EQ(refused.rowCapacity, 2);

  point2DMap none;
  // When the only allocation fails, nothing is kept: rows stays null and rowCapacity 0.
  hostmem::FailAllocationAfter(1);
  EXPECT_FALSE(none.Init(1, 1, 2, 2));
  EXPECT_EQ(none.rows, nullptr);
  EXPECT_EQ(none.rowCapacity, 0);
}

TEST_F(Point2DMap, DestroyingReleasesEveryRow) {
  {
    point2DMap m;
    ASSERT_TRUE(m.Init(4, 5, 16, 18));
    // The inserted row gets an array of its own, and removing row 2 releases a row from the block
    // while the other rows still use it, so two allocations stay live.
    ASSERT_TRUE(m.InsertRows(1, 1, 4, -1));  // a row of its own beside the block's
    ASSERT_TRUE(m.RemoveRows(2, 1));
    EXPECT_EQ(hostmem::LiveCount(), live_ + 2);
  }
  // Leaving the scope must release both the shared block and the separate row.
  EXPECT_EQ(hostmem::LiveCount(), live_);
  point2DMap m;
  ASSERT_TRUE(m.Init(2, 3, 2, 2));
  // Free resets the map to empty, so it may be initialised again.
  m.Free();
  EXPECT_EQ(m.rows, nullptr);
  EXPECT_EQ(m.rowCount, 0);
  EXPECT_EQ(m.rowCapacity, 0);
}

TEST_F(Point2DMap, RowInsertAndRemoveMoveRowsWithTheirArrays) {
  using Grid = std::vector<std::vector<Int32>>;
  enum Op { kInsert, kRemove };
  struct Case {
    const char* name;
    Int32 rows, rowCapacity;
    Op op;
    Int32 pos, n, cols, colCapacity;
    Bool ok;
    Grid after;
  };
  // clang-format off
  const Case cases[] = {
      {"insert one inside", 2, 3, kInsert, 1, 1, 4, -1, true, {{0, 1}, {-1, -1, -1, -1}, {10, 11}}},
      {"insert two at front", 2, 4, kInsert, 0, 2, 1, 3, true, {{-1}, {-1}, {0, 1}, {10, 11}}},
      {"insert one at front of three", 3, 4, kInsert, 0, 1, 2, 2, true, {{-1, -1}, {0, 1}, {10, 11}, {20, 21}}},
      {"insert past capacity", 2, 3, kInsert, 0, 2, 2, 2, false, {{0, 1}, {10, 11}}},
      {"append refused", 2, 3, kInsert, 2, 1, 2, 2, false, {{0, 1}, {10, 11}}},
      {"insert negative n", 2, 3, kInsert, 0, -1, 2, 2, false, {{0, 1}, {10, 11}}},
      {"insert nothing", 2, 3, kInsert, 1, 0, 2, 2, true, {{0, 1}, {10, 11}}},
      {"insert refused row count", 2, 3, kInsert, 0, 1, 3, 2, false, {{0, 1}, {10, 11}}},
      {"remove first", 3, 3, kRemove, 0, 1, 0, 0, true, {{10, 11}, {20, 21}}},
      {"remove middle two", 4, 4, kRemove, 1, 2, 0, 0, true, {{0, 1}, {30, 31}}},
      {"remove past count", 3, 3, kRemove, 2, 2, 0, 0, false, {{0, 1}, {10, 11}, {20, 21}}},
      {"remove negative n", 3, 3, kRemove, 0, -1, 0, 0, false, {{0, 1}, {10, 11}, {20, 21}}},
      {"remove nothing", 3, 3, kRemove, 0, 0, 0, 0, true, {{0, 1}, {10, 11}, {20, 21}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point2DMap m;
    MakeGrid(m, c.rows, c.rowCapacity, 2, 2);
    const Int32* firstArray = m.rows[0].data;
    const Bool ok = c.op == kInsert ? m.InsertRows(c.pos, c.n, c.cols, c.colCapacity) : m.RemoveRows(c.pos, c.n);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(Rows(m), c.after);
    EXPECT_EQ(m.rowCount, static_cast<Int32>(c.after.size()));
    // Removed and shifted rows must not leave arrays behind in slots past rowCount.
    for (Int32 r = m.rowCount; r < m.rowCapacity; ++r) EXPECT_EQ(m.rows[r].data, nullptr);
    // A moved row keeps its array: addresses handed out earlier still point at its entries.
    if (c.op == kInsert && c.ok && c.pos == 0 && c.n > 0) {
      // Inserting n rows at the front moves old row 0 to slot n with the same data pointer.
      EXPECT_EQ(m.rows[c.n].data, firstArray);
    }
  }
}

TEST_F(Point2DMap, InsertRowsGivesNewRowsTheirCapacity) {
  point2DMap m;
  MakeGrid(m, 2, 3, 2, 2);
  // Only the new row gets the larger capacity; the rows it displaced keep theirs.
  ASSERT_TRUE(m.InsertRows(1, 1, 4, -1));
  EXPECT_EQ(m.rows[1].count, 4);
  EXPECT_EQ(m.rows[1].capacity, 4);
  EXPECT_EQ(m.rows[2].capacity, 2);
}

TEST_F(Point2DMap, InsertRowsChangesNothingWhenANewRowCannotBeMade) {
  for (Int n : {1, 2}) {
    SCOPED_TRACE(n);
    point2DMap m;
    MakeGrid(m, 2, 4, 2, 2);
    const Int32* arrays[2] = {m.rows[0].data, m.rows[1].data};
    // Failing at the first or the second new row's allocation must both undo the whole insert,
    // releasing any row already made and leaving the old rows in place.
    hostmem::FailAllocationAfter(n);
    EXPECT_FALSE(m.InsertRows(0, 2, 2, 2));
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{0, 1}, {10, 11}}));
    EXPECT_EQ(m.rows[0].data, arrays[0]);
    EXPECT_EQ(m.rows[1].data, arrays[1]);
    EXPECT_EQ(m.rows[2].data, nullptr);
    EXPECT_EQ(m.rows[3].data, nullptr);
  }
}

TEST_F(Point2DMap, ColumnInsertAndRemoveStopAtTheFirstRefusingRow) {
  point2DMap m;
  ASSERT_TRUE(m.Init(3, 3, 2, 3));
  m.rows[1].Free();
  // Row 1 now has capacity 2 equal to its count, so it refuses any column insert.
  ASSERT_TRUE(m.rows[1].Init(2, 2));  // row 1 has no room to grow
  for (Int32 r = 0; r < 3; ++r) m.rows[r].WriteRange(0, 2, std::vector<Int32>{10 * r, 10 * r + 1}.data(), false);

  // Rows are changed in order and the operation stops at the first refusal: row 0 already has the
  // new column, row 2 is never reached.
  EXPECT_FALSE(m.InsertColumns(1, 1));
  EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{0, -1, 1}, {10, 11}, {20, 21}}));

  // Row 0 with count 3 loses its entry 2, then row 1 with count 2 refuses.
  EXPECT_FALSE(m.RemoveColumns(2, 1));  // row 1 has no entry 2
  EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{0, -1}, {10, 11}, {20, 21}}));

  EXPECT_TRUE(m.RemoveColumns(0, 1));
  EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{-1}, {11}, {21}}));
  // With every row accepting, each gets -1 at column 0 and shifts its entries right.
  EXPECT_TRUE(m.InsertColumns(0, 1));
  EXPECT_EQ(Rows(m), (std::vector<std::vector<Int32>>{{-1, -1}, {-1, 11}, {-1, 21}}));
}

TEST_F(Point2DMap, ColumnReadsScanRowsAndSeeMissingEntriesAsUnset) {
  point2DMap m;
  MakeGrid(m, 4, 5, 3, 3);
  m.rows[1].data[1] = -1;
  // Row 2 keeps only 20 with count 1, and row 3 has count 0 with no array, so column reads see
  // both as unset.
  m.rows[2].Remove(1, 2);  // row 2 is (20) only, its entry 1 now -1
  m.rows[3].Free();        // row 3 has no array at all

  struct CopyCase {
    Int32 startRow, n, col;
    Bool reverse, ok;
    std::vector<Int32> dst;
  };
  // clang-format off
  const CopyCase copies[] = {
      {0, 3, 0, false, true, {0, 10, 20}},
      {0, 3, 0, true, true, {20, 10, 0}},
      {0, 3, 1, false, false, {1, 0, 0}},
      {2, 2, 0, true, false, {0, 0}},   // row 3 first: nothing there
      {2, 3, 0, false, false, {0, 0, 0}},  // past rowCount
      {0, 1, 9, false, false, {0}},     // a column no row has
      {-1, 1, 0, false, false, {0}},
  };
  // clang-format on
  for (const CopyCase& c : copies) {
    SCOPED_TRACE(testing::Message() << c.startRow << "," << c.n << "," << c.col << "," << c.reverse);
    std::vector<Int32> dst(c.dst.size(), 0);
    EXPECT_EQ(m.CopyColumnRange(c.startRow, c.n, c.col, dst.data(), c.reverse), c.ok);
    EXPECT_EQ(dst, c.dst);
  }

  struct ScanCase {
    Int32 row, col, last, first;
  };
  // clang-format off
  const ScanCase scans[] = {
      {2, 1, 1, -1}, {1, 1, 1, -1}, {0, 2, 2, 2}, {3, 2, 12, -1},
      {4, 0, -1, -1},   // at rowCount
      {-1, 0, -1, -1},  //
      {1, 7, -1, -1},   // beyond every row's capacity
  };
  // clang-format on
  for (const ScanCase& c : scans) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    EXPECT_EQ(m.LastSetInColumn(c.row, c.col), c.last);
    EXPECT_EQ(m.FirstSetInColumn(c.row, c.col), c.first);
  }
}

TEST_F(Point2DMap, ColumnWritesStayInsideRows) {
  const Int32 src[] = {1, 2, 3};
  enum Op { kRange, kStrided, kFill };
  struct Case {
    const char* name;
    Op op;
    Int32 startRow, n, gap, col;
    Bool reverse;
    std::vector<Int32> column;  // entry col of rows 0 .. 4 (-1 where there is none); rowCount 4, rowCapacity 5
  };
  // clang-format off
  const Case cases[] = {
      {"range", kRange, 1, 3, 0, 1, false, {-1, 1, 2, 3, -1}},
      {"range reversed", kRange, 0, 2, 0, 0, true, {2, 1, -1, -1, -1}},
      {"strided", kStrided, 0, 3, 1, 2, false, {1, -1, 2, -1, -1}},
      {"strided reversed", kStrided, 0, 2, 2, 0, true, {2, -1, -1, 1, -1}},
      {"range past rows", kRange, 3, 3, 0, 1, false, {-1, -1, -1, 1, -1}},
      {"fill", kFill, 1, 2, 0, 0, false, {-1, 7, 7, -1, -1}},
      {"fill rowCount", kFill, 0, -1, 0, 2, false, {7, 7, 7, 7, -1}},
      {"fill past capacity col", kFill, 0, -1, 0, 3, false, {-1, -1, -1, -1, -1}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    point2DMap m;
    ASSERT_TRUE(m.Init(4, 5, 2, 3));
    if (c.op == kRange) m.WriteColumnRange(c.startRow, c.n, c.col, src, c.reverse);
    if (c.op == kStrided) m.WriteColumnStrided(c.startRow, c.n, c.gap, c.col, src, c.reverse);
    if (c.op == kFill) m.FillColumn(c.startRow, c.n, c.col, 7);
    std::vector<Int32> column;
    // Rows are read only below their capacity, since data beyond it belongs to the next row in the
    // block.
    for (Int32 r = 0; r < 5; ++r) column.push_back(c.col < m.rows[r].capacity ? m.rows[r].data[c.col] : -1);
    // Row 4 is past rowCount, so no write may give it an array.
    EXPECT_EQ(m.rows[4].data, nullptr);
    EXPECT_EQ(column, c.column);
  }
}

// Single entries are read and written only where they are in use: inside the capacities but beyond
// the used rows or columns reads as unset and is not written.
TEST_F(Point2DMap, SingleEntriesAreReadAndWrittenOnlyWhereInUse) {
  point2DMap g;
  ASSERT_TRUE(g.Init(2, 3, 2, 4));  // two rows of two columns, room for more
  // SetUsedEntry and UsedEntry reach the same entry as the row's own UsedEntry.
  EXPECT_TRUE(g.SetUsedEntry(1, 1, 5));
  EXPECT_EQ(g.UsedEntry(1, 1), 5);
  EXPECT_EQ(g.rows[1].UsedEntry(1), 5);
  EXPECT_EQ(g.UsedEntry(0, 0), -1);  // in use but unset
  // Each pair lies outside the rows or columns in use, some within capacity, some negative or past
  // capacity; all must be refused and read as -1.
  for (const auto& [r, c] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{9, 9}}) {
    EXPECT_FALSE(g.InUse(r, c)) << r << "," << c;
    EXPECT_FALSE(g.SetUsedEntry(r, c, 3)) << r << "," << c;
    EXPECT_EQ(g.UsedEntry(r, c), -1) << r << "," << c;
  }
  EXPECT_EQ(g.rows[0].data[2], -1);  // the refused write beyond the used columns left the capacity alone
}

}  // namespace
