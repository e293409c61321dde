#pragma once
// Lists of named points for the chain stages: a chain or a neighbour array, built from single
// names and from runs of region-grid cells along a row or down a column in either direction; and
// a reader that takes the points of the cells a step needs and remembers whether one held none.
#include <initializer_list>

#include "stageCut.h"

namespace gridcell {

using headpath::M;

inline constexpr Int32 kMaxCells = 18;

struct CellList {
  Int32 count = 0;
  StagePoint cells[kMaxCells]{};

  constexpr void Add(const StagePoint& c) {
    if (count < kMaxCells) cells[count] = c;
    ++count;  // one past the room fails ListFits
  }
};

constexpr CellList Cells(std::initializer_list<StagePoint> cells) {
  CellList list;
  for (const StagePoint& c : cells) list.Add(c);
  return list;
}
// Columns from .. to of one row, counting down when to < from.
constexpr CellList Row(Int32 grid, Int32 row, Int32 from, Int32 to) {
  CellList list;
  const Int32 step = to < from ? -1 : 1;
  for (Int32 c = from;; c += step) {
    list.Add(M(grid, row, c));
    if (c == to) break;
  }
  return list;
}
// Rows from .. to of one column, counting down when to < from.
constexpr CellList Column(Int32 grid, Int32 from, Int32 to, Int32 col) {
  CellList list;
  const Int32 step = to < from ? -1 : 1;
  for (Int32 r = from;; r += step) {
    list.Add(M(grid, r, col));
    if (r == to) break;
  }
  return list;
}
// n entries without a cell: a neighbour array's "no edge" (-1).
constexpr CellList None(Int32 n) {
  CellList list;
  for (Int32 k = 0; k < n; ++k) list.Add(kNoPoint);
  return list;
}
constexpr CellList Join(std::initializer_list<CellList> parts) {
  CellList list;
  for (const CellList& part : parts)
    for (Int32 k = 0; k < part.count && k < kMaxCells; ++k) list.Add(part.cells[k]);
  return list;
}

// Checked while compiling: room for every entry, and each cell inside its grid's shape.
constexpr Bool ListFits(const CellList& list) {
  if (list.count > kMaxCells) return false;
  for (Int32 k = 0; k < list.count; ++k)
    if (IsPoint(list.cells[k]) && !InShape(list.cells[k])) return false;
  return true;
}

// Writes the list's points into out (list.count entries), -1 for an entry without a cell; false
// when a cell holds no point (out is then partly written).
Bool ReadCells(const HeadObject& head, const CellList& list, Int32* out);

// Reads cells one by one and remembers whether one held no point: a step reads every cell it
// needs, checks ok(), and only then uses the points (an unset entry never indexes a point).
class CellReader {
 public:
  explicit CellReader(const HeadObject& head) : head_(head) {}
  Int32 operator()(Int32 grid, Int32 row, Int32 col) {
    const Int32 point = head_.PointOf(M(grid, row, col));
    if (point < 0) ok_ = false;
    return point;
  }
  Bool ok() const { return ok_; }

 private:
  const HeadObject& head_;
  Bool ok_ = true;
};

}  // namespace gridcell
