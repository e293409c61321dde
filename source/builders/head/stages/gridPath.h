#pragma once
// The refinement stages name their points by region-grid cells. A cut path is written as data,
// one row per crossed edge: the edge's two cells, its cut spec and the cells that take the edge's
// new point (one point may go into two grids). A melt list names its polygons by cells.
//
// Every cell a step reads must hold a point: an unset cell (-1) fails the step before anything
// changes, so it never indexes a point.
#include <initializer_list>

#include "headObject.h"
#include "regionGridShapes.h"

namespace gridpath {

using regiongrid::Cell;
using regiongrid::kNoCell;
using regiongrid::M;

// A value the stage reads from the builder when the path is cut (all before the first cut).
using GridValue = Float (*)(const HeadObject&);

struct GridSpec {
  Int32 kind = CUTKIND_SKIP;
  Float constant = 0.0;
  Cell point = kNoCell;       // the kinds that carry a point index: the point of this cell
  GridValue value = nullptr;  // else, when set, the value read from the builder
};

constexpr GridSpec Frac(Float f) { return {CUTKIND_FRACTION, f}; }
constexpr GridSpec Spec(Int32 kind, Float value) { return {kind, value}; }
constexpr GridSpec PointSpec(Int32 kind, Cell c) { return {kind, 0.0, c}; }
constexpr GridSpec Read(Int32 kind, GridValue v) { return {kind, 0.0, kNoCell, v}; }
// A zero distance is the edge's first point (AtStart) or its second point (AtEnd): no new point.
inline constexpr GridSpec kAtStart{CUTKIND_DISTANCE, 0.0};
inline constexpr GridSpec kAtEnd{CUTKIND_DISTANCE_FROM_END, 0.0};
// A level line through the cut before it.
inline constexpr GridSpec kLevel{CUTKIND_LINE_SLOPE_XY, 0.0};

// True when a cut by s adds a point: every cut but one at an edge end or at an existing point.
constexpr Bool MakesPoint(const GridSpec& s) {
  if (s.kind == CUTKIND_EXISTING_POINT || s.kind == CUTKIND_SKIP) return false;
  const Bool zeroDistance = s.value == nullptr && s.constant == 0.0;
  return !(zeroDistance && (s.kind == CUTKIND_DISTANCE || s.kind == CUTKIND_DISTANCE_FROM_END));
}

// The cell halfway between a and b along a row or a column of one grid; kNoCell when there is none.
constexpr Cell Between(Cell a, Cell b) {
  if (a.grid != b.grid) return kNoCell;
  if (a.row == b.row && (a.col + b.col) % 2 == 0) return M(a.grid, a.row, (a.col + b.col) / 2);
  if (a.col == b.col && (a.row + b.row) % 2 == 0) return M(a.grid, (a.row + b.row) / 2, a.col);
  return kNoCell;
}

inline constexpr Int32 kMaxIntoCells = 2;

struct GridEdge {
  Cell a;
  Cell b;
  GridSpec spec;
  Cell into[kMaxIntoCells]{};  // the cells of the edge's new point; none for a cut at a point
};

// An edge whose new point goes to the cell between its ends (when its cut adds one).
constexpr GridEdge Cut(Cell a, Cell b, GridSpec s) {
  return {a, b, s, {MakesPoint(s) ? Between(a, b) : kNoCell, kNoCell}};
}
// An edge whose new point goes to the cells named.
constexpr GridEdge CutInto(Cell a, Cell b, GridSpec s, Cell into, Cell also = kNoCell) {
  return {a, b, s, {into, also}};
}

inline constexpr Int32 kMaxGridPathEdges = 16;

struct GridPath {
  Bool closed = false;  // the last cut edge is joined to the first one
  Int32 edgeCount = 0;
  GridEdge edges[kMaxGridPathEdges]{};

