#pragma once
// A fixed-capacity chain of point indices: one row of a region grid or a region line.
// An entry holds a point index or -1 (no point assigned yet). The array is allocated once at its
// capacity and never grows; entries between count and capacity hold -1.
#include "host/types.h"

class point1DMap {
 public:
  point1DMap() = default;
  // Empty, then Init(n, n); stays empty when that is refused.
  explicit point1DMap(Int32 n);
  ~point1DMap();
  point1DMap(const point1DMap&) = delete;
  point1DMap& operator=(const point1DMap&) = delete;

  // capacity < 1 (with count 0): true, nothing changes. Else capacity entries, all -1, count of
  // them in use. False when count is negative or above capacity, when the map already holds an
  // array, or when the allocation fails (the map then stays empty).
  Bool Init(Int32 count, Int32 capacity);
  // Releases the array (an array lent by a grid stays with the grid); the map is empty afterwards.
  void Free();
  // dst releases its array and takes this map's; this map becomes empty. Moving onto itself keeps
  // everything. Addresses from GetRange follow the array to dst.
  void MoveTo(point1DMap& dst);

  // Entries pos .. count-1 move up by n, the n entries from pos become -1. False (nothing changed)
  // unless 0 <= pos < count, n >= 0 and count + n <= capacity; n = 0 changes nothing.
  Bool InsertUnset(Int32 pos, Int32 n);
  // Entries after pos + n - 1 move down by n, the freed tail reads -1. False (nothing changed)
  // unless 0 <= pos < count, n >= 0 and pos + n <= count.
  Bool Remove(Int32 pos, Int32 n);

  // Address of entry start when start is valid, start + n <= count and none of the n entries is
  // -1; else null. Valid until the array is freed or moved.
  Int32* GetRange(Int32 start, Int32 n);
  // Copies entry start + k (start + n - 1 - k when reverse) to dst[k]. False on a range violation, or at
  // the first -1 (entries copied before it stay in dst).
  Bool CopyRange(Int32 start, Int32 n, Int32* dst, Bool reverse) const;
  // Value of the nearest set entry at or before i (at or after i); -1 when none or i is invalid.
  Int32 LastSetAtOrBefore(Int32 i) const;
  Int32 FirstSetAtOrAfter(Int32 i) const;

  // Writes and fills address entries up to capacity; positions outside 0 .. capacity-1 are not
  // written.
  // Writes src[k] (src[n - 1 - k] when reverse) to entry start + k.
  void WriteRange(Int32 start, Int32 n, const Int32* src, Bool reverse);
  // Writes src[k] (src[n - 1 - k] when reverse) to entry start + k (gap + 1): gap entries skipped
  // between writes.
  void WriteStrided(Int32 start, Int32 n, Int32 gap, const Int32* src, Bool reverse);
  // Sets entries start .. start + n - 1 to value; n = -1 means count.
  void Fill(Int32 start, Int32 n, Int32 value);

  Int32* data = nullptr;
  Int32 count = 0;
  Int32 capacity = 0;

  // Entry i when it is in use (0 <= i < count), else -1.
  Int32 UsedEntry(Int32 i) const { return i >= 0 && i < count ? data[i] : -1; }

 private:
  friend class point2DMap;
  // True when start is one of the used first entries (rows) and so are all n from it; n = 0
  // still needs a valid start.
  static Bool RangeInside(Int32 start, Int32 n, Int32 used) {
    return start >= 0 && start < used && n >= 0 && Int64(start) + n <= used;
  }
  // Entry i when 0 <= i < capacity, else -1 (no point there).
  Int32 Entry(Int32 i) const { return i >= 0 && i < capacity ? data[i] : -1; }
  // Sets entry i to value when 0 <= i < capacity; other positions are not written.
  void SetEntry(Int32 i, Int32 value) {
    if (i >= 0 && i < capacity) data[i] = value;
  }
  // Init(count, capacity) on capacity entries of storage, which the grid that lends it releases.
  void Borrow(Int32* storage, Int32 cnt, Int32 cap);
  // Makes storage (capacity entries, all unset) the map's array; lent: a grid releases it.
  void Take(Int32* storage, Int32 cnt, Int32 cap, Bool lent);

  Bool borrowed_ = false;  // data belongs to the grid's block, not to this map
};
