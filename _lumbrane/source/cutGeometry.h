#pragma once
// Cuts of an edge A -> B by an axis offset, a fraction or a distance. Every cut computes into
// locals and writes its outputs only when it succeeds; a result that would not be finite fails.
#include <cmath>

#include "cutSpec.h"
#include "host/types.h"
#include "host/vector.h"

// The main axis moves by offset from `from` toward `to`; the other two coordinates follow along
// the edge's line. An offset of exactly 0 gives the start itself with position zeroCode; a
// non-zero offset on an edge with no extent on the main axis (exactly 0) fails. Not limited to
// the edge: an offset past its far end extrapolates and is INSIDE.
Bool CalcAxisCut(Float from, Float to, Float offset, Float& out, Float from2, Float to2, Float& out2, Float from3,
                 Float to3, Float& out3, Int32 zeroCode, Int32& position);

// A + t (B - A). t within 1e-8 of 0 gives A with START, within 1e-8 of 1 gives B with END,
// any other t INSIDE, unbounded. Inline: the cuts of every path and chain run through it.
inline Bool CalcFractionCut(const Vector& a, const Vector& b, Float t, Vector& out, Int32& position) {
  // Fractions this close to an end are that end, so repeated cuts do not leave slivers.
  constexpr Float kEndFraction = 1e-8;
  if (std::abs(t) < kEndFraction) {
    out = a;
    position = CUTPOS_START;
    return true;
  }
  if (std::abs(t - 1.0) < kEndFraction) {
    out = b;
    position = CUTPOS_END;
    return true;
  }
  const Vector p = a + (b - a) * t;
  if (!p.IsFinite()) return false;
  out = p;
  position = CUTPOS_INSIDE;
  return true;
}

// The point at distance d from A toward B: the fraction d / length. An edge shorter than 1e-6
// gives A with START.
Bool CalcDistanceCut(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position);

// As CalcDistanceCut with the length measured in one plane (XY from x and y, ZY from z and y,
// XZ from x and z); the interpolation stays 3-D.
Bool CalcDistanceCutXY(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position);
Bool CalcDistanceCutZY(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position);
Bool CalcDistanceCutXZ(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position);