  constexpr GridPath& Add(const GridEdge& e) {
    if (edgeCount < kMaxGridPathEdges) edges[edgeCount] = e;
    ++edgeCount;  // one past the room fails PathFits
    return *this;
  }
  // The number of new points the path records.
  constexpr Int32 Capacity() const {
    Int32 n = 0;
    for (Int32 k = 0; k < edgeCount && k < kMaxGridPathEdges; ++k)
      if (regiongrid::IsCell(edges[k].into[0])) ++n;
    return n;
  }
};

constexpr GridPath Path(Bool closed, std::initializer_list<GridEdge> edges) {
  GridPath p;
  p.closed = closed;
  for (const GridEdge& e : edges) p.Add(e);
  return p;
}
constexpr GridPath Open(std::initializer_list<GridEdge> edges) { return Path(false, edges); }
constexpr GridPath Closed(std::initializer_list<GridEdge> edges) { return Path(true, edges); }

// Checked while compiling: at least two edges and room for them, every cell inside its grid's
// shape, and an edge records a point exactly when its cut adds one.
constexpr Bool PathFits(const GridPath& p) {
  if (p.edgeCount < 2 || p.edgeCount > kMaxGridPathEdges) return false;
  for (Int32 k = 0; k < p.edgeCount; ++k) {
    const GridEdge& e = p.edges[k];
    if (!regiongrid::CellInShape(e.a) || !regiongrid::CellInShape(e.b)) return false;
    if (regiongrid::IsCell(e.spec.point) && !regiongrid::CellInShape(e.spec.point)) return false;
    if (MakesPoint(e.spec) != regiongrid::IsCell(e.into[0])) return false;
    for (const Cell& c : e.into)
      if (regiongrid::IsCell(c) && !regiongrid::CellInShape(c)) return false;
    if (!regiongrid::IsCell(e.into[0]) && regiongrid::IsCell(e.into[1])) return false;
  }
  return true;
}

// A melt list: polygons by their corners (a triangle's fourth corner is kNoCell), a group ending
// at an entry of kNoCell.
inline constexpr Int32 kMaxMeltEntries = 5;
struct GridMelt {
  Bool polygons = false;  // entries may be quads (MeltPolygonGroups); else triangles only
  Int32 entryCount = 0;
  Cell entries[kMaxMeltEntries][4]{};
};
struct MeltEntry {
  Cell a, b, c, d = kNoCell;
};
inline constexpr MeltEntry kGroupEnd{kNoCell, kNoCell, kNoCell};
constexpr GridMelt Melt(Bool polygons, std::initializer_list<MeltEntry> entries) {
  GridMelt m;
  m.polygons = polygons;
  for (const MeltEntry& e : entries) {
    if (m.entryCount < kMaxMeltEntries) {
      Cell* row = m.entries[m.entryCount];
      row[0] = e.a, row[1] = e.b, row[2] = e.c, row[3] = e.d;
    }
    ++m.entryCount;
  }
  return m;
}
constexpr GridMelt Triangles(std::initializer_list<MeltEntry> entries) { return Melt(false, entries); }
constexpr Bool MeltFits(const GridMelt& m) {
  using regiongrid::CellInShape;
  using regiongrid::IsCell;
  if (m.entryCount < 1 || m.entryCount > kMaxMeltEntries) return false;
  for (Int32 e = 0; e < m.entryCount; ++e) {
    const Cell* row = m.entries[e];
    if (!IsCell(row[0])) {
      if (IsCell(row[1]) || IsCell(row[2]) || IsCell(row[3])) return false;
      continue;
    }
    for (Int32 c = 0; c < 3; ++c)
      if (!CellInShape(row[c])) return false;
    if (IsCell(row[3]) && !(m.polygons && CellInShape(row[3]))) return false;
  }
  return true;
}

// The point in cell c; -1 when the cell is unset or lies outside its grid as allocated.
Int32 CellPoint(const HeadObject& head, Cell c);
// Writes the points of cells into out in order; false (out partly written) at the first cell that
// holds no point.
Bool CellPoints(const HeadObject& head, std::initializer_list<Cell> cells, Int32* out);
// Writes value into cell c; false (nothing written) when c lies outside its grid as allocated.
Bool SetCell(HeadObject& head, Cell c, Int32 value);
// Cell to takes the point of cell from; false (nothing written) when from holds no point or to
// lies outside its grid.
Bool CopyCell(HeadObject& head, Cell to, Cell from);

// Cuts the path and records every new point into its cells. False before any cut when a cell of
// the path holds no point or a target cell lies outside its grid; false when a cut or split fails
// or the path added another number of points than it records (no cell is then written).
Bool CutGridPath(HeadObject& head, const GridPath& path);
// Melts the list's groups; false when a cell holds no point or a polygon of the list is not found.
Bool MeltGridGroups(HeadObject& head, const GridMelt& melt);
// QuadToPentagon and TriangleToQuad on the points of cells; false when a cell holds no point.
Bool QuadToPentagonAt(HeadObject& head, Cell a, Cell b, Cell c, Cell d, Cell p);
Bool TriangleToQuadAt(HeadObject& head, Cell a, Cell b, Cell c, Cell p);

}  // namespace gridpath
