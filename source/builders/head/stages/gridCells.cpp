#include "gridCells.h"

Bool gridcell::ReadCells(const HeadObject& head, const CellList& list, Int32* out) {
  if (list.count > kMaxCells) return false;
  for (Int32 k = 0; k < list.count; ++k) {
    const Cell& c = list.cells[k];
    out[k] = regiongrid::IsCell(c) ? gridpath::CellPoint(head, c) : -1;
    if (regiongrid::IsCell(c) && out[k] < 0) return false;
  }
  return true;
}
