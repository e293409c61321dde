#pragma once
// The execution list: objects that take part in the execution pass add themselves with a priority
// (ObjectData::AddToExecution); the pass then runs them in ascending priority, objects of equal
// priority in the order they were added.
//
// An entry keeps its node's alive token, so a node freed while the pass runs (by an object executed
// before it) is skipped instead of being reached through a dangling pointer.
#include <memory>
#include <vector>

#include "host/nodedata.h"
#include "host/types.h"

class BaseList2D;
class GeListNode;

class HOST_API PriorityList {
 public:
  struct Entry {
    GeListNode* node = nullptr;
    Int32 priority = 0;
    EXECUTIONFLAGS flags = EXECUTIONFLAGS::NONE;
    std::shared_ptr<BaseList2D*> alive;

    // False once the node has been freed.
    Bool Alive() const { return alive && *alive != nullptr; }
  };

  // Adds node with its priority; false for a null node or one that is no BaseList2D.
  Bool Add(GeListNode* node, Int32 priority, EXECUTIONFLAGS flags);
  // Ascending priority; equal priorities keep the order in which they were added.
  void Sort();
  const std::vector<Entry>& Entries() const { return entries_; }
  Int32 GetCount() const { return static_cast<Int32>(entries_.size()); }

 private:
  std::vector<Entry> entries_;
};
