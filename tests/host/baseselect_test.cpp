#include "host/baseselect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct RangeCase {
  const char* name;
  std::vector<Int32> before;  // selected first
  Int32 min;
  Int32 max;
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
      {"negative start refused", {1}, -1, 3, false, {1}},
      {"reversed range refused", {1}, 4, 3, false, {1}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    BaseSelect s;
    for (Int32 i : c.before) s.Select(i);
    EXPECT_EQ(s.SelectAll(c.min, c.max), c.ok);
    EXPECT_EQ(s.GetIndices(), c.after);
    EXPECT_EQ(s.GetCount(), static_cast<Int32>(c.after.size()));
    EXPECT_EQ(s.GetLastElement(), c.after.empty() ? -1 : c.after.back());
  }
}
}  // namespace
