#pragma once
// Cut points on edges, sliding points to lines and point slopes; part of PtObjBaseOperator.
// Each call fetches the host's point arrays again, so the operations stay valid after a resize.
#include "cutSpec.h"
#include "edgeCut.h"
#include "host/pointobject.h"
#include "host/types.h"
#include "host/vector.h"
#include "lineCut.h"

template <typename T>
class PtObjCutOperations {
 public:
  // Contract: a and b index points of the object. The cut that spec places on edge a -> b (see
  // CutEdge): out and position written on success, both untouched on failure and for SKIP;
  // existing set to -1 first. ref is needed by the line kinds only.
  Bool CalcCutPoint(const Vector* ref, Int32 a, Int32 b, const CutSpec& spec, Vector& out, Int32* position = nullptr,
                    Int32* existing = nullptr) const {
    const PointObject* object = Object();
    return CutEdge(object->GetPointR(), object->GetPointCount(), ref, a, b, spec, out, position, existing);
  }

  // Contract: a and b index points of the object. Moves point a to the cut on edge a -> b; the
  // line kinds fail (no reference point); SKIP and unknown kinds leave the point (true).
  Bool MoveStartToCutPoint(Int32 a, Int32 b, const CutSpec& spec, Int32* position = nullptr) {
    return MoveToCutPoint(a, b, spec, position, a);
  }

  // Contract: a and b index points of the object. As MoveStartToCutPoint, moving point b.
  Bool MoveEndToCutPoint(Int32 a, Int32 b, const CutSpec& spec, Int32* position = nullptr) {
    return MoveToCutPoint(a, b, spec, position, b);
  }

  // Contract: a, b, r and s index points of the object. Moves point a to where edge a -> b meets
  // the line through points r and s in plane 0 ZY, 1 XZ or 2 XY; another plane changes nothing (true).
  Bool SlidePointToLine(Int32 a, Int32 b, Int32 r, Int32 s, Int32 plane) {
    if (!IsSlidePlane(plane)) return true;
    return SlideToSlopeLine(a, b, r, SlidePlaneSlope(plane, Point(r), Point(s)), plane, a);
  }

  // Contract: as SlidePointToLine; the crossing is written into point b.
  Bool SlideEndToLine(Int32 a, Int32 b, Int32 r, Int32 s, Int32 plane) {
    if (!IsSlidePlane(plane)) return true;
    return SlideToSlopeLine(a, b, r, SlidePlaneSlope(plane, Point(r), Point(s)), plane, b);
  }

  // Contract: a, b and r index points of the object. Moves point a to where edge a -> b meets the
  // line through point r with the given slope (plane as SlidePointToLine).
  Bool SlidePointToSlopeLine(Int32 a, Int32 b, Int32 r, Float slope, Int32 plane) {
    return SlideToSlopeLine(a, b, r, slope, plane, a);
  }

  // Contract: as SlidePointToSlopeLine; the crossing is written into point b.
  Bool SlideEndToSlopeLine(Int32 a, Int32 b, Int32 r, Float slope, Int32 plane) {
    return SlideToSlopeLine(a, b, r, slope, plane, b);
  }

  // The slope from point i to point j (1000 for a run below 1e-6).
  Float PointSlopeXY(Int32 i, Int32 j) const { return SlopeXY(Point(i), Point(j)); }
  Float PointSlopeXZ(Int32 i, Int32 j) const { return SlopeXZ(Point(i), Point(j)); }
  Float PointSlopeZY(Int32 i, Int32 j) const { return SlopeZY(Point(i), Point(j)); }

  // The slope from ref to point i.
  Float SlopeToPointXY(const Vector& ref, Int32 i) const { return SlopeXY(ref, Point(i)); }
  Float SlopeToPointXZ(const Vector& ref, Int32 i) const { return SlopeXZ(ref, Point(i)); }
  Float SlopeToPointZY(const Vector& ref, Int32 i) const { return SlopeZY(ref, Point(i)); }

 protected:
  PtObjCutOperations() = default;
  ~PtObjCutOperations() = default;

 private:
  const PointObject* Object() const { return static_cast<const T&>(*this).PointOp(); }
  PointObject* Object() { return static_cast<T&>(*this).PointOp(); }
  Vector Point(Int32 i) const { return Object()->GetPointR()[i]; }

  Bool MoveToCutPoint(Int32 a, Int32 b, const CutSpec& spec, Int32* position, Int32 target) {
    // Starts from the point itself, so a cut that computes nothing leaves it in place.
    Vector moved = Point(target);
    if (!CalcCutPoint(nullptr, a, b, spec, moved, position)) return false;
    Object()->GetPointW()[target] = moved;
    return true;
  }

  // Copies the three points before writing: r may be a or b.
  Bool SlideToSlopeLine(Int32 a, Int32 b, Int32 r, Float slope, Int32 plane, Int32 target) {
    if (!IsSlidePlane(plane)) return true;
    Vector crossing;
    if (!SlideCrossing(plane, Point(r), Point(a), Point(b), slope, crossing)) return false;
    Object()->GetPointW()[target] = crossing;
    return true;
  }
};
