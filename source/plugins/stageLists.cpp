#include "stageLists.h"

#include <limits>

#include "headStageGroups.h"

namespace {
constexpr Int32 kEveryStage = std::numeric_limits<Int32>::max();

// A list for stage group k: its items stand for the group's stages, starting at firstItem.
constexpr StageList List(Int32 k, Int32 id, Int32 none, Int32 firstItem, Int32 previousSentinel, Int32 nextSentinel) {
  const Int32 offset = firstItem - kHeadStageGroups[k].first;
  return {id, none, firstItem, kHeadStageGroups[k].last + offset, offset, previousSentinel, nextSentinel};
}

// clang-format off
constexpr StageList kLists[kStageListCount] = {
    //       id    none  first prev  next
    List(0, 1552, 1600, 1601, 0,    1613),
    List(1, 1553, 1650, 1652, 1651, 1659),
    List(2, 1554, 1700, 1702, 1701, 1722),
    List(3, 1555, 1750, 1752, 1751, 1779),
    List(4, 1556, 1800, 1802, 1801, 1824),
    List(5, 1557, 1850, 1852, 1851, 1869),
    List(6, 1558, 1900, 1902, 1901, 0),
};
// clang-format on

// The sentinels sit just outside the items.
constexpr Bool SentinelsBesideItems() {
  for (Int32 k = 0; k < kStageListCount; ++k) {
    const StageList& list = kLists[k];
    if (list.nextSentinel != 0 && list.nextSentinel != list.lastItem + 1) return false;
    if (list.previousSentinel != 0 && list.previousSentinel != list.firstItem - 1) return false;
  }
  return true;
}
static_assert(SentinelsBesideItems());
}  // namespace

std::span<const StageList, kStageListCount> StageLists() { return kLists; }

Int32 FindStageList(Int32 id) {
  for (Int32 k = 0; k < kStageListCount; ++k)
    if (kLists[k].id == id) return k;
  return -1;
}

Int32 ReadBuildStageLimit(const BaseContainer& bc) {
  for (const StageList& list : kLists) {
    const Int32 item = bc.GetInt32(list.id, 0);
    if (item != list.none) {
      // Int64: an item far below the offset must not wrap around to a high stage.
      const Int64 stage = static_cast<Int64>(item) - list.offset;
      return stage < std::numeric_limits<Int32>::min() ? std::numeric_limits<Int32>::min() : static_cast<Int32>(stage);
    }
  }
  return kEveryStage;
}

Bool DecidingStageListHoldsAnItem(const BaseContainer& bc) {
  for (const StageList& list : kLists) {
    const Int32 item = bc.GetInt32(list.id, 0);
    if (item == list.none) continue;
    if (item >= list.firstItem && item <= list.lastItem) return true;
    // A list without a sentinel on one side has 0 there, which is no item.
    return item != 0 && (item == list.previousSentinel || item == list.nextSentinel);
  }
  return true;
}

void WriteBuildStageLimit(BaseContainer& bc, Int32 limit) {
  Int32 values[kStageListCount];
  for (Int32 k = 0; k < kStageListCount; ++k) values[k] = kLists[k].none;
  if (limit != kEveryStage) {
    // The first list whose last stage reaches limit; list 7 takes everything above 104.
    Int32 k = 0;
    while (k < kStageListCount - 1 && limit > kLists[k].LastStage()) ++k;
    const Int64 item = static_cast<Int64>(limit) + kLists[k].offset;
    values[k] = item > std::numeric_limits<Int32>::max() ? std::numeric_limits<Int32>::max() : static_cast<Int32>(item);
  }
  for (Int32 k = 0; k < kStageListCount; ++k) bc.SetInt32(kLists[k].id, values[k]);
}

Bool StageListChaining(Int32 k, Int32 value, StageListMove& move) {
  if (k < 0 || k >= kStageListCount) return false;
  const StageList& list = kLists[k];
  if (k + 1 < kStageListCount && value == list.nextSentinel) {
    move = {list.id, list.none, kLists[k + 1].id, kLists[k + 1].firstItem};
    return true;
  }
  if (k > 0 && value == list.previousSentinel) {
    move = {list.id, list.none, kLists[k - 1].id, kLists[k - 1].lastItem};
    return true;
  }
  return false;
}

Bool OtherStageListsAtNone(const BaseContainer& bc, Int32 k) {
  for (Int32 j = 0; j < kStageListCount; ++j)
    if (j != k && bc.GetInt32(kLists[j].id, 0) != kLists[j].none) return false;
  return true;
}
