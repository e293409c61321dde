/*
 * Stores a selection as one bit per index in 64-bit words, with the number of selected indices
 * kept in count_ and updated by every change rather than recounted. Each writer keeps the last
 * word non-zero, either by trimming after clearing bits or by growing only to a word it then sets,
 * so GetLastElement reads the top word and scans end at the last selected index. Bulk operations
 * work a whole word at a time, stepping through the set bits with countr_zero and clearing the
 * lowest one.
 */
#include "host/baseselect.h"

#include <algorithm>
#include <bit>

#include "host/memory.h"

namespace {
constexpr Int32 kWordBits = 64;

size_t WordOf(Int32 i) { return static_cast<size_t>(i) / kWordBits; }
// Index 130 lies in word 2 as bit 2.
UInt64 BitOf(Int32 i) { return UInt64{1} << (static_cast<UInt32>(i) % kWordBits); }
// The bits from..to-1 of one word (0 <= from < to <= 64).
UInt64 BitRange(Int32 from, Int32 to) {
  // Shifting by 64 is undefined, so a range that reaches the word's top is built from all ones;
  // from 3, to 8 gives bits 3 to 7.
  const UInt64 upTo = to == kWordBits ? ~UInt64{0} : (UInt64{1} << to) - 1;
  return upTo & ~((UInt64{1} << from) - 1);
}
}  // namespace

BaseSelect* BaseSelect::Alloc() { return HOST_NEW(BaseSelect); }

void BaseSelect::Free(BaseSelect*& s) {
  HostDelete(s);
  s = nullptr;
}

