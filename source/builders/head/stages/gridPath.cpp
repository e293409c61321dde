// Reading and writing region-grid cells, cutting a refinement path and melting triangles named by
// their cells.
#include "gridPath.h"

Int32* HeadObject::CellEntry(const GridCell& c) {
  if (c.grid < 0 || c.grid >= kRegionGridCount) return nullptr;
  point2DMap& grid = regionGrids[c.grid];
  if (c.row < 0 || c.row >= grid.rowCount) return nullptr;
  point1DMap& row = grid.rows[c.row];
  if (c.col < 0 || c.col >= row.count) return nullptr;
  return row.data + c.col;
}

Int32 HeadObject::CellPoint(const GridCell& c) const {
  const Int32* entry = const_cast<HeadObject*>(this)->CellEntry(c);
  return entry ? *entry : -1;
}

Bool HeadObject::ReadCells(const gridcell::CellList& list, Int32* out) const {
  for (Int32 k = 0; k < list.count; ++k) {
    const GridCell& c = list.cells[k];
    out[k] = CellPoint(c);
    if (c.grid >= 0 && out[k] < 0) return false;
  }
  return true;
}

Bool HeadObject::CutGridPath(const GridPath& path) {
  Int32 edges[2 * gridpath::kMaxEdges];
  CutSpec specs[gridpath::kMaxEdges];
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    const gridpath::Edge& e = path.edges[k];
    edges[2 * k] = CellPoint(e.a);
    edges[2 * k + 1] = CellPoint(e.b);
    if (edges[2 * k] < 0 || edges[2 * k + 1] < 0) return false;
    Float value = e.spec.constant;
    if (e.spec.value) value = e.spec.value(*this);
    if (e.spec.point.grid >= 0) {
      const Int32 point = CellPoint(e.spec.point);
      if (point < 0) return false;
      value = static_cast<Float>(point);
    }
    specs[k] = CutSpec{value, e.spec.kind};
  }
  for (Int32 k = 0; k < path.outCount; ++k)
    if (!CellEntry(path.outs[k].cell)) return false;

  Int32 newPoints[gridpath::kMaxOuts];
  Int32 newCount = 0;
  if (!CutAlongPath(path.edgeCount, edges, path.edgeCount, specs, path.capacity, newPoints, &newCount, path.closed))
    return false;
  // A cut that fell on an edge end adds no point: every later cell would take a shifted index.
  if (newCount != path.capacity) return false;
  for (Int32 k = 0; k < path.outCount; ++k) *CellEntry(path.outs[k].cell) = newPoints[path.outs[k].q];
  return true;
}

Bool HeadObject::MeltCellTriangles(std::span<const CellTriangle> group) {
  Int32 entries[kMaxMeltTriangles][3];
  if (group.size() > static_cast<size_t>(kMaxMeltTriangles)) return false;
  for (size_t k = 0; k < group.size(); ++k) {
    entries[k][0] = CellPoint(group[k].a);
    entries[k][1] = CellPoint(group[k].b);
    entries[k][2] = CellPoint(group[k].c);
    if (entries[k][0] < 0 || entries[k][1] < 0 || entries[k][2] < 0) return false;
  }
  return MeltTriangleGroups(static_cast<Int32>(group.size()), entries);
}
