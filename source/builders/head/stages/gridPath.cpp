// Reading grid cells and cutting paths over them.
#include "gridPath.h"

using gridpath::Cell;

Int32 HeadObject::CellPoint(const Cell& c) const {
  const point2DMap* grid = nullptr;
  if (c.grid >= 0 && c.grid < kRegionGridCount) grid = &regionGrids[c.grid];
  if (c.grid >= gridpath::kLineGridOffset && c.grid < gridpath::kLineGridOffset + kRegionLineCount) {
    const point1DMap& line = regionLines[c.grid - gridpath::kLineGridOffset];
    return c.row == 0 && c.col >= 0 && c.col < line.count ? line.data[c.col] : -1;
  }
  if (!grid || c.row < 0 || c.row >= grid->rowCount) return -1;
  const point1DMap& row = grid->rows[c.row];
  return c.col >= 0 && c.col < row.count ? row.data[c.col] : -1;
}

Bool HeadObject::CellPoints(std::span<const Cell> cells, Int32* out) const {
  for (size_t k = 0; k < cells.size(); ++k) {
    out[k] = CellPoint(cells[k]);
    if (out[k] < 0) return false;
  }
  return true;
}

void HeadObject::NeighbourPoints(std::span<const Cell> cells, Int32* out) const {
  for (size_t k = 0; k < cells.size(); ++k) out[k] = CellPoint(cells[k]);
}

Bool HeadObject::CutGridPath(Bool closed, std::span<const gridpath::Edge> edges, Int32 expected, Int32* newPoints) {
  const Int32 n = static_cast<Int32>(edges.size());
  if (n > gridpath::kMaxEdges || expected < 0) return false;
  Int32 points[2 * gridpath::kMaxEdges];
  CutSpec specs[gridpath::kMaxEdges];
  for (Int32 k = 0; k < n; ++k) {
    const gridpath::Edge& e = edges[static_cast<size_t>(k)];
    points[2 * k] = CellPoint(e.a);
    points[2 * k + 1] = CellPoint(e.b);
    if (points[2 * k] < 0 || points[2 * k + 1] < 0) return false;
    specs[k] = CutSpec{e.spec.value, e.spec.kind};
    if (e.spec.point.grid >= 0) {
      const Int32 target = CellPoint(e.spec.point);
      if (target < 0) return false;
      specs[k].value = static_cast<Float>(target);
    }
  }
  Int32 added[gridpath::kMaxEdges];
  Int32 count = 0;
  if (!CutAlongPath(n, points, n, specs, expected, added, &count, closed)) return false;
  // A cut that fell on an edge end adds no point: every later cell would take a shifted index.
  if (count != expected) return false;
  for (Int32 k = 0; k < count; ++k) newPoints[k] = added[k];
  return true;
}
