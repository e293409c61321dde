#include "neckCells.h"

Int32 neck::GridEntry(const point2DMap& grid, Int32 r, Int32 c) {
  if (r < 0 || r >= grid.rowCount) return -1;
  const point1DMap& row = grid.rows[r];
  return c >= 0 && c < row.count ? row.data[c] : -1;
}

Bool neck::SetGridEntry(point2DMap& grid, Int32 r, Int32 c, Int32 value) {
  if (r < 0 || r >= grid.rowCount) return false;
  point1DMap& row = grid.rows[r];
  if (c < 0 || c >= row.count) return false;
  row.data[c] = value;
  return true;
}

Int32 neck::PointOf(const HeadObject& head, Cell cell) {
  switch (cell.kind) {
    case Cell::Kind::region:
      return cell.grid >= 0 && cell.grid < HeadObject::kRegionGridCount
                 ? GridEntry(head.regionGrids[cell.grid], cell.r, cell.c)
                 : -1;
    case Cell::Kind::neck:
      return cell.grid >= 0 && cell.grid < HeadObject::kNeckGridCount
                 ? GridEntry(head.neckGrids[cell.grid], cell.r, cell.c)
                 : -1;
    case Cell::Kind::line: {
      if (cell.grid < 0 || cell.grid >= HeadObject::kRegionLineCount) return -1;
      const point1DMap& line = head.regionLines[cell.grid];
      return cell.c >= 0 && cell.c < line.count ? line.data[cell.c] : -1;
    }
    case Cell::Kind::pole:
      return head.baseRings.endPole;
    case Cell::Kind::none:
      break;
  }
  return -1;
}

Bool neck::ChainOf(const HeadObject& head, std::span<const Cell> cells, Int32* out) {
  for (size_t i = 0; i < cells.size(); ++i) {
    out[i] = PointOf(head, cells[i]);
    if (out[i] < 0) return false;
  }
  return true;
}

Bool neck::NeighboursOf(const HeadObject& head, std::span<const Cell> cells, Int32* out) {
  for (size_t i = 0; i < cells.size(); ++i) {
    out[i] = PointOf(head, cells[i]);
    if (out[i] < 0 && cells[i].kind != Cell::Kind::none) return false;
  }
  return true;
}

void neck::Path::Add(Int32 a, Int32 b, const CutSpec& spec) {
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
  return newCount == expected;
}
