#include "lineCut.h"

#include <cmath>

#include "cutSpec.h"

namespace {

// A cut plane in its own coordinates: u across, v up the slope, w the coordinate left over.
struct PlanePoint {
  Float u, v, w;
};

using ToPlane = PlanePoint (*)(const Vector&);
using FromPlane = Vector (*)(const PlanePoint&);

PlanePoint ToXY(const Vector& p) { return {p.x, p.y, p.z}; }
Vector FromXY(const PlanePoint& p) { return {p.u, p.v, p.w}; }
PlanePoint ToZY(const Vector& p) { return {p.z, p.y, p.x}; }
Vector FromZY(const PlanePoint& p) { return {p.w, p.v, p.u}; }
PlanePoint ToXZ(const Vector& p) { return {p.x, p.z, p.y}; }
Vector FromXZ(const PlanePoint& p) { return {p.u, p.w, p.v}; }

// A line is vertical only above this slope; the sentinel 1000 itself stays ordinary.
constexpr Float kVerticalSlope = 1000.0;
// Below this an edge runs straight along v (no extent in u), and a crossing is an end.
constexpr Float kPlaneTolerance = 1e-6;
// Slopes closer than this are parallel.
constexpr Float kParallelSlope = 0.001;

enum class Snap { kStart, kEnd, kInside };

// A crossing coordinate within the tolerance of an end's coordinate is that end.
Snap SnapTo(Float crossing, Float atA, Float atB) {
  if (std::abs(crossing - atA) < kPlaneTolerance) return Snap::kStart;
  if (std::abs(crossing - atB) < kPlaneTolerance) return Snap::kEnd;
  return Snap::kInside;
}

struct Crossing {
  Bool ok = false;
  PlanePoint point{};
  Int32 position = CUTPOS_INSIDE;
};

Crossing AtStart(const PlanePoint& a) { return {true, a, CUTPOS_START}; }
Crossing AtEnd(const PlanePoint& b) { return {true, b, CUTPOS_END}; }
Crossing Failed() { return {}; }

// The crossing found on u: the other coordinates follow the edge.
Crossing InsideOnU(const PlanePoint& a, const PlanePoint& b, Float u) {
  const Float t = (u - a.u) / (b.u - a.u);
  return {true, {u, a.v + (b.v - a.v) * t, a.w + (b.w - a.w) * t}, CUTPOS_INSIDE};
}

// The crossing found on v.
Crossing InsideOnV(const PlanePoint& a, const PlanePoint& b, Float v) {
  const Float t = (v - a.v) / (b.v - a.v);
  return {true, {a.u + (b.u - a.u) * t, v, a.w + (b.w - a.w) * t}, CUTPOS_INSIDE};
}

Crossing SnapOnU(const PlanePoint& a, const PlanePoint& b, Float u) {
  switch (SnapTo(u, a.u, b.u)) {
    case Snap::kStart:
      return AtStart(a);
    case Snap::kEnd:
      return AtEnd(b);
    case Snap::kInside:
      break;
  }
  return InsideOnU(a, b, u);
}

Crossing SnapOnV(const PlanePoint& a, const PlanePoint& b, Float v) {
  switch (SnapTo(v, a.v, b.v)) {
    case Snap::kStart:
      return AtStart(a);
    case Snap::kEnd:
      return AtEnd(b);
    case Snap::kInside:
      break;
  }
  return InsideOnV(a, b, v);
}

Float Distance(const PlanePoint& p, const PlanePoint& q) {
  return std::sqrt((q.u - p.u) * (q.u - p.u) + (q.v - p.v) * (q.v - p.v) + (q.w - p.w) * (q.w - p.w));
}

Crossing Cross(const PlanePoint& r, const PlanePoint& a, const PlanePoint& b, Float s) {
  const Bool vertical = std::abs(s) > kVerticalSlope;
  const Float du = b.u - a.u;
  if (std::abs(du) < kPlaneTolerance) {
    // The edge runs along v.
    if (vertical) {
      // Both run along v: they meet only if the line passes through A; then take the end nearer
      // the reference along w (B on a tie).
      if (std::hypot(r.u - a.u, r.v - a.v) >= kPlaneTolerance) return Failed();
      return std::abs(b.w - r.w) > std::abs(a.w - r.w) ? AtStart(a) : AtEnd(b);
    }
    const Float v = r.v + s * (a.u - r.u);
    // Ends that coincide in the plane and miss the line: no crossing to interpolate.
    const Bool degenerate = std::hypot(du, b.v - a.v) < kPlaneTolerance;
    if (degenerate && SnapTo(v, a.v, b.v) == Snap::kInside) return Failed();
    return SnapOnV(a, b, v);
  }
  const Float m = (b.v - a.v) / du;
  const Float g = a.v - a.u * m;
  // A steep edge is solved on v, where its interpolation is better conditioned.
  const Bool steep = std::abs(m) > 1.0;
  if (vertical) {
    return steep ? SnapOnV(a, b, m * r.u + g) : SnapOnU(a, b, r.u);
  }
  const Float c = r.v - r.u * s;
  if (std::abs(s - m) < kParallelSlope) {
    // Parallel: only a coinciding line crosses, everywhere; take the end nearer the reference.
    if (std::abs(g - c) >= kPlaneTolerance) return Failed();
    return Distance(r, a) < Distance(r, b) ? AtStart(a) : AtEnd(b);
  }
  if (steep) return SnapOnV(a, b, (c * m - g * s) / (m - s));
  return SnapOnU(a, b, (g - c) / (s - m));
}

Bool LineCut(ToPlane to, FromPlane from, const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out,
             Int32* position) {
  const Crossing crossing = Cross(to(r), to(a), to(b), slope);
  if (!crossing.ok) return false;
  const Vector p = from(crossing.point);
  if (!p.IsFinite()) return false;
  out = p;
  if (position != nullptr) *position = crossing.position;
  return true;
}

// Runs shorter than this have no slope; the sentinel stands for them.
constexpr Float kMinRun = 1e-6;
constexpr Float kSlopeSentinel = 1000.0;

Float Slope(Float rise, Float run) { return std::abs(run) < kMinRun ? kSlopeSentinel : rise / run; }

}  // namespace

Bool CalcLineCutXY(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out, Int32* position) {
  return LineCut(ToXY, FromXY, r, a, b, slope, out, position);
}

Bool CalcLineCutZY(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out, Int32* position) {
  return LineCut(ToZY, FromZY, r, a, b, slope, out, position);
}

Bool CalcLineCutXZ(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out, Int32* position) {
  return LineCut(ToXZ, FromXZ, r, a, b, slope, out, position);
}

Float SlopeXY(const Vector& p, const Vector& q) { return Slope(q.y - p.y, q.x - p.x); }
Float SlopeZY(const Vector& p, const Vector& q) { return Slope(q.y - p.y, q.z - p.z); }
Float SlopeXZ(const Vector& p, const Vector& q) { return Slope(q.z - p.z, q.x - p.x); }
