#pragma once
// A curve's Bezier segment evaluated as a function of x: x(u) = x solved by bisection on the unit
// span, then y(u). The solve gives bit for bit what a plain 64-step bisection gives; it only skips
// the steps whose comparisons are certain (see bezierSolve.cpp).
#include "host/splinedata.h"
#include "host/types.h"

// A Bezier segment made ready for solving x(u) = x: everything that depends on its two knots alone.
struct BezierSegment {
  Float x0 = 0.0;
  Float dx = 1.0;
  Float p1 = 0.0;  // x(u) on the unit span runs through 0, p1, p2, 1
  Float p2 = 1.0;
  Float y0 = 0.0;  // y(u)'s control values
  Float y1 = 0.0;
  Float y2 = 0.0;
  Float y3 = 0.0;
  Float err = -1.0;       // a bound of x(u)'s rounding error on [0, 1]; negative when x(u) is not known to rise
  bool relative = false;  // x(u)'s error is also bounded relative to its value (see bezierSolve.cpp)
  Float c1 = 0.0;         // x(u) in powers of u, for Newton's method
  Float c2 = 0.0;
  Float c3 = 0.0;
};

// Segment k0-k1 of a knots-with-tangents curve (k1.x != k0.x), with handles shortened for evaluation
// as SplineData::GetPoint describes.
BezierSegment MakeBezierSegment(const CustomSplineKnot& k0, const CustomSplineKnot& k1);

// The segment's y at abscissa x (strictly inside its x span).
Float SolveBezier(const BezierSegment& s, Float x);
