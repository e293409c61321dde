/*
 * Records nodes that are BaseList2D with their priority, flags and alive token, then orders them
 * by priority.
 */
#include "host/prioritylist.h"

#include <algorithm>

#include "host/basenode.h"

Bool PriorityList::Add(GeListNode* node, Int32 priority, EXECUTIONFLAGS flags) {
  auto* list2d = dynamic_cast<BaseList2D*>(node);
  if (!list2d) return false;
  entries_.push_back({node, priority, flags, list2d->GetAliveToken()});
  return true;
}

void PriorityList::Sort() {
  // Stable, so entries of equal priority keep the order they were added in.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
}
