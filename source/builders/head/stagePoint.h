#pragma once
// A point as a head stage names it: a landmark slot, point j of base ring r, the base grid's end
// pole, a cell of a region grid Mg or of a neck grid Ng, or entry i of region line Lk.
// HeadObject::PointOf turns a name into a point index when the stage runs, or into -1 ("no point")
// when the name is unset or lies outside its grid; every path, melt, chain and neighbour list of
// the stages reads its points through it.
#include "host/types.h"
#include "stages/regionGridShapes.h"

struct StagePoint {
  enum class Kind : Int32 { none, landmark, base, pole, region, neck, line };
  Kind kind{};     // none
  Int32 grid = 0;  // the landmark slot, the base ring, the grid or the line
  Int32 row = 0;   // the point on the base ring, the grid's row
  Int32 col = 0;   // the grid's column, the line's entry
};

// No point: a triangle's missing fourth corner, the end of a melt group, a chain end without a
// neighbour on that side, an edge without a new point.
inline constexpr StagePoint kNoPoint{};

namespace headpath {

// The short notation of the stage tables.
constexpr StagePoint L(Int32 slot) { return {StagePoint::Kind::landmark, slot, 0, 0}; }
constexpr StagePoint B(Int32 ring, Int32 j) { return {StagePoint::Kind::base, ring, j, 0}; }
inline constexpr StagePoint E{StagePoint::Kind::pole, 0, 0, 0};
constexpr StagePoint M(Int32 g, Int32 r, Int32 c) { return {StagePoint::Kind::region, g, r, c}; }
constexpr StagePoint N(Int32 g, Int32 r, Int32 c) { return {StagePoint::Kind::neck, g, r, c}; }
constexpr StagePoint Line(Int32 k, Int32 i) { return {StagePoint::Kind::line, k, 0, i}; }
}  // namespace headpath

constexpr Bool IsPoint(const StagePoint& p) { return p.kind != StagePoint::Kind::none; }
constexpr Bool operator==(const StagePoint& a, const StagePoint& b) {
  return a.kind == b.kind && a.grid == b.grid && a.row == b.row && a.col == b.col;
}

// Checked while compiling: a region-grid cell lies inside its grid's shape as stage 66 makes it,
// or (grown) inside the capacity the grid is allocated at, which later stages fill but never pass.
// The other names are checked when the stage runs.
constexpr Bool InShape(const StagePoint& p, Bool grown = false) {
  if (p.kind != StagePoint::Kind::region) return true;
  if (!grown) return p.col >= 0 && p.col < regiongrid::RowWidth(p.grid, p.row);
  if (p.grid < 0 || p.grid >= regiongrid::kRefinedGridCount || p.row < 0 || p.col < 0) return false;
  const regiongrid::GridShape& shape = regiongrid::kGridShapes[p.grid];
  const Int32 columns = p.grid == regiongrid::kM10 ? regiongrid::RowWidth(p.grid, p.row) : shape.columnCapacity;
  return p.row < shape.rowCapacity && p.col < columns;
}

// The region-grid cell halfway between a and b along a row or a column of one grid; kNoPoint when
// there is none.
constexpr StagePoint Between(const StagePoint& a, const StagePoint& b) {
  using headpath::M;
  if (a.kind != StagePoint::Kind::region || b.kind != a.kind || a.grid != b.grid) return kNoPoint;
  if (a.row == b.row && (a.col + b.col) % 2 == 0) return M(a.grid, a.row, (a.col + b.col) / 2);
  if (a.col == b.col && (a.row + b.row) % 2 == 0) return M(a.grid, (a.row + b.row) / 2, a.col);
  return kNoPoint;
}
