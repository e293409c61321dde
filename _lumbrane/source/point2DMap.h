#pragma once
// A fixed-capacity grid of point indices: rows of point1DMap, entry (r, c) being entry c of row r.
// Rows may differ in length. The row array is allocated once; rows between rowCount and
// rowCapacity are empty. The map owns the arrays of all its rows: the first rows' arrays share the
// row array's block (a grid is made row by row, and one allocation a row cost more than the rest of
// its making), rows inserted later have their own.
#include "point1DMap.h"

class point2DMap {
 public:
  point2DMap() = default;
  ~point2DMap();
  point2DMap(const point2DMap&) = delete;
  point2DMap& operator=(const point2DMap&) = delete;

  // rowCapacity <= 0 (with rows 0): true, nothing changes. Else rowCapacity empty rows, then rows
  // 0 .. rows-1 each as Init(cols, colCapacity) makes a row, all in one block with the row array,
  // and counted; when a row refuses those counts, the map keeps its empty rows and answers false.
  // False with nothing changed when rows is negative or above rowCapacity, when the map already
  // holds rows, or when the block cannot be allocated.
  Bool Init(Int32 rows, Int32 rowCapacity, Int32 cols, Int32 colCapacity);
  // Releases every row's array, then the row array; the map is empty afterwards.
  void Free();

  // n new rows of Init(cols, colCapacity) at pos (colCapacity -1 means cols); rows pos .. rowCount-1
  // move up by n with their arrays. Addresses from a row's GetRange follow the row. False with
  // nothing changed unless 0 <= pos < rowCount, n >= 0, rowCount + n <= rowCapacity and every new
  // row could be made.
  Bool InsertRows(Int32 pos, Int32 n, Int32 cols, Int32 colCapacity);
  // InsertUnset(pos, n) on every row in order; false at the first row that refuses (rows before it
  // keep the insertion).
  Bool InsertColumns(Int32 pos, Int32 n);
  // Frees rows pos .. pos+n-1 and moves the later rows down by n. False (nothing changed) unless
  // 0 <= pos < rowCount, n >= 0 and pos + n <= rowCount.
  Bool RemoveRows(Int32 pos, Int32 n);
  // Remove(pos, n) on every row; false at the first that refuses (rows before it stay changed).
  Bool RemoveColumns(Int32 pos, Int32 n);

  // Column reads see -1 where a row has no entry col.
  // Copies entry (startRow + k, col), or (startRow + n - 1 - k, col) when reverse, to dst[k]. False on a
  // range violation, or at the first -1 (entries copied before it stay in dst).
  Bool CopyColumnRange(Int32 startRow, Int32 n, Int32 col, Int32* dst, Bool reverse) const;
  // First value that is not -1 in column col scanning rows row, row-1, .. 0 (row .. rowCount-1);
  // -1 when none or row is invalid.
  Int32 LastSetInColumn(Int32 row, Int32 col) const;
  Int32 FirstSetInColumn(Int32 row, Int32 col) const;

  // Column writes touch only entries inside a row's capacity.
  // Writes src[k] (src[n - 1 - k] when reverse) to entry (startRow + k, col).
  void WriteColumnRange(Int32 startRow, Int32 n, Int32 col, const Int32* src, Bool reverse);
  // Writes src[k] (reversed as above) to entry (startRow + k (gap + 1), col).
  void WriteColumnStrided(Int32 startRow, Int32 n, Int32 gap, Int32 col, const Int32* src, Bool reverse);
  // Sets entries (startRow .. startRow + n - 1, col) to value; n = -1 means rowCount.
  void FillColumn(Int32 startRow, Int32 n, Int32 col, Int32 value);

  // Entry (r, c) when row r is in use and holds column c, else -1.
  Int32 UsedEntry(Int32 r, Int32 c) const { return r >= 0 && r < rowCount ? rows[r].UsedEntry(c) : -1; }
  // True when row r is in use and holds column c.
  Bool InUse(Int32 r, Int32 c) const { return r >= 0 && r < rowCount && c >= 0 && c < rows[r].count; }
  // Writes entry (r, c) when it is in use; false (nothing written) otherwise.
  Bool SetUsedEntry(Int32 r, Int32 c, Int32 value) {
    if (!InUse(r, c)) return false;
    rows[r].data[c] = value;
    return true;
  }

  point1DMap* rows = nullptr;
  Int32 rowCount = 0;
  Int32 rowCapacity = 0;

 private:
  // Row r when 0 <= r < rowCapacity, else null.
  point1DMap* Row(Int64 r) const { return r >= 0 && r < rowCapacity ? rows + r : nullptr; }
};
