#pragma once
// The seven chained stage lists of the head object. Together they stand for the record's
// buildStageLimit: each list covers one stage group of the builder; a list's item is its stage plus
// the list's offset; picking a list's sentinel moves the choice to the neighbouring list.
#include <span>

#include "host/basecontainer.h"
#include "host/types.h"

struct StageList {
  Int32 id;         // description id (OHEAD_STAGE_LIST1 .. 7)
  Int32 none;       // the item that leaves the list out
  Int32 firstItem;  // the items firstItem .. lastItem stand for stages
  Int32 lastItem;
  Int32 offset;            // stage = item - offset
  Int32 previousSentinel;  // 0: none (list 1)
  Int32 nextSentinel;      // 0: none (list 7)

  Int32 FirstStage() const { return firstItem - offset; }
  Int32 LastStage() const { return lastItem - offset; }
};

inline constexpr Int32 kStageListCount = 7;  // one per stage group

// The seven lists in order 1 to 7.
std::span<const StageList, kStageListCount> StageLists();
// Index (0-6) of the list with that description id, or -1.
Int32 FindStageList(Int32 id);

// buildStageLimit from the seven lists of bc (an absent list reads as item 0): the first list in
// order whose item is not its none value decides; all at none: every stage.
Int32 ReadBuildStageLimit(const BaseContainer& bc);
// True when the list that decides buildStageLimit (the first in order not at its none value)
// holds one of its items: a stage or a sentinel; true as well when all seven are at none. A stored
// scene can carry any value; a stray one (an absent list reads as 0) stands for no stage the list
// offers, and the head refuses to build from it rather than build a head nobody picked.
Bool DecidingStageListHoldsAnItem(const BaseContainer& bc);
// Sets the seven lists of bc to none, except the list whose stages hold limit (list 7 also takes
// every limit above its last stage), which gets limit + offset; every stage: all at none. Stored
// in the order 1552 to 1558.
void WriteBuildStageLimit(BaseContainer& bc, Int32 limit);

// The chaining after list index k was set to value: true, with the two lists to set (own list
// first), when value is one of its sentinels; false for any other value.
struct StageListMove {
  Int32 ownId;
  Int32 ownValue;
  Int32 otherId;
  Int32 otherValue;
};
Bool StageListChaining(Int32 k, Int32 value, StageListMove& move);

// True when every list of bc but list index k holds its none value.
Bool OtherStageListsAtNone(const BaseContainer& bc, Int32 k);
