/*
 * Reads a cell list's points through the head; an overfilled list fails before anything is read.
 */
#include "gridCells.h"

Bool gridcell::ReadCells(const HeadObject& head, const CellList& list, Int32* out) {
  if (list.count > kMaxCells) return false;
  return head.NeighboursOf(std::span<const StagePoint>(list.cells, static_cast<size_t>(list.count)), out);
}
