/*
 * Checks defaults by exact equality: each value, and each knot's position and both tangents, with
 * every failure reported under its entry's label.
 */
#include "exactDefaults.h"

#include <gtest/gtest.h>

namespace {
void ExpectKnot(const ExpectedKnot& k) {
  // A failed ASSERT returns from this knot's check only, so the loop in ExpectKnots goes on to the
  // next knot.
  ASSERT_NE(k.curve.GetData(), nullptr) << k.label;
  const CustomSplineKnot* knot = k.curve.GetData()->GetKnot(k.knot);
  ASSERT_NE(knot, nullptr) << k.label;
  EXPECT_EQ(knot->vPos, k.pos) << k.label;
  EXPECT_EQ(knot->vTangentLeft, k.left) << k.label;
  EXPECT_EQ(knot->vTangentRight, k.right) << k.label;
}
}  // namespace

void ExpectValues(std::span<const ExpectedValue> values) {
  for (const ExpectedValue& v : values) EXPECT_EQ(v.actual, v.expected) << v.label;
}

void ExpectKnots(std::span<const ExpectedKnot> knots) {
  for (const ExpectedKnot& k : knots) ExpectKnot(k);
}
