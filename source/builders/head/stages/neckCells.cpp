/*
 * Resolves named grid cells to point indices and gathers open cut paths over them. PointOf
 * resolves one cell by its kind; ChainOf and NeighboursOf resolve a span of cells into a caller's
 * array. Path records edges and their cut specs without touching the head, remembers any bad
 * input, and applies everything in one call to Cut.
 */
#include "neckCells.h"

Int32 neck::PointOf(const HeadObject& head, Cell cell) {
  switch (cell.kind) {
    case Cell::Kind::region:
      // Only the grid index is range-checked here; row and column go to UsedEntry as given.
      return cell.grid >= 0 && cell.grid < HeadObject::kRegionGridCount
                 ? head.regionGrids[cell.grid].UsedEntry(cell.r, cell.c)
                 : -1;
    case Cell::Kind::neck:
      return cell.grid >= 0 && cell.grid < HeadObject::kNeckGridCount
                 ? head.neckGrids[cell.grid].UsedEntry(cell.r, cell.c)
                 : -1;
    case Cell::Kind::line:
      return cell.grid >= 0 && cell.grid < HeadObject::kRegionLineCount ? head.regionLines[cell.grid].UsedEntry(cell.c)
                                                                          : -1;
    case Cell::Kind::pole:
      // The pole ignores grid, r and c.
      return head.baseRings.endPole;
    case Cell::Kind::none:
      break;
  }
  return -1;
}

Bool neck::ChainOf(const HeadObject& head, std::span<const Cell> cells, Int32* out) {
  for (size_t i = 0; i < cells.size(); ++i) {
    out[i] = PointOf(head, cells[i]);
    // Stops at the first unresolved cell, so later entries of out keep the caller's values.
    if (out[i] < 0) return false;
  }
  return true;
}

Bool neck::NeighboursOf(const HeadObject& head, std::span<const Cell> cells, Int32* out) {
  for (size_t i = 0; i < cells.size(); ++i) {
    out[i] = PointOf(head, cells[i]);
    // A kNone cell yields -1 and is kept as "no neighbour"; any other unresolved cell fails.
    if (out[i] < 0 && cells[i].kind != Cell::Kind::none) return false;
  }
  return true;
}

void neck::Path::Add(Int32 a, Int32 b, const CutSpec& spec) {
  // A bad edge is dropped and flags the path. Later Adds still append, but Cut then returns false.
  if (count_ >= kMaxEdges || a < 0 || b < 0 || (spec.kind == CUTKIND_EXISTING_POINT && spec.value < 0.0)) {
    unset_ = true;
    return;
  }
  edges_[2 * count_] = a;
  edges_[2 * count_ + 1] = b;
  specs_[count_++] = spec;
}

Bool neck::Path::Cut(HeadObject& head, Int32 expected, Int32* newPoints) const {
  if (unset_) return false;
  Int32 newCount = 0;
  if (!head.CutAlongPath(count_, edges_, count_, specs_, expected, newPoints, &newCount, false)) return false;
  // For example, expected 3 with one cut snapping to an edge end gives newCount 2, so this returns
  // false.
  return newCount == expected;
}
