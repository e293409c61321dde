/*
 * Table-driven checks of BaseSelect: each case builds a selection with single Select calls,
 * applies one range select or edit, then compares the index list, count, last element and
 * membership with the expected sorted list. Cases sit on both sides of 64-index boundaries and
 * include refused, empty, out-of-range and self-referring input, so count and last element cannot
 * drift from the indices.
 */
#include "host/baseselect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// The indices from..to-1.
std::vector<Int32> Iota(Int32 from, Int32 to) {
  // Empty when from >= to; used as Iota(62, 130) to spell out the inclusive range 62..129.
  std::vector<Int32> out;
  for (Int32 i = from; i < to; ++i) out.push_back(i);
  return out;
}

struct RangeCase {
  const char* name;
  std::vector<Int32> before;  // selected first
  Int32 min;
  Int32 max;
  // The expected return of SelectAll; after is the sorted selection expected afterwards, unchanged
  // from before when the range is refused.
  Bool ok;
  std::vector<Int32> after;
};

// A range select grows the selection in one step: indices already selected inside or outside the
// range must neither be counted twice nor lost, and a refused range changes nothing.
TEST(BaseSelect, SelectAllSelectsTheRangeAndCountsEachIndexOnce) {
  const RangeCase cases[] = {
      {"empty selection", {}, 2, 5, true, {2, 3, 4, 5}},
      {"one index", {}, 0, 0, true, {0}},
      {"overlap inside the range", {3, 4}, 2, 5, true, {2, 3, 4, 5}},
      {"indices beyond the range kept", {1, 9}, 3, 4, true, {1, 3, 4, 9}},
      {"range inside the current size", {20}, 5, 6, true, {5, 6, 20}},
      {"range across words", {64}, 62, 129, true, Iota(62, 130)},
      {"whole word", {}, 64, 127, true, Iota(64, 128)},
      {"negative start refused", {1}, -1, 3, false, {1}},
      {"reversed range refused", {1}, 4, 3, false, {1}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    BaseSelect s;
    for (Int32 i : c.before) s.Select(i);
    EXPECT_EQ(s.SelectAll(c.min, c.max), c.ok);
    // A refused range must leave the earlier indices exactly as they were.
    EXPECT_EQ(s.GetIndices(), c.after);
    EXPECT_EQ(s.GetCount(), static_cast<Int32>(c.after.size()));
    // An empty selection reports -1 as its last element.
    EXPECT_EQ(s.GetLastElement(), c.after.empty() ? -1 : c.after.back());
  }
}

// The editing calls keep the count and the last element in step with the indices, also when
// indices sit on either side of a 64-index boundary.
TEST(BaseSelect, EditsKeepCountAndLastElementInStep) {
  struct EditCase {
    const char* name;
    std::vector<Int32> before;
    void (*edit)(BaseSelect&);
    std::vector<Int32> after;
  };
  const EditCase cases[] = {
      {"truncate inside a word", {3, 63, 64, 70, 200}, [](BaseSelect& s) { s.Truncate(65); }, {3, 63, 64}},
      {"truncate on a word boundary", {3, 63, 64, 200}, [](BaseSelect& s) { s.Truncate(64); }, {3, 63}},
      {"truncate to nothing", {0, 130}, [](BaseSelect& s) { s.Truncate(-2); }, {}},
      {"truncate beyond the last", {5, 70}, [](BaseSelect& s) { s.Truncate(1000); }, {5, 70}},
      {"deselect the last", {5, 128}, [](BaseSelect& s) { s.Deselect(128); }, {5}},
      {"deselect unselected", {5}, [](BaseSelect& s) { s.Deselect(6); s.Deselect(900); s.Deselect(-1); }, {5}},
      {"toggle", {5, 64}, [](BaseSelect& s) { s.Toggle(64); s.Toggle(127); }, {5, 127}},
      {"merge counts overlaps once",
       {1, 64},
       [](BaseSelect& s) {
         BaseSelect other;
         other.Select(64);
         other.Select(65);
         other.Select(300);
         s.Merge(&other);
       },
       {1, 64, 65, 300}},
      {"merge with itself", {1, 64}, [](BaseSelect& s) { s.Merge(&s); }, {1, 64}},
      {"set indices", {7}, [](BaseSelect& s) { s.SetIndices({-3, 66, 2, 66}); }, {2, 66}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    BaseSelect s;
    for (Int32 i : c.before) s.Select(i);
    c.edit(s);
    EXPECT_EQ(s.GetIndices(), c.after);
    EXPECT_EQ(s.GetCount(), static_cast<Int32>(c.after.size()));
    EXPECT_EQ(s.GetLastElement(), c.after.empty() ? -1 : c.after.back());
    // Probes around the 64 boundary and past 128 make IsSelected agree with the list, not only
    // GetIndices.
    for (Int32 i : {0, 2, 5, 63, 64, 65, 127, 300}) {
      const bool listed = std::find(c.after.begin(), c.after.end(), i) != c.after.end();
      EXPECT_EQ(s.IsSelected(i), listed) << i;
    }
  }
}
}  // namespace