void BaseSelect::TrimWords() {
  while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

Bool BaseSelect::Select(Int32 i) {
  if (i < 0) return false;
  const size_t w = WordOf(i);
  if (w >= words_.size()) words_.resize(w + 1, 0);
  // Counting only when the bit was clear keeps count_ right when an index is selected twice.
  if ((words_[w] & BitOf(i)) == 0) {
    words_[w] |= BitOf(i);
    ++count_;
  }
  return true;
}

Bool BaseSelect::Deselect(Int32 i) {
  // An index that is negative or beyond the words is not selected, so this returns true and
  // changes nothing.
  if (!IsSelected(i)) return true;
  words_[WordOf(i)] &= ~BitOf(i);
  --count_;
  // Trimming keeps the last word non-zero once its last bit goes.
  TrimWords();
  return true;
}

Bool BaseSelect::Toggle(Int32 i) { return IsSelected(i) ? Deselect(i) : Select(i); }

Bool BaseSelect::SelectAll(Int32 min, Int32 max) {
  if (min < 0 || max < min) return false;
  const size_t last = WordOf(max);
  if (last >= words_.size()) words_.resize(last + 1, 0);
  for (size_t w = WordOf(min); w <= last; ++w) {
    const Int32 base = static_cast<Int32>(w) * kWordBits;
    // Computed in 64 bits so that a max near the Int32 limit cannot overflow; for min 60 and max
    // 130 the words get bits 60 to 63, all 64, then 128 to 130.
    const auto to = static_cast<Int32>(std::min<Int64>(Int64{max} - base + 1, kWordBits));
    const Int32 from = std::max(min, base) - base;
    const UInt64 range = BitRange(from, to);
    const UInt64 added = range & ~words_[w];
    // A range none of whose bits were set (the usual case) adds its width: no bits to count, which
    // without a popcount instruction is a library call per word.
    count_ += added == range ? to - from : std::popcount(added);
    words_[w] |= range;
  }
  return true;
}

Bool BaseSelect::DeselectAll() {
  words_.clear();
  count_ = 0;
  return true;
}

Bool BaseSelect::CopyTo(BaseSelect* dest) const {
  if (!dest) return false;
  if (dest != this) {
    dest->words_ = words_;
    dest->count_ = count_;
  }
  return true;
}

Bool BaseSelect::Merge(const BaseSelect* src) {
  if (!src) return false;
  // Merging a selection into itself changes nothing.
  if (src == this) return true;
  if (src->words_.size() > words_.size()) words_.resize(src->words_.size(), 0);
  for (size_t w = 0; w < src->words_.size(); ++w) {
    // Only the bits new to this selection are counted.
    count_ += std::popcount(src->words_[w] & ~words_[w]);
    words_[w] |= src->words_[w];
  }
  return true;
}

void BaseSelect::Truncate(Int32 count) {
  if (count < 0) count = 0;
  const size_t w = WordOf(count);
  if (w >= words_.size()) return;
  // For count 70, word 1 keeps bits 64 to 69; for count 64 the mask is 0 and word 1 is emptied.
  const UInt64 kept = words_[w] & (BitOf(count) - 1);
  count_ -= std::popcount(words_[w] & ~kept);
  for (size_t k = w + 1; k < words_.size(); ++k) count_ -= std::popcount(words_[k]);
  words_[w] = kept;
  words_.resize(w + 1);
  TrimWords();
}

std::vector<Int32> BaseSelect::GetIndices() const {
  std::vector<Int32> out;
  out.reserve(static_cast<size_t>(count_));
  for (size_t w = 0; w < words_.size(); ++w)
    for (UInt64 bits = words_[w]; bits != 0; bits &= bits - 1)
      out.push_back(static_cast<Int32>(w) * kWordBits + std::countr_zero(bits));
  return out;
}

void BaseSelect::GetIndicesBelow(Int32 count, std::vector<Int32>* out) const {
  out->clear();
  // Only the words up to count's own are scanned; a count of 0 or below yields nothing, because
  // the first index already fails the test.
  const size_t words = std::min(words_.size(), WordOf(std::max(count, 0)) + 1);
  for (size_t w = 0; w < words; ++w)
    for (UInt64 bits = words_[w]; bits != 0; bits &= bits - 1) {
      const Int32 i = static_cast<Int32>(w) * kWordBits + std::countr_zero(bits);
      if (i >= count) return;
      out->push_back(i);
    }
}

void BaseSelect::RemoveAndRenumber(const std::vector<Int32>& removed, Int32 count) {
  if (words_.empty()) return;  // nothing selected (a hidden selection, mostly)
  Truncate(count);
  // When the first removed index lies beyond the last word, nothing selected follows it, so no
  // index moves.
  if (removed.empty() || WordOf(removed.front()) >= words_.size()) return;
  // Every index moves down or stays, so the words are rewritten in place from the first removed
  // index on: each word's bits are taken out before any index is written into it.
  const size_t first = WordOf(removed.front());
  size_t r = 0;  // removed indices below the current one
  for (size_t w = first; w < words_.size(); ++w) {
    UInt64 bits = words_[w];
    if (w == first) {
      // Indices below the first removed one keep their bits; the rest are lifted out and
      // rewritten.
      const UInt64 below = BitOf(removed.front()) - 1;
      bits &= ~below;
      words_[w] &= below;
    } else {
      words_[w] = 0;
    }
    for (; bits != 0; bits &= bits - 1) {
      const Int32 i = static_cast<Int32>(w) * kWordBits + std::countr_zero(bits);
      while (r < removed.size() && removed[r] < i) ++r;
      if (r < removed.size() && removed[r] == i) {
        --count_;
        continue;
      }
      const Int32 to = i - static_cast<Int32>(r);
      // to is at most i, so it lands in this word or an earlier one that has already been read.
      words_[WordOf(to)] |= BitOf(to);
    }
  }
  TrimWords();
}

void BaseSelect::SetIndices(const std::vector<Int32>& indices) {
  DeselectAll();
  // Select rejects negatives and counts a repeated index once.
  for (Int32 i : indices) Select(i);
}

Int32 BaseSelect::GetLastElement() const {
  if (words_.empty()) return -1;  // the last word is never empty
  // A top word with only bit 3 set has 60 leading zeros, giving 63 - 60 = 3 within that word.
  return static_cast<Int32>(words_.size() - 1) * kWordBits + (kWordBits - 1 - std::countl_zero(words_.back()));
}

// Merge answers false for a null src.
Bool BaseSelectCombine(const BaseSelect* src, BaseSelect* dest) { return dest && dest->Merge(src); }
