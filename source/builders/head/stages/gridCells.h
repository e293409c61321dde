#pragma once
// Region-grid cells as the refinement tables name them: entry (row, col) of grid M0..M13. A cell
// list is a chain, a neighbour array or the cells a path's new points go to, built from single
// cells and from runs along a row or down a column in either direction.
#include <initializer_list>

#include "host/types.h"

struct GridCell {
  Int32 grid = -1;  // -1: no cell, read as -1 (a neighbour array's "no edge")
  Int32 row = 0;
  Int32 col = 0;
};

namespace gridcell {

constexpr GridCell M(Int32 grid, Int32 row, Int32 col) { return {grid, row, col}; }
inline constexpr GridCell kNone{};

inline constexpr Int32 kMaxCells = 18;

struct CellList {
  Int32 count = 0;
  GridCell cells[kMaxCells]{};

  constexpr void Add(const GridCell& c) { cells[count++] = c; }
};

constexpr CellList Cells(std::initializer_list<GridCell> cells) {
  CellList list;
  for (const GridCell& c : cells) list.Add(c);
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
// n cells without a point.
constexpr CellList None(Int32 n) {
  CellList list;
  for (Int32 k = 0; k < n; ++k) list.Add(kNone);
  return list;
}
constexpr CellList Join(std::initializer_list<CellList> parts) {
  CellList list;
  for (const CellList& part : parts)
    for (Int32 k = 0; k < part.count; ++k) list.Add(part.cells[k]);
  return list;
}

}  // namespace gridcell
