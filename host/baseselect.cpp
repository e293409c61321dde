#include "host/baseselect.h"

#include <algorithm>

#include "host/memory.h"

BaseSelect* BaseSelect::Alloc() { return HOST_NEW(BaseSelect); }

void BaseSelect::Free(BaseSelect*& s) {
  HostDelete(s);
  s = nullptr;
}

Bool BaseSelect::Select(Int32 i) {
  if (i < 0) return false;
  if (static_cast<size_t>(i) >= bits_.size()) bits_.resize(static_cast<size_t>(i) + 1, false);
  if (!bits_[i]) {
    bits_[i] = true;
    ++count_;
  }
  return true;
}

Bool BaseSelect::Deselect(Int32 i) {
  if (i < 0 || static_cast<size_t>(i) >= bits_.size()) return true;
  if (bits_[i]) {
    bits_[i] = false;
    --count_;
  }
  return true;
}

Bool BaseSelect::Toggle(Int32 i) { return IsSelected(i) ? Deselect(i) : Select(i); }

Bool BaseSelect::IsSelected(Int32 i) const {
  return i >= 0 && static_cast<size_t>(i) < bits_.size() && bits_[i];
}

Bool BaseSelect::SelectAll(Int32 min, Int32 max) {
  if (min < 0 || max < min) return false;
  const size_t first = static_cast<size_t>(min);
  const size_t end = static_cast<size_t>(max) + 1;
  const size_t stored = bits_.size();
  // Inside the stored bits only the indices not yet selected add to the count.
  for (size_t i = first; i < std::min(end, stored); ++i) {
    if (!bits_[i]) {
      bits_[i] = true;
      ++count_;
    }
  }
  // Beyond them the range is appended selected in one grow, word by word.
  if (end > stored) {
    const size_t from = std::max(first, stored);
    if (from > stored) bits_.resize(from, false);
    bits_.resize(end, true);
    count_ += static_cast<Int32>(end - from);
  }
  return true;
}

Bool BaseSelect::DeselectAll() {
  bits_.clear();
  count_ = 0;
  return true;
}

Bool BaseSelect::CopyTo(BaseSelect* dest) const {
  if (!dest) return false;
  if (dest != this) {
    dest->bits_ = bits_;
    dest->count_ = count_;
  }
  return true;
}

Bool BaseSelect::Merge(const BaseSelect* src) {
  if (!src) return false;
  for (size_t i = 0; i < src->bits_.size(); ++i)
    if (src->bits_[i]) Select(static_cast<Int32>(i));
  return true;
}

void BaseSelect::Truncate(Int32 count) {
  if (count < 0) count = 0;
  if (static_cast<size_t>(count) >= bits_.size()) return;
  for (size_t i = static_cast<size_t>(count); i < bits_.size(); ++i)
    if (bits_[i]) --count_;
  bits_.resize(static_cast<size_t>(count));
}

std::vector<Int32> BaseSelect::GetIndices() const {
  std::vector<Int32> out;
  out.reserve(static_cast<size_t>(count_));
  for (size_t i = 0; i < bits_.size(); ++i)
    if (bits_[i]) out.push_back(static_cast<Int32>(i));
  return out;
}

void BaseSelect::SetIndices(const std::vector<Int32>& indices) {
  DeselectAll();
  for (Int32 i : indices) Select(i);
}

Int32 BaseSelect::GetLastElement() const {
  for (size_t i = bits_.size(); i-- > 0;)
    if (bits_[i]) return static_cast<Int32>(i);
  return -1;
}

Bool BaseSelectCombine(const BaseSelect* src, BaseSelect* dest) { return dest && dest->Merge(src); }
