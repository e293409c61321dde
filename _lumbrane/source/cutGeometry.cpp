#include "cutGeometry.h"

#include <cmath>

#include "cutSpec.h"

Bool CalcAxisCut(Float from, Float to, Float offset, Float& out, Float from2, Float to2, Float& out2, Float from3,
                 Float to3, Float& out3, Int32 zeroCode, Int32& position) {
  // Axis offsets are compared with exactly 0: a caller's 0 means "the start itself".
  if (offset == 0.0) {
    out = from;
    out2 = from2;
    out3 = from3;
    position = zeroCode;
    return true;
  }
  const Float extent = to - from;
  if (extent == 0.0) return false;
  const Float t = offset / extent;
  const Float main = from + offset;
  const Float second = from2 + (to2 - from2) * t;
  const Float third = from3 + (to3 - from3) * t;
  if (!std::isfinite(main) || !std::isfinite(second) || !std::isfinite(third)) return false;
  out = main;
  out2 = second;
  out3 = third;
  position = CUTPOS_INSIDE;
  return true;
}

namespace {

// An edge shorter than this has no direction to measure along.
constexpr Float kMinLength = 1e-6;

// The length of (du, dv) in the form of the host's 3-D vector length, so that an edge lying in a
// plane has there exactly the length that the 3-D distance cuts measure.
Float PlaneLength(Float du, Float dv) { return std::sqrt(du * du + dv * dv); }

Bool DistanceCutByLength(const Vector& a, const Vector& b, Float d, Float length, Vector& out, Int32& position) {
  if (length < kMinLength) {
    out = a;
    position = CUTPOS_START;
    return true;
  }
  return CalcFractionCut(a, b, d / length, out, position);
}

}  // namespace

Bool CalcDistanceCut(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position) {
  return DistanceCutByLength(a, b, d, (b - a).GetLength(), out, position);
}

Bool CalcDistanceCutXY(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position) {
  return DistanceCutByLength(a, b, d, PlaneLength(b.x - a.x, b.y - a.y), out, position);
}

Bool CalcDistanceCutZY(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position) {
  return DistanceCutByLength(a, b, d, PlaneLength(b.z - a.z, b.y - a.y), out, position);
}

Bool CalcDistanceCutXZ(const Vector& a, const Vector& b, Float d, Vector& out, Int32& position) {
  return DistanceCutByLength(a, b, d, PlaneLength(b.x - a.x, b.z - a.z), out, position);
}
