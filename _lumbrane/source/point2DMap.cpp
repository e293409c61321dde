#include "point2DMap.h"

#include <new>

#include "host/memory.h"

namespace {
// Exchanges two rows' arrays.
void SwapRows(point1DMap& a, point1DMap& b) {
  point1DMap held;
  a.MoveTo(held);
  b.MoveTo(a);
  held.MoveTo(b);
}
}  // namespace

point2DMap::~point2DMap() { Free(); }

Bool point2DMap::Init(Int32 nRows, Int32 rowCap, Int32 cols, Int32 colCap) {
  if (nRows < 0 || nRows > (rowCap > 0 ? rowCap : 0)) return false;
  if (rowCap <= 0) return true;
  // A second Init would leak the first rows.
  if (rows) return false;
  // The counts point1DMap::Init takes with an array to make; else every row answers as Init does.
  const Bool rowsHaveArrays = cols >= 0 && colCap >= 1 && cols <= colCap;
  const Int rowBytes = static_cast<Int>(rowCap) * Int(sizeof(point1DMap));
  const Int entries = rowsHaveArrays ? static_cast<Int>(nRows) * colCap : 0;
  static_assert(sizeof(point1DMap) % alignof(Int32) == 0, "the entries follow the rows in the block");
  void* block = SystemInterface::Alloc(rowBytes + entries * Int(sizeof(Int32)), __FILE__, __LINE__);
  if (!block) return false;
  rows = static_cast<point1DMap*>(block);
  for (Int32 r = 0; r < rowCap; ++r) new (rows + r) point1DMap();
  rowCapacity = rowCap;
  rowCount = 0;
  Int32* storage = reinterpret_cast<Int32*>(static_cast<char*>(block) + rowBytes);
  for (Int32 r = 0; r < nRows; ++r) {
    if (rowsHaveArrays)
      rows[r].Borrow(storage + static_cast<Int>(r) * colCap, cols, colCap);
    else if (!rows[r].Init(cols, colCap))
      return false;
    ++rowCount;
  }
  return true;
}

void point2DMap::Free() {
  if (rows) {
    for (Int32 r = 0; r < rowCapacity; ++r) rows[r].~point1DMap();
    SystemInterface::Free(rows);
  }
  rows = nullptr;
  rowCount = 0;
  rowCapacity = 0;
}

Bool point2DMap::InsertRows(Int32 pos, Int32 n, Int32 cols, Int32 colCap) {
  if (pos < 0 || pos >= rowCount || n < 0 || Int64(rowCount) + n > rowCapacity) return false;
  if (n == 0) return true;
  if (colCap == -1) colCap = cols;
  // Make the new rows first, in the free slots past rowCount, so a failure leaves the map as it was.
  for (Int32 k = 0; k < n; ++k) {
    if (!rows[rowCount + k].Init(cols, colCap)) {
      for (Int32 j = 0; j <= k; ++j) rows[rowCount + j].Free();
      return false;
    }
  }
  // Top-down: old row r goes to r + n, and what stood there (a new row) drops to r; the new rows,
  // all alike, end up at pos .. pos + n - 1.
  for (Int32 r = rowCount - 1; r >= pos; --r) SwapRows(rows[r], rows[r + n]);
  rowCount += n;
  return true;
}

Bool point2DMap::InsertColumns(Int32 pos, Int32 n) {
  for (Int32 r = 0; r < rowCount; ++r)
    if (!rows[r].InsertUnset(pos, n)) return false;
  return true;
}

Bool point2DMap::RemoveRows(Int32 pos, Int32 n) {
  if (!point1DMap::RangeInside(pos, n, rowCount)) return false;
  for (Int32 k = 0; k < n; ++k) rows[pos + k].Free();
  // Bottom-up, so no row is overwritten before it has moved.
  for (Int32 r = pos + n; r < rowCount; ++r) rows[r].MoveTo(rows[r - n]);
  rowCount -= n;
  return true;
}

Bool point2DMap::RemoveColumns(Int32 pos, Int32 n) {
  for (Int32 r = 0; r < rowCount; ++r)
    if (!rows[r].Remove(pos, n)) return false;
  return true;
}

Bool point2DMap::CopyColumnRange(Int32 startRow, Int32 n, Int32 col, Int32* dst, Bool reverse) const {
  if (!point1DMap::RangeInside(startRow, n, rowCount)) return false;
  for (Int32 k = 0; k < n; ++k) {
    const Int32 v = rows[reverse ? startRow + n - 1 - k : startRow + k].Entry(col);
    if (v == -1) return false;
    dst[k] = v;
  }
  return true;
}

Int32 point2DMap::LastSetInColumn(Int32 row, Int32 col) const {
  if (row < 0 || row >= rowCount) return -1;
  for (; row >= 0; --row)
    if (rows[row].Entry(col) != -1) return rows[row].Entry(col);
  return -1;
}

Int32 point2DMap::FirstSetInColumn(Int32 row, Int32 col) const {
  if (row < 0 || row >= rowCount) return -1;
  for (; row < rowCount; ++row)
    if (rows[row].Entry(col) != -1) return rows[row].Entry(col);
  return -1;
}

void point2DMap::WriteColumnRange(Int32 startRow, Int32 n, Int32 col, const Int32* src, Bool reverse) {
  WriteColumnStrided(startRow, n, 0, col, src, reverse);
}

void point2DMap::WriteColumnStrided(Int32 startRow, Int32 n, Int32 gap, Int32 col, const Int32* src, Bool reverse) {
  const Int64 step = Int64(gap) + 1;
  for (Int32 k = 0; k < n; ++k) {
    const Int64 r = startRow + k * step;
    if (point1DMap* row = Row(r))
      row->SetEntry(col, src[reverse ? n - 1 - k : k]);
    else if (step > 0 && r >= rowCapacity)
      break;  // every later row lies further out
  }
}

void point2DMap::FillColumn(Int32 startRow, Int32 n, Int32 col, Int32 value) {
  if (n == -1) n = rowCount;
  for (Int64 r = startRow > 0 ? startRow : 0; r < Int64(startRow) + n && r < rowCapacity; ++r)
    rows[r].SetEntry(col, value);
}
