#pragma once
// Where a cut crosses an edge: what a caller asks for (value and kind), the position code a cut
// reports, and the record of a linear range map.
#include "host/types.h"

// An edge is an ordered pair (a, b): A is point a, B point b. "From the end" runs from B to A.
enum CutPosition : Int32 {
  CUTPOS_START = 0,   // the cut is A
  CUTPOS_END = 1,     // the cut is B
  CUTPOS_INSIDE = 2,  // anywhere else on the edge's line, extrapolated past the ends included
};

// The value of a CutSpec's kind. Any other value, negative ones included, computes nothing.
enum CutKind : Int32 {
  CUTKIND_OFFSET_X = 0,
  CUTKIND_OFFSET_Y = 1,
  CUTKIND_OFFSET_Z = 2,
  CUTKIND_OFFSET_X_FROM_END = 3,
  CUTKIND_OFFSET_Y_FROM_END = 4,
  CUTKIND_OFFSET_Z_FROM_END = 5,
  CUTKIND_DISTANCE = 6,
  CUTKIND_DISTANCE_FROM_END = 7,
  CUTKIND_FRACTION = 8,
  CUTKIND_LINE_SLOPE_XY = 9,
  CUTKIND_LINE_SLOPE_ZY = 10,
  CUTKIND_LINE_SLOPE_XZ = 11,
  CUTKIND_ABSOLUTE_X = 12,
  CUTKIND_ABSOLUTE_Y = 13,
  CUTKIND_ABSOLUTE_Z = 14,
  CUTKIND_DISTANCE_XY = 15,
  CUTKIND_DISTANCE_ZY = 16,
  CUTKIND_DISTANCE_XZ = 17,
  CUTKIND_DISTANCE_XY_FROM_END = 18,
  CUTKIND_DISTANCE_ZY_FROM_END = 19,
  CUTKIND_DISTANCE_XZ_FROM_END = 20,
  CUTKIND_LINE_TO_POINT_XY = 21,
  CUTKIND_LINE_TO_POINT_ZY = 22,
  CUTKIND_LINE_TO_POINT_XZ = 23,
  CUTKIND_SKIP = 24,
  CUTKIND_EXISTING_POINT = 25,
  CUTKIND_COPY_POINT = 26,
};

constexpr Int32 kCutKindCount = 27;

// A number and the kind that interprets it (an offset, distance, fraction, slope, absolute
// coordinate or a point index; index kinds truncate it toward zero).
struct CutSpec {
  Float value = 0.0;
  Int32 kind = CUTKIND_SKIP;
};

// The record of MapRange.
struct RangeMap {
  Float inStart = 0.0;
  Float inLength = 0.0;
  Float outStart = 0.0;
  Float outLength = 0.0;
};
