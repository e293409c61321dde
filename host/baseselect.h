#pragma once
// A selection of element indices (points or polygons).
#include <vector>

#include "host/types.h"

class HOST_API BaseSelect {
 public:
  static BaseSelect* Alloc();
  static void Free(BaseSelect*& s);

  Bool Select(Int32 i);
  Bool Deselect(Int32 i);
  Bool Toggle(Int32 i);
  // Inline: writers ask it once per element.
  Bool IsSelected(Int32 i) const {
    const auto u = static_cast<UInt32>(i);
    return i >= 0 && u / 64 < words_.size() && ((words_[u / 64] >> (u % 64)) & 1) != 0;
  }
  // Selects every index from min to max inclusive.
  Bool SelectAll(Int32 min, Int32 max);
  Bool DeselectAll();
  Int32 GetCount() const { return count_; }
  // Copies this selection into dest (replacing it).
  Bool CopyTo(BaseSelect* dest) const;
  // Adds every element of src.
  Bool Merge(const BaseSelect* src);
  // Drops every index at or above count.
  void Truncate(Int32 count);
  // The selected indices in ascending order.
  std::vector<Int32> GetIndices() const;
  // Host-internal: out := the selected indices below count, ascending (out keeps its room).
  void GetIndicesBelow(Int32 count, std::vector<Int32>* out) const;
  // Host-internal (removing elements): drops the indices at or beyond count and those in removed
  // (ascending, distinct), and moves every other index down by the number of removed indices
  // below it. Takes no memory.
  void RemoveAndRenumber(const std::vector<Int32>& removed, Int32 count);
  // Replaces the selection; drops indices below 0.
  void SetIndices(const std::vector<Int32>& indices);
  Int32 GetLastElement() const;

 private:
  // Bit i % 64 of word i / 64 tells whether i is selected; no word lies beyond the last one with
  // a selected index, so the words can be scanned a whole word at a time.
  std::vector<UInt64> words_;
  Int32 count_ = 0;

  // Drops the empty words at the end.
  void TrimWords();
};

// Combines src into dest: dest gets every element of src; false when either is null.
HOST_API Bool BaseSelectCombine(const BaseSelect* src, BaseSelect* dest);
