#pragma once
// Chain lengths and shaping point chains and rings by curves; part of PtObjBaseOperator.
//
// A chain is n point indices; its first and last points are the references, read once before any
// point moves. The operations change coordinates only, never topology. A curve offset is the y of
// the curve at a parameter; negate flips its sign. Offsets of at most 1e-6 are not applied, except
// by the Shape...ByCurve(Arc) operations, which lay every point on the line between the ends plus
// its offset. The arc-length operations keep their scratch on the stack for a chain of at most
// ChainScratch::kInline points, else they take it from the host allocator and free it before
// returning; the spline smoothing always takes its lists and curves from the host.
//
// Safe inputs: an empty chain (or an axis other than 0, 1, 2) does nothing and the operations with
// a result answer false; a neighbour of -1 is never indexed (the point stays where it is when no
// edge is left); ends without extent on the parameter axis (or at one angle) give no parameter,
// so the points stay where they are and the operations with a result answer false.
#include <cmath>
#include <numbers>

#include "chainShaping.h"
#include "cutSpec.h"
#include "host/types.h"
#include "host/vector.h"
#include "scalarMaps.h"
#include "splineDataEx.h"
#include "vectorAxis.h"

template <typename T>
class PtObjChainShaping {
 public:
  // Contract (every operation): chain, key and neighbour entries other than -1 index points of the
  // object, and each array holds n entries (nKeys for the keys).

  // Inner points onto the line through the two ends, each at its own y (x and z interpolated, not
  // clamped to the segment). A point whose cut is undefined (ends at one height) keeps its place.
  void StraightenChainByY(Int32 n, const Int32* chain) {
    Vector* const pts = Points();
    for (Int32 i = 1; i < n - 1; ++i) {
      const CutSpec spec{pts[chain[i]].y - pts[chain[0]].y, CUTKIND_OFFSET_Y};
      Vector cut;
      if (ChainSelf().CalcCutPoint(nullptr, chain[0], chain[n - 1], spec, cut)) pts[chain[i]] = cut;
    }
  }

  // Inner points: coordinate axisTo becomes the linear map of coordinate axisFrom between the ends.
  void RemapChainCoordinate(Int32 n, const Int32* chain, Int32 axisFrom, Int32 axisTo) {
    Vector* const pts = Points();
    if (n < 3 || !IsAxis(axisFrom) || !IsAxis(axisTo)) return;
    const AxisSpan from = EndSpan(pts, n, chain, axisFrom);
    const AxisSpan to = EndSpan(pts, n, chain, axisTo);
    if (from.Degenerate()) return;
    for (Int32 i = 1; i < n - 1; ++i) {
      const Float t = from.Param(AxisValue(pts[chain[i]], axisFrom));
      AxisRef(pts[chain[i]], axisTo) = t * (to.f1 - to.f0) + to.f0;
    }
  }

