/*
 * Manages the storage and entries of a fixed-capacity index chain. Init allocates an array of the
 * given capacity, and Borrow takes storage lent by a grid. Both go through Take, which sets every
 * entry to -1, and borrowed_ records who releases the array, which Free and MoveTo honour. The
 * editing methods shift entries within the array, resetting the entries they vacate to -1.
 */
#include "point1DMap.h"

#include "host/memory.h"

point1DMap::point1DMap(Int32 n) { Init(n, n); }

point1DMap::~point1DMap() { Free(); }

Bool point1DMap::Init(Int32 cnt, Int32 cap) {
  // A count the array could not hold would let callers write past it.
  if (cnt < 0 || cnt > (cap > 0 ? cap : 0)) return false;
  // Nothing is allocated in this case, so data stays as it was.
  if (cap < 1) return true;
  // A second Init would leak the first array and drop its entries.
  if (data) return false;
  auto* block =
      static_cast<Int32*>(SystemInterface::Alloc(static_cast<Int>(cap) * Int(sizeof(Int32)), __FILE__, __LINE__));
  if (!block) return false;
  Take(block, cnt, cap, false);
  return true;
}

void point1DMap::Borrow(Int32* storage, Int32 cnt, Int32 cap) { Take(storage, cnt, cap, true); }

void point1DMap::Take(Int32* storage, Int32 cnt, Int32 cap, Bool lent) {
  // Every slot up to the capacity is cleared, not just the used ones, so the tail beyond count
  // reads -1.
  for (Int32 i = 0; i < cap; ++i) storage[i] = -1;
  data = storage;
  count = cnt;
  capacity = cap;
  borrowed_ = lent;
}

void point1DMap::Free() {
  // A borrowed array is only dropped here; the grid that lent it releases it.
  if (!borrowed_) SystemInterface::Free(data);
  data = nullptr;
  count = 0;
  capacity = 0;
  borrowed_ = false;
}

void point1DMap::MoveTo(point1DMap& dst) {
  // Without this check, dst.Free() would release the very array about to be handed over.
  if (&dst == this) return;
  dst.Free();
  dst.data = data;
  dst.count = count;
  dst.capacity = capacity;
  dst.borrowed_ = borrowed_;
  data = nullptr;
  count = 0;
  capacity = 0;
  borrowed_ = false;
}

Bool point1DMap::InsertUnset(Int32 pos, Int32 n) {
  // The sum is taken in Int64, so a large n cannot wrap past the capacity test. Because pos must
  // be below count, an insert cannot append at the end.
  if (pos < 0 || pos >= count || n < 0 || Int64(count) + n > capacity) return false;
  if (n == 0) return true;
  // Top-down, so no entry is overwritten before it has moved.
  for (Int32 i = count - 1; i >= pos; --i) data[i + n] = data[i];
  for (Int32 k = 0; k < n; ++k) data[pos + k] = -1;
  count += n;
  return true;
}

Bool point1DMap::Remove(Int32 pos, Int32 n) {
  if (!RangeInside(pos, n, count)) return false;
  // Bottom-up, so no entry is overwritten before it has moved.
  for (Int32 i = pos + n; i < count; ++i) data[i - n] = data[i];
  // The vacated tail is reset so that entries past the new count read -1.
  for (Int32 i = count - n; i < count; ++i) data[i] = -1;
  count -= n;
  return true;
}

Int32* point1DMap::GetRange(Int32 start, Int32 n) {
  if (!RangeInside(start, n, count)) return nullptr;
  for (Int32 k = 0; k < n; ++k)
    if (data[start + k] == -1) return nullptr;
  return data + start;
}

Bool point1DMap::CopyRange(Int32 start, Int32 n, Int32* dst, Bool reverse) const {
  if (!RangeInside(start, n, count)) return false;
  for (Int32 k = 0; k < n; ++k) {
    // For reverse with start 2 and n 3, dst[0] gets entry 4, dst[1] gets entry 3 and dst[2] gets
    // entry 2.
    const Int32 v = data[reverse ? start + n - 1 - k : start + k];
    if (v == -1) return false;
    dst[k] = v;
  }
  return true;
}

Int32 point1DMap::LastSetAtOrBefore(Int32 i) const {
  if (i < 0 || i >= count) return -1;
  for (; i >= 0; --i)
    if (data[i] != -1) return data[i];
  return -1;
}

Int32 point1DMap::FirstSetAtOrAfter(Int32 i) const {
  if (i < 0 || i >= count) return -1;
  for (; i < count; ++i)
    if (data[i] != -1) return data[i];
  return -1;
}

void point1DMap::WriteRange(Int32 start, Int32 n, const Int32* src, Bool reverse) {
  WriteStrided(start, n, 0, src, reverse);
}

void point1DMap::WriteStrided(Int32 start, Int32 n, Int32 gap, const Int32* src, Bool reverse) {
  const Int64 step = Int64(gap) + 1;
  for (Int32 k = 0; k < n; ++k) {
    // With start 1, n 3 and gap 1, the entries written are 1, 3 and 5. Negative positions are
    // skipped rather than ending the loop, because later steps may reach the array.
    const Int64 at = start + k * step;
    if (at >= 0 && at < capacity)
      data[at] = src[reverse ? n - 1 - k : k];
    else if (step > 0 && at >= capacity)
      break;  // every later position lies further out
  }
}

void point1DMap::Fill(Int32 start, Int32 n, Int32 value) {
  // The range is clamped to 0 .. capacity - 1 while its end stays at start + n; Fill(-2, 5, 7)
  // writes entries 0, 1 and 2.
  if (n == -1) n = count;
  for (Int64 at = start > 0 ? start : 0; at < Int64(start) + n && at < capacity; ++at) data[at] = value;
}
