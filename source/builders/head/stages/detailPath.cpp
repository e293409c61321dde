// Reading grid and line cells and cutting the detail stages' paths over them.
#include "detailPath.h"

#include "gridPath.h"

using detailpath::Cell;

Int32 HeadObject::CellOrLinePoint(const Cell& c) const {
  const Int32 line = c.grid - detailpath::kLineGridOffset;
  if (line < 0 || line >= kRegionLineCount) return gridpath::CellPoint(*this, c);
  // A line has only row 0, so a line cell in any other row names no point and gives -1.
  return c.row == 0 ? regionLines[line].UsedEntry(c.col) : -1;
}

// Stops at the first cell with no point and leaves the later entries of out unwritten.
Bool HeadObject::CellOrLinePoints(std::span<const Cell> cells, Int32* out) const {
  for (size_t k = 0; k < cells.size(); ++k) {
    out[k] = CellOrLinePoint(cells[k]);
    if (out[k] < 0) return false;
  }
  return true;
}

// Unlike CellOrLinePoints it never fails: a cell with no point leaves -1 in its entry of out.
void HeadObject::NeighbourPoints(std::span<const Cell> cells, Int32* out) const {
  for (size_t k = 0; k < cells.size(); ++k) out[k] = CellOrLinePoint(cells[k]);
}

Bool HeadObject::CutCellPath(Bool closed, std::span<const detailpath::Edge> edges, Int32 expected, Int32* newPoints) {
  const Int32 n = static_cast<Int32>(edges.size());
  // More edges than kMaxEdges would overrun the fixed arrays below.
  if (n > detailpath::kMaxEdges || expected < 0) return false;
  Int32 points[2 * detailpath::kMaxEdges];
  CutSpec specs[detailpath::kMaxEdges];
  // Edge k fills points 2k and 2k+1 with its two ends and fills specs k with its cut.
  for (Int32 k = 0; k < n; ++k) {
    const detailpath::Edge& e = edges[static_cast<size_t>(k)];
    points[2 * k] = CellOrLinePoint(e.a);
    points[2 * k + 1] = CellOrLinePoint(e.b);
    if (points[2 * k] < 0 || points[2 * k + 1] < 0) return false;
    specs[k] = CutSpec{e.spec.value, e.spec.kind};
    // A spec that names a cell carries that cell's point index as its value, in place of the
    // stored value.
    if (e.spec.point.grid >= 0) {
      const Int32 target = CellOrLinePoint(e.spec.point);
      if (target < 0) return false;
      specs[k].value = static_cast<Float>(target);
    }
  }
  Int32 added[detailpath::kMaxEdges];
  Int32 count = 0;
  if (!CutAlongPath(n, points, n, specs, expected, added, &count, closed)) return false;
  // A cut that fell on an edge end adds no point: every later cell would take a shifted index.
  if (count != expected) return false;
  for (Int32 k = 0; k < count; ++k) newPoints[k] = added[k];
  return true;
}
