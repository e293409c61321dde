#pragma once
// Cuts on an edge (a, b) of a point array, by a CutSpec or a line: the work behind the
// wrappers' cut and slide operations, on the arrays they fetch for each call.
#include "cutSpec.h"
#include "host/types.h"
#include "host/vector.h"

// Contract: a and b index points (count of them). Places the cut that spec describes on edge
// a -> b: true with out and position written (position may be null), false with both untouched.
// existing (may be null) is set to -1 first and, for an existing-point cut, to the named index.
// SKIP and kinds outside 0..26 succeed and write nothing. Line kinds need ref (null fails); index
// kinds fail for a value outside 0 .. count - 1 after truncation toward zero.
Bool CutEdge(const Vector* points, Int32 count, const Vector* ref, Int32 a, Int32 b, const CutSpec& spec, Vector& out,
             Int32* position, Int32* existing);

// The slide planes, in the order of the slide operations' selector (not the cut kinds' order).
enum SlidePlane : Int32 { SLIDE_PLANE_ZY = 0, SLIDE_PLANE_XZ = 1, SLIDE_PLANE_XY = 2 };

Bool IsSlidePlane(Int32 plane);

// The slope from point p to point q in a slide plane (a valid selector).
Float SlidePlaneSlope(Int32 plane, const Vector& p, const Vector& q);

// Where edge A -> B meets the line through r of the given slope in a slide plane (a valid
// selector); out is written only on success.
Bool SlideCrossing(Int32 plane, const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out);