  // Every point, ends included: axisTo becomes the linear map (signed t on axisFrom) plus the offset
  // at |t|.
  void ShapeChainByCurve(Int32 n, const Int32* chain, Int32 axisFrom, Int32 axisTo, const SplineDataEx* curve,
                         Bool negate) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axisFrom) || !IsAxis(axisTo)) return;
    const AxisSpan from = EndSpan(pts, n, chain, axisFrom);
    const AxisSpan to = EndSpan(pts, n, chain, axisTo);
    if (from.Degenerate()) return;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float t = from.Param(AxisValue(pts[chain[i]], axisFrom));
      AxisRef(pts[chain[i]], axisTo) = to.f0 + t * (to.f1 - to.f0) + sign * CurveY(curve, std::fabs(t));
    }
  }

  // Every point: axisTo += offset at |t|, t the normalised coordinate on axisParam.
  void OffsetChainByCurve(Int32 n, const Int32* chain, Int32 axisParam, Int32 axisTo, const SplineDataEx* curve,
                          Bool negate) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axisParam) || !IsAxis(axisTo)) return;
    const AxisSpan span = EndSpan(pts, n, chain, axisParam);
    if (span.Degenerate()) return;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float o = CurveY(curve, std::fabs(span.Param(AxisValue(pts[chain[i]], axisParam))));
      if (std::fabs(o) > kChainTolerance) AxisRef(pts[chain[i]], axisTo) += sign * o;
    }
  }

  // Every point: coordinate axis += offset at the clockwise polar angle about centre (0 at the first
  // end, 1 at the last) in the plane normal to axis.
  void OffsetChainByCurveAngle(Int32 n, const Int32* chain, const Vector& centre, Int32 axis, const SplineDataEx* curve,
                               Bool negate) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axis)) return;
    const AxisPair plane = AngleAxes(axis);
    const Float cu = AxisValue(centre, plane.u);
    const Float cv = AxisValue(centre, plane.v);
    const Float a0 = PolarAngle(pts[chain[0]], plane.u, plane.v, cu, cv);
    const Float a1 = PolarAngle(pts[chain[n - 1]], plane.u, plane.v, cu, cv);
    const Float span = Positive(a0 - a1);
    if (!(span > kChainTolerance)) return;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float d = Positive(a0 - PolarAngle(pts[chain[i]], plane.u, plane.v, cu, cv));
      const Float o = CurveY(curve, d / span);
      if (std::fabs(o) > kChainTolerance) AxisRef(pts[chain[i]], axis) += sign * o;
    }
  }

  // cumulative[i] gets the chord length from the first end to point i; answers the total (0 when n < 2).
  // Writes nothing when n < 1.
  Float ChainLengths(Int32 n, const Int32* chain, Float* cumulative) const {
    return ChainLengths(Points(), n, chain, cumulative);
  }

  // Every point: coordinate axis += offset at the normalised arc length.
  Bool OffsetChainByCurveArc(Int32 n, const Int32* chain, Int32 axis, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (!IsAxis(axis)) return false;
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    if (!ArcParams(pts, n, chain, t)) return false;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float o = sign * CurveY(curve, t[i]);
      if (std::fabs(o) > kChainTolerance) AxisRef(pts[chain[i]], axis) += o;
    }
    return true;
  }

  // Every point, ends included: coordinate axis becomes the value between the ends at the
  // normalised arc length plus the offset there.
  Bool ShapeChainByCurveArc(Int32 n, const Int32* chain, Int32 axis, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (!IsAxis(axis)) return false;
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    if (!ArcParams(pts, n, chain, t)) return false;
    const AxisSpan ends = EndSpan(pts, n, chain, axis);
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i)
      AxisRef(pts[chain[i]], axis) = ends.f0 + t[i] * (ends.f1 - ends.f0) + sign * CurveY(curve, t[i]);
    return true;
  }

  // Every point += directions[i] x offset at the normalised arc length (directions holds n vectors).
  Bool MoveChainAlongVectorsByCurveArc(Int32 n, const Int32* chain, const Vector* directions, const SplineDataEx* curve,
                                       Bool negate) {
    Vector* const pts = Points();
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    if (!ArcParams(pts, n, chain, t)) return false;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float o = sign * CurveY(curve, t[i]);
      if (std::fabs(o) > kChainTolerance) pts[chain[i]] += directions[i] * o;
    }
    return true;
  }

  // In chain order, each point slides along an edge by a cut {offset at |t|, kind}, written at once
  // (later cuts see it): toward towardPos for a positive offset, else towardNeg, the other one when
  // that is -1, the offset keeping its sign. False at the first undefined cut (earlier points stay
  // moved).
  Bool MoveChainAlongEdgesByCurve(Int32 n, const Int32* chain, const Int32* towardPos, const Int32* towardNeg,
                                  Int32 axisParam, Int32 kind, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axisParam)) return false;
    const AxisSpan span = EndSpan(pts, n, chain, axisParam);
    if (span.Degenerate()) return false;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float o = sign * CurveY(curve, std::fabs(span.Param(AxisValue(pts[chain[i]], axisParam))));
      if (std::fabs(o) <= kChainTolerance) continue;
      const Int32 b = Neighbour(o > 0.0 ? towardPos[i] : towardNeg[i], o > 0.0 ? towardNeg[i] : towardPos[i]);
      if (b < 0) continue;
      if (!ChainSelf().MoveStartToCutPoint(chain[i], b, CutSpec{o, kind})) return false;
    }
    return true;
  }

  // Each point slides by the offset at the normalised arc length as a distance along its edge
  // (towardPos for a positive offset, else towardNeg; on the other one, when that is -1, the
  // distance is negated so the point moves away from it). All cuts are computed first; only the
  // points that got a cut are written, and a failing cut returns false with no point moved.
  Bool MoveChainAlongEdgesByCurveArc(Int32 n, const Int32* chain, const Int32* towardPos, const Int32* towardNeg,
                                     const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    ChainScratch<Vector> positions(n, __FILE__, __LINE__);
    ChainScratch<Int32> moved(n, __FILE__, __LINE__);
    if (!positions.ok() || !moved.ok() || !ArcParams(pts, n, chain, t)) return false;
    const Float sign = Sign(negate);
    Int32 cuts = 0;
    for (Int32 i = 0; i < n; ++i) {
      const Float o = sign * CurveY(curve, t[i]);
      if (std::fabs(o) <= kChainTolerance) continue;
      Float distance = 0.0;
      const Int32 b = DistanceNeighbour(o, towardPos[i], towardNeg[i], distance);
      if (b < 0) continue;
      if (!ChainSelf().CalcCutPoint(nullptr, chain[i], b, CutSpec{distance, CUTKIND_DISTANCE}, positions[cuts]))
        return false;
      moved[cuts++] = chain[i];
    }
    for (Int32 k = 0; k < cuts; ++k) pts[moved[k]] = positions[k];
    return true;
  }

  // As MoveChainAlongEdgesByCurveArc, but each point moves at once and gets its coordinate keepAxis
  // (read before the move) back. False at the first undefined cut (earlier points stay moved).
  Bool MoveChainAlongEdgesKeepAxis(Int32 n, const Int32* chain, const Int32* towardPos, const Int32* towardNeg,
                                   Int32 keepAxis, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (!IsAxis(keepAxis)) return false;
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    if (!ArcParams(pts, n, chain, t)) return false;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float o = sign * CurveY(curve, t[i]);
      if (std::fabs(o) <= kChainTolerance) continue;
      Float distance = 0.0;
      const Int32 b = DistanceNeighbour(o, towardPos[i], towardNeg[i], distance);
      if (b < 0) continue;
      const Float kept = AxisValue(pts[chain[i]], keepAxis);
      if (!ChainSelf().MoveStartToCutPoint(chain[i], b, CutSpec{distance, CUTKIND_DISTANCE})) return false;
      AxisRef(pts[chain[i]], keepAxis) = kept;
    }
    return true;
  }

  // Each point slides along an edge until coordinate axis reaches the value between the ends at the
  // normalised arc length + offset (towardHigher when that lies above the point, else towardLower,
  // the other one when that is -1). All cuts are computed first; only the points that got a cut are
  // written, and a failing cut returns false with no point moved.
  Bool ShapeChainAlongEdgesByCurveArc(Int32 n, const Int32* chain, const Int32* towardHigher, const Int32* towardLower,
                                      Int32 axis, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (!IsAxis(axis)) return false;
    ChainScratch<Float> t(n, __FILE__, __LINE__);
    ChainScratch<Vector> positions(n, __FILE__, __LINE__);
    ChainScratch<Int32> moved(n, __FILE__, __LINE__);
    if (!positions.ok() || !moved.ok() || !ArcParams(pts, n, chain, t)) return false;
    const AxisSpan ends = EndSpan(pts, n, chain, axis);
    const Float sign = Sign(negate);
    Int32 cuts = 0;
    for (Int32 i = 0; i < n; ++i) {
      const Float target = ends.f0 + t[i] * (ends.f1 - ends.f0) + sign * CurveY(curve, t[i]);
      const Float current = AxisValue(pts[chain[i]], axis);
      if (std::fabs(target - current) <= kChainTolerance) continue;
      const Bool up = target > current;
      const Int32 b = Neighbour(up ? towardHigher[i] : towardLower[i], up ? towardLower[i] : towardHigher[i]);
      if (b < 0) continue;
      if (!ChainSelf().CalcCutPoint(nullptr, chain[i], b, CutSpec{target, CUTKIND_ABSOLUTE_X + axis}, positions[cuts]))
        return false;
      moved[cuts++] = chain[i];
    }
    for (Int32 k = 0; k < cuts; ++k) pts[moved[k]] = positions[k];
    return true;
  }

  // In chain order, each point slides at once along an edge until coordinate axisTarget reaches the
  // linear map (signed t on axisParam) + offset at |t|: toward towardHigher when that lies above the
  // point, else towardLower; no fallback (a -1 leaves the point). False at the first undefined cut.
  Bool ShapeChainAlongEdgesByCurve(Int32 n, const Int32* chain, const Int32* towardHigher, const Int32* towardLower,
                                   Int32 axisParam, Int32 axisTarget, const SplineDataEx* curve, Bool negate) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axisParam) || !IsAxis(axisTarget)) return false;
    const AxisSpan from = EndSpan(pts, n, chain, axisParam);
    const AxisSpan to = EndSpan(pts, n, chain, axisTarget);
    if (from.Degenerate()) return false;
    const Float sign = Sign(negate);
    for (Int32 i = 0; i < n; ++i) {
      const Float t = from.Param(AxisValue(pts[chain[i]], axisParam));
      const Float target = to.f0 + t * (to.f1 - to.f0) + sign * CurveY(curve, std::fabs(t));
      const Float current = AxisValue(pts[chain[i]], axisTarget);
      if (std::fabs(target - current) <= kChainTolerance) continue;
      const Int32 b = target > current ? towardHigher[i] : towardLower[i];
      if (b < 0) continue;
      if (!ChainSelf().MoveStartToCutPoint(chain[i], b, CutSpec{target, CUTKIND_ABSOLUTE_X + axisTarget})) return false;
    }
    return true;
  }

  // Each point slides at once along an edge until coordinate axis reaches targets[i], only when the
  // target lies strictly between the point and its neighbour (towardHigher above, towardLower
  // below); other points stay. False at the first undefined cut.
  Bool MoveChainToCoordinates(Int32 n, const Int32* chain, const Int32* towardHigher, const Int32* towardLower,
                              Int32 axis, const Float* targets) {
    Vector* const pts = Points();
    if (n < 1 || !IsAxis(axis)) return false;
    for (Int32 i = 0; i < n; ++i) {
      const Float v = targets[i];
      const Float current = AxisValue(pts[chain[i]], axis);
      if (std::fabs(v - current) <= kChainTolerance) continue;
      const Bool up = v > current;
      const Int32 b = up ? towardHigher[i] : towardLower[i];
      if (b < 0) continue;
      const Float reach = AxisValue(pts[b], axis);
      if (up ? !(reach > v) : !(reach < v)) continue;
      if (!ChainSelf().MoveStartToCutPoint(chain[i], b, CutSpec{v, CUTKIND_ABSOLUTE_X + axis})) return false;
    }
    return true;
  }

  // Re-places the points on three curves (x, y, z over the polar angle about centre in the
  // (axisU, axisV) plane) through the key points; flags 1, 2, 4 keep x, y, z. Keys and points are
  // taken last first, each angle raised by 2 pi once when it falls below the previous one. False,
  // with no point moved, when a scratch list or a curve cannot be had, or when a point's angle lies
  // beyond the last key's: past its end a curve only repeats its last knot, so the point would land
  // on that key and fold the faces they share (a ring that does not run around the centre in key
  // order, as an unusual head shape can make it).
  Bool SmoothRingBySpline(Int32 nKeys, const Int32* keys, Int32 nPoints, const Int32* points, const Float centre[2],
                          Int32 axisU, Int32 axisV, UInt32 flags) {
    Vector* const pts = Points();
    if (nKeys < 1 || nPoints < 1 || !IsAxis(axisU) || !IsAxis(axisV)) return false;
    KnotLists knots(nKeys);
    if (!knots.ok()) return false;
    Float previous = -kPi;
    for (Int32 k = 0; k < nKeys; ++k) {
      const Vector& key = pts[keys[nKeys - 1 - k]];
      previous = UnwrapAfter(previous, PolarAngle(key, axisU, axisV, centre[0], centre[1]));
      knots.Set(k, previous, key);
    }
    const Float lastKey = previous;
    // Each point's angle follows from its own place and the angle before it, so a first pass can
    // check them all before any point moves.
    auto pointAngle = [&](Int32 j, Float before) {
      return UnwrapAfter(before, PolarAngle(pts[points[j]], axisU, axisV, centre[0], centre[1]));
    };
    previous = knots.FirstAbscissa();
    for (Int32 j = nPoints - 1; j >= 0; --j) {
      previous = pointAngle(j, previous);
      if (!(previous <= lastKey)) return false;
    }
    SplineDataDC curves[3];
    if (!knots.Fill(curves)) return false;
    previous = knots.FirstAbscissa();
    for (Int32 j = nPoints - 1; j >= 0; --j) {
      previous = pointAngle(j, previous);
      PlaceOnCurves(pts, points[j], curves, previous, flags);
    }
    return true;
  }

  // Re-places every point that is not a key on three curves (x, y, z over the cumulative arc
  // length) through the key points, chain[keyPositions[k]]; flags 1, 2, 4 keep x, y, z. Key
  // positions ascend within the chain. False, with no point moved, when a key position lies outside
  // the chain or a scratch list or a curve cannot be had.
  Bool SmoothChainBySpline(Int32 n, const Int32* chain, Int32 nKeys, const Int32* keyPositions, UInt32 flags) {
    Vector* const pts = Points();
    if (n < 1 || nKeys < 1) return false;
    for (Int32 k = 0; k < nKeys; ++k)
      if (keyPositions[k] < 0 || keyPositions[k] >= n) return false;
    ChainScratch<Float> s(n, __FILE__, __LINE__);
    if (!s.ok() || !(ChainLengths(n, chain, s.get()) >= 0.0)) return false;
    KnotLists knots(nKeys);
    if (!knots.ok()) return false;
    for (Int32 k = 0; k < nKeys; ++k) knots.Set(k, s[keyPositions[k]], pts[chain[keyPositions[k]]]);
    SplineDataDC curves[3];
    if (!knots.Fill(curves)) return false;
    Int32 next = 0;
    for (Int32 i = 0; i < n; ++i) {
      if (next < nKeys && i == keyPositions[next]) {
        ++next;
        continue;
      }
      PlaceOnCurves(pts, chain[i], curves, s[i], flags);
    }
    return true;
  }

  // z of each listed point from two edges a0 -> a1 and b0 -> b1 (their points read once): y and z of
  // each edge at the point's x, then z interpolated by the point's y between the two edges. Edges
  // without x extent change nothing; a point where the edges are at one height keeps its z.
  void FillDepthBilinear(Int32 a0, Int32 a1, Int32 b1, Int32 b0, Int32 n, const Int32* points) {
    Vector* const pts = Points();
    const Vector pa0 = pts[a0], pa1 = pts[a1], pb0 = pts[b0], pb1 = pts[b1];
    if (!(std::fabs(pa1.x - pa0.x) > kChainTolerance) || !(std::fabs(pb1.x - pb0.x) > kChainTolerance)) return;
    const RangeMap ay{pa0.x, pa1.x - pa0.x, pa0.y, pa1.y - pa0.y};
    const RangeMap az{pa0.x, pa1.x - pa0.x, pa0.z, pa1.z - pa0.z};
    const RangeMap by{pb0.x, pb1.x - pb0.x, pb0.y, pb1.y - pb0.y};
    const RangeMap bz{pb0.x, pb1.x - pb0.x, pb0.z, pb1.z - pb0.z};
    for (Int32 k = 0; k < n; ++k) {
      const Vector p = pts[points[k]];
      const Float yA = MapRange(p.x, ay), zA = MapRange(p.x, az);
      const Float yB = MapRange(p.x, by), zB = MapRange(p.x, bz);
      if (!(std::fabs(yB - yA) > kChainTolerance)) continue;
      pts[points[k]].z = zA + (p.y - yA) * (zB - zA) / (yB - yA);
    }
  }

 protected:
  PtObjChainShaping() = default;
  ~PtObjChainShaping() = default;

 private:
  static constexpr Float kPi = std::numbers::pi;

  // The knot lists of the three temporary curves of the smoothing operations.
  class KnotLists {
   public:
    explicit KnotLists(Int32 n)
        : n_(n), x_(n, __FILE__, __LINE__), y_(n, __FILE__, __LINE__), z_(n, __FILE__, __LINE__) {}
    Bool ok() const { return x_.ok() && y_.ok() && z_.ok(); }
    void Set(Int32 k, Float abscissa, const Vector& p) {
      x_[k] = Vector(abscissa, p.x, 0.0);
      y_[k] = Vector(abscissa, p.y, 0.0);
      z_[k] = Vector(abscissa, p.z, 0.0);
    }
    Float FirstAbscissa() const { return x_[0].x; }
    Bool Fill(SplineDataDC (&curves)[3]) const {
      return curves[0].SetFromPoints(n_, x_.get(), false) && curves[1].SetFromPoints(n_, y_.get(), false) &&
             curves[2].SetFromPoints(n_, z_.get(), false);
    }

   private:
    Int32 n_;
    ChainScratch<Vector> x_, y_, z_;
  };

  T& ChainSelf() { return static_cast<T&>(*this); }
  const T& ChainSelf() const { return static_cast<const T&>(*this); }
  // The host's point array, taken once by each operation: the operations move points but never add
  // or remove one, so the array stays where it is while one runs (cuts read the same array).
  Vector* Points() const { return ChainSelf().PointOp()->GetPointW(); }

  static Float Sign(Bool negate) { return negate ? -1.0 : 1.0; }
  // An angle difference brought into [0, 2 pi).
  static Float Positive(Float d) { return d < 0.0 ? d + 2.0 * kPi : d; }
  // The preferred neighbour, else the other one; -1 when neither exists.
  static Int32 Neighbour(Int32 preferred, Int32 other) { return preferred >= 0 ? preferred : other; }
  // The edge for a slide by distance |o|: towardPos for o > 0, else towardNeg; on the other edge the
  // distance is negated, so the point moves away from that neighbour.
  static Int32 DistanceNeighbour(Float o, Int32 towardPos, Int32 towardNeg, Float& distance) {
    const Int32 preferred = o > 0.0 ? towardPos : towardNeg;
    const Int32 other = o > 0.0 ? towardNeg : towardPos;
    distance = preferred >= 0 ? std::fabs(o) : -std::fabs(o);
    return Neighbour(preferred, other);
  }

  static AxisSpan EndSpan(const Vector* pts, Int32 n, const Int32* chain, Int32 axis) {
    return AxisSpan{AxisValue(pts[chain[0]], axis), AxisValue(pts[chain[n - 1]], axis)};
  }

  static Float ChainLengths(const Vector* pts, Int32 n, const Int32* chain, Float* cumulative) {
    if (n < 1) return 0.0;
    cumulative[0] = 0.0;
    for (Int32 i = 1; i < n; ++i) cumulative[i] = cumulative[i - 1] + (pts[chain[i]] - pts[chain[i - 1]]).GetLength();
    return cumulative[n - 1];
  }

  // t[i] gets the normalised arc length of point i (all 0 for a chain of no length); false when t
  // could not be allocated, the chain is empty or its length is no number.
  static Bool ArcParams(const Vector* pts, Int32 n, const Int32* chain, const ChainScratch<Float>& t) {
    if (n < 1 || !t.ok()) return false;
    const Float total = ChainLengths(pts, n, chain, t.get());
    if (!(total >= 0.0)) return false;
    const Float scale = total == 0.0 ? 0.0 : 1.0 / total;
    for (Int32 i = 0; i < n; ++i) t[i] *= scale;
    return true;
  }

  static void PlaceOnCurves(Vector* pts, Int32 i, const SplineDataDC (&curves)[3], Float at, UInt32 flags) {
    Vector& p = pts[i];
    if (!(flags & 1u)) p.x = curves[0].EvalY(at);
    if (!(flags & 2u)) p.y = curves[1].EvalY(at);
    if (!(flags & 4u)) p.z = curves[2].EvalY(at);
  }
};
