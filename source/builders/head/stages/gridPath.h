#pragma once
// A cut path of the refinement stages written as data: its crossed edges between region-grid
// cells, one cut spec per edge, its capacity (the number of new points it must make) and the cells
// its new points go to. A new point may go to more than one cell; q counts the new points in path
// order.
#include <initializer_list>

#include "gridCells.h"
#include "headObject.h"

namespace gridpath {

using gridcell::M;

// The value of a cut: a constant, read from the builder when the path is cut, or the index of the
// point in a cell (the line-to-point and existing-point kinds carry a point index).
using PathValue = Float (*)(const HeadObject&);

struct Spec {
  Int32 kind = CUTKIND_SKIP;
  Float constant = 0.0;
  PathValue value = nullptr;
  GridCell point{};
};

constexpr Spec Fraction(Float f) { return {CUTKIND_FRACTION, f, nullptr, {}}; }
constexpr Spec Read(Int32 kind, PathValue value) { return {kind, 0.0, value, {}}; }
constexpr Spec CellIndex(Int32 kind, GridCell cell) { return {kind, 0.0, nullptr, cell}; }
// A zero distance is the edge's first point (AtStart) or its second point (AtEnd): no new point.
inline constexpr Spec kAtStart{CUTKIND_DISTANCE, 0.0, nullptr, {}};
inline constexpr Spec kAtEnd{CUTKIND_DISTANCE_FROM_END, 0.0, nullptr, {}};

struct Edge {
  GridCell a;
  GridCell b;
  Spec spec;
};

// New point q goes to cell.
struct Out {
  Int32 q;
  GridCell cell;
};

inline constexpr Int32 kMaxEdges = 16;
inline constexpr Int32 kMaxOuts = 16;

}  // namespace gridpath

struct GridPath {
  Bool closed = false;  // the last cut edge is joined to the first one
  Int32 capacity = 0;
  Int32 edgeCount = 0;
  gridpath::Edge edges[gridpath::kMaxEdges]{};
  Int32 outCount = 0;
  gridpath::Out outs[gridpath::kMaxOuts]{};

  constexpr void Add(GridCell a, GridCell b, gridpath::Spec spec) { edges[edgeCount++] = {a, b, spec}; }
  constexpr void Record(Int32 q, GridCell cell) { outs[outCount++] = {q, cell}; }
};

namespace gridpath {

constexpr GridPath MakePath(Bool closed, Int32 capacity, std::initializer_list<Edge> edges,
                            std::initializer_list<Out> outs) {
  GridPath path;
  path.closed = closed;
  path.capacity = capacity;
  for (const Edge& e : edges) path.Add(e.a, e.b, e.spec);
  for (const Out& o : outs) path.Record(o.q, o.cell);
  return path;
}
constexpr GridPath Open(Int32 capacity, std::initializer_list<Edge> edges, std::initializer_list<Out> outs = {}) {
  return MakePath(false, capacity, edges, outs);
}

// Every recorded q names one of the path's new points.
constexpr Bool OutsInCapacity(const GridPath& path) {
  for (Int32 k = 0; k < path.outCount; ++k)
    if (path.outs[k].q < 0 || path.outs[k].q >= path.capacity) return false;
  return path.edgeCount >= 2;
}

}  // namespace gridpath

// Triangles of one melt group, by their corner cells.
struct CellTriangle {
  GridCell a, b, c;
};

// Reads cells and remembers whether one was unset or outside its grid: a step reads every cell it
// needs, checks ok(), and only then uses the points (an unset entry never indexes a point).
class CellReader {
 public:
  explicit CellReader(const HeadObject& head) : head_(head) {}
  Int32 operator()(Int32 grid, Int32 row, Int32 col) {
    const Int32 point = head_.CellPoint(gridcell::M(grid, row, col));
    if (point < 0) ok_ = false;
    return point;
  }
  Bool ok() const { return ok_; }

 private:
  const HeadObject& head_;
  Bool ok_ = true;
};
