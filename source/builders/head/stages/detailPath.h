#pragma once
// Cut paths over grid edges as the detail stages write them. A cell is entry (row, col) of region
// grid M0..M13, or entry col of region line L0 or L1 (row 0). Paths and
// chains are lists of cells; a cell that is out of range or unset names no point, and a stage that
// needs its point fails instead of indexing with -1.
#include <span>

#include "headObject.h"
#include "regionGridShapes.h"

namespace detailpath {

inline constexpr Int32 kLineGridOffset = HeadObject::kRegionGridCount;  // L0 is "grid" 14, L1 is 15

using regiongrid::Cell;
using regiongrid::M;
// Lk[i].
constexpr Cell Line(Int32 k, Int32 i) { return {kLineGridOffset + k, 0, i}; }
using regiongrid::kNoCell;

// A cut spec: a kind with a value, or a kind whose value is the point index of a cell
// (CUTKIND_EXISTING_POINT and the kinds that aim at a point).
struct Spec {
  Int32 kind = CUTKIND_SKIP;
  Float value = 0.0;
  Cell point = kNoCell;
};

constexpr Spec Fraction(Float f) { return {CUTKIND_FRACTION, f, kNoCell}; }
constexpr Spec AtPoint(Cell c) { return {CUTKIND_EXISTING_POINT, 0.0, c}; }
// A zero distance is the edge's first point (AtStart) or its second point (AtEnd): no new point.
inline constexpr Spec kAtStart{CUTKIND_DISTANCE, 0.0, kNoCell};
inline constexpr Spec kAtEnd{CUTKIND_DISTANCE_FROM_END, 0.0, kNoCell};

struct Edge {
  Cell a;
  Cell b;
  Spec spec;
};

// The longest path: a closed ring of 18 edges around the eye.
inline constexpr Int32 kMaxEdges = 18;

}  // namespace detailpath
