/*
 * Turns a chain of stage points into point indices, and fails on fewer than two points, an unknown
 * axis, an unset point or ends sharing one coordinate.
 */
#include "chainPoints.h"

#include "chainShaping.h"
#include "vectorAxis.h"

Bool headpath::ChainPoints(const HeadObject& head, std::span<const StagePoint> chain, Int32 axis, Int32* out) {
  if (chain.size() < 2 || !IsAxis(axis)) return false;
  for (size_t i = 0; i < chain.size(); ++i) {
    out[i] = head.PointOf(chain[i]);
    if (out[i] < 0) return false;
  }
  const AxisSpan ends{AxisValue(*head.GetPointR(out[0]), axis), AxisValue(*head.GetPointR(out[chain.size() - 1]), axis)};
  return !ends.Degenerate();
}
