// Cutting, melting and converting polygons by region-grid cells.
#include "gridPath.h"

namespace gridpath {

namespace {
// True when c is an entry in use of one of the region grids.
Bool InGrid(const HeadObject& head, Cell c) {
  // The grid index is range-checked before regionGrids is indexed; InUse then asks whether the
  // entry exists, not whether it holds a point.
  return c.grid >= 0 && c.grid < HeadObject::kRegionGridCount && head.regionGrids[c.grid].InUse(c.row, c.col);
}
}  // namespace

Int32 CellPoint(const HeadObject& head, Cell c) {
  // A grid index out of range gives -1 without touching regionGrids; otherwise UsedEntry decides,
  // and an unset cell also gives -1.
  return c.grid >= 0 && c.grid < HeadObject::kRegionGridCount ? head.regionGrids[c.grid].UsedEntry(c.row, c.col) : -1;
}

Bool CellPoints(const HeadObject& head, std::initializer_list<Cell> cells, Int32* out) {
  for (const Cell& c : cells) {
    *out = CellPoint(head, c);
    // The -1 is written before the check, so on failure out already holds it at the failing
    // position.
    if (*out++ < 0) return false;
  }
  return true;
}

Bool SetCell(HeadObject& head, Cell c, Int32 value) {
  return InGrid(head, c) && head.regionGrids[c.grid].SetUsedEntry(c.row, c.col, value);
}

Bool CopyCell(HeadObject& head, Cell to, Cell from) {
  // The source is read first, so a cell without a point is never copied as -1.
  const Int32 p = CellPoint(head, from);
  return p >= 0 && SetCell(head, to, p);
}

Bool CutGridPath(HeadObject& head, const GridPath& path) {
  // A count above the room means Add overflowed, and the local arrays could not hold the path.
  if (path.edgeCount < 2 || path.edgeCount > kMaxGridPathEdges) return false;
  Int32 edges[2 * kMaxGridPathEdges];
  CutSpec specs[kMaxGridPathEdges];
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    const GridEdge& e = path.edges[k];
    edges[2 * k] = CellPoint(head, e.a);
    edges[2 * k + 1] = CellPoint(head, e.b);
    if (edges[2 * k] < 0 || edges[2 * k + 1] < 0) return false;
    // Kinds that carry a point take that cell's index as a float, for example 42.0 for point 42;
    // otherwise the builder's value if set, else the constant.
    Float value = e.spec.constant;
    if (regiongrid::IsCell(e.spec.point)) {
      const Int32 p = CellPoint(head, e.spec.point);
      if (p < 0) return false;
      value = static_cast<Float>(p);
    } else if (e.spec.value != nullptr) {
      value = e.spec.value(head);
    }
    specs[k] = CutSpec{value, e.spec.kind};
    // Target cells are checked before the cut, so a bad target leaves the mesh unchanged.
    for (const Cell& c : e.into)
      if (regiongrid::IsCell(c) && !InGrid(head, c)) return false;
  }

  const Int32 expected = path.Capacity();
  Int32 newPoints[kMaxGridPathEdges];
  Int32 newCount = 0;
  // The spec count equals the edge count, so each edge is cut by its own spec.
  if (!head.CutAlongPath(path.edgeCount, edges, path.edgeCount, specs, expected, newPoints, &newCount, path.closed))
    return false;
  // A cut that fell on an edge end adds no point: every later cell would take a shifted index.
  if (newCount != expected) return false;
  Int32 next = 0;
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    const GridEdge& e = path.edges[k];
    // Edges that record no point added none, so next advances only on recording edges: with edges
    // into, none, into, they take newPoints[0] and newPoints[1].
    if (!regiongrid::IsCell(e.into[0])) continue;
    for (const Cell& c : e.into)
      if (regiongrid::IsCell(c)) SetCell(head, c, newPoints[next]);
    ++next;
  }
  return true;
}

Bool MeltGridGroups(HeadObject& head, const GridMelt& melt) {
  if (melt.entryCount < 1 || melt.entryCount > kMaxMeltEntries) return false;
  Int32 entries[kMaxMeltEntries][4];
  for (Int32 e = 0; e < melt.entryCount; ++e) {
    const Cell* corners = melt.entries[e];
    for (Int32 c = 0; c < 4; ++c) {
      // A missing corner stays -1, which stands for a triangle's fourth corner or a group end.
      entries[e][c] = -1;
      if (!regiongrid::IsCell(corners[c])) continue;
      entries[e][c] = CellPoint(head, corners[c]);
      if (entries[e][c] < 0) return false;
    }
  }
  if (melt.polygons) return head.MeltPolygonGroups(melt.entryCount, entries);
  Int32 triangles[kMaxMeltEntries][3];
  // Triangle melts keep only the first three corners.
  for (Int32 e = 0; e < melt.entryCount; ++e)
    for (Int32 c = 0; c < 3; ++c) triangles[e][c] = entries[e][c];
  return head.MeltTriangleGroups(melt.entryCount, triangles);
}

Bool QuadToPentagonAt(HeadObject& head, Cell a, Cell b, Cell c, Cell d, Cell p) {
  Int32 q[5];
  // All five cells are read before QuadToPentagon runs, so an empty cell leaves the mesh
  // unchanged.
  return CellPoints(head, {a, b, c, d, p}, q) && head.QuadToPentagon(q[0], q[1], q[2], q[3], q[4]);
}

Bool TriangleToQuadAt(HeadObject& head, Cell a, Cell b, Cell c, Cell p) {
  Int32 q[4];
  return CellPoints(head, {a, b, c, p}, q) && head.TriangleToQuad(q[0], q[1], q[2], q[3]);
}

}  // namespace gridpath
