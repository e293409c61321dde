/*
 * Stateless helpers for chain shaping; each reads only its arguments and the constant axis-pair
 * table.
 */
#include "chainShaping.h"

#include <cmath>
#include <numbers>

#include "splineDataEx.h"
#include "vectorAxis.h"

Float CurveY(const SplineDataEx* curve, Float x) { return curve ? curve->EvalY(x) : 0.0; }

// The negated comparison also counts a NaN difference as degenerate.
Bool AxisSpan::Degenerate() const { return !(std::fabs(f1 - f0) > kChainTolerance); }

AxisPair AngleAxes(Int32 axis) {
  static constexpr AxisPair kPairs[3] = {{2, 1}, {0, 2}, {0, 1}};
  return kPairs[axis];
}

Float PolarAngle(const Vector& p, Int32 u, Int32 v, Float cu, Float cv) {
  return std::atan2(AxisValue(p, v) - cv, AxisValue(p, u) - cu);
}

// Example: previous 3.0 and a -3.0 give a + 2 pi, about 3.28, so the run keeps rising.
Float UnwrapAfter(Float previous, Float a) { return previous > a ? a + 2.0 * std::numbers::pi : a; }
