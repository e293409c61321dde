#include "splineDataEx.h"

#include <algorithm>

namespace {
// Flags of a knot set with tangents, as the host's curve editor marks such knots.
constexpr Int32 kTangentKnotFlags = 0x10010;

Vector Flat(const Vector2d& v) { return Vector(v.x, v.y, 0.0); }
}  // namespace

Bool SplineDataEx::AssignFrom(const SplineData* source) {
  SplineData* none = nullptr;
  return AssignFrom(source, none);
}

Bool SplineDataEx::AssignFrom(const SplineData* source, SplineData*& spare) {
  if (!MakeSureOfData(spare)) return false;
  data->DeleteAllPoints();
  return source ? source->CopyTo(data) : false;
}

Bool SplineDataEx::SetFromPoints(Int32 count, const Vector* points, Bool reverse) {
  if (count > 0 && !points) return false;
  if (!MakeSureOfData()) return false;
  data->DeleteAllPoints();
  if (!data->MakeKnots(count, CustomSplineKnotInterpolation::CUBIC)) return false;
  // Never past the caller's array, whatever the host granted.
  const Int32 n = std::min(count, data->GetKnotCount());
  for (Int32 i = 0; i < n; ++i)
    data->SetKnot(i, points[reverse ? count - 1 - i : i], 0, false, Vector(), Vector(),
                  CustomSplineKnotInterpolation::CUBIC);
  return true;
}

Bool SplineDataEx::SetFromKnots(Int32 count, const Vector2d* positions, const Vector2d* leftTangents,
                                const Vector2d* rightTangents) {
  if (count > 0 && (!positions || !leftTangents || !rightTangents)) return false;
  if (!MakeSureOfData()) return false;
  data->DeleteAllPoints();
  if (!data->MakeKnots(count, CustomSplineKnotInterpolation::BEZIER)) return false;
  const Int32 n = std::min(count, data->GetKnotCount());
  for (Int32 i = 0; i < n; ++i)
    data->SetKnot(i, Flat(positions[i]), kTangentKnotFlags, false, Flat(leftTangents[i]), Flat(rightTangents[i]),
                  CustomSplineKnotInterpolation::BEZIER);
  return true;
}

Bool SplineDataEx::SetFromKnots3(const Vector2d (&positions)[3], const Vector2d (&leftTangents)[3],
                                 const Vector2d (&rightTangents)[3]) {
  return SetFromKnots(3, positions, leftTangents, rightTangents);
}

Bool SplineDataEx::SetFromKnots5(const Vector2d (&positions)[5], const Vector2d (&leftTangents)[5],
                                 const Vector2d (&rightTangents)[5]) {
  return SetFromKnots(5, positions, leftTangents, rightTangents);
}

SplineData* SplineDataEx::TakeData() {
  // A count of 1 is this handle alone: no other handle can start sharing the curve meanwhile, as
  // only a copy of this one could.
  if (!data || UseCount(slot) != 1) return nullptr;
  SplineData* taken = data;
  data = nullptr;
  Release(slot);
  return taken;
}

Float SplineDataEx::EvalY(Float x) const { return data ? data->GetPoint(x).y : 0.0; }
