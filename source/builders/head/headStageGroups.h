#pragma once
// The head is built in 113 numbered stages (0..112) in seven groups. The builder's group drivers
// and the head object's seven stage lists both take their bounds from here.
#include "host/types.h"

struct HeadStageGroup {
  Int32 first;  // first and last stage of the group
  Int32 last;
};

inline constexpr Int32 kHeadStageGroupCount = 7;
inline constexpr Int32 kHeadStageCount = 113;

// In build order: base skull, landmarks, side head, features, refinement, details, neck.
inline constexpr HeadStageGroup kHeadStageGroups[kHeadStageGroupCount] = {
    {0, 11}, {12, 18}, {19, 38}, {39, 65}, {66, 87}, {88, 104}, {105, 112},
};

constexpr Bool HeadStageGroupsTile() {
  if (kHeadStageGroups[0].first != 0 || kHeadStageGroups[kHeadStageGroupCount - 1].last != kHeadStageCount - 1)
    return false;
  for (Int32 k = 0; k < kHeadStageGroupCount; ++k) {
    if (kHeadStageGroups[k].last < kHeadStageGroups[k].first) return false;
    if (k > 0 && kHeadStageGroups[k].first != kHeadStageGroups[k - 1].last + 1) return false;
  }
  return true;
}
static_assert(HeadStageGroupsTile(), "the groups cover stages 0..112 in order without a gap");
