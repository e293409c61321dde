#pragma once
// Defaults as they must stand, to the bit: field values, and knots of curves with their tangents.
#include <span>

#include "globalEx.h"

struct ExpectedValue {
  const char* label;
  Float actual;
  Float expected;
};

struct ExpectedKnot {
  const char* label;
  const SplineDataDC& curve;
  Int32 knot;
  Vector pos, left, right;
};

// Each value equals its expected one exactly.
void ExpectValues(std::span<const ExpectedValue> values);
// Each curve holds its knot exactly as given.
void ExpectKnots(std::span<const ExpectedKnot> knots);
