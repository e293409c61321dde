#include "host/splinedata.h"

#include <cmath>
#include <cstddef>

#include "host/memory.h"

namespace {
using Knots = std::vector<CustomSplineKnot>;

// Bisection steps for solving x(u) = x; enough to collapse the interval to the last double.
constexpr int kSolveSteps = 64;

Float CubicBezier(Float p0, Float p1, Float p2, Float p3, Float u) {
  const Float v = 1.0 - u;
  return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

// Segment k of a knots-with-tangents curve at abscissa x (strictly inside the segment's x span).
Float EvalBezier(const CustomSplineKnot& k0, const CustomSplineKnot& k1, Float x) {
  const Float x0 = k0.vPos.x, x3 = k1.vPos.x, dx = x3 - x0;
  Vector right = k0.vTangentRight, left = k1.vTangentLeft;
  // Handle lengths along x as fractions of the span: x(u) runs through 0, a, 1 - b, 1.
  Float a = right.x / dx, b = -left.x / dx;
  // A handle pointing backwards folds x back at once; it is dropped for evaluation. One straight up
  // or down (no x length) keeps x monotonic and still bends y.
  if (!(a >= 0.0)) a = 0.0, right = Vector();
  if (!(b >= 0.0)) b = 0.0, left = Vector();
  // x'(u) is a quadratic in Bernstein form with coefficients a, 1 - a - b, b: it stays >= 0 exactly
  // when 1 - a - b >= -sqrt(ab). Handles beyond that are shortened together just enough.
  const Float excess = a + b - std::sqrt(a * b);
  if (excess > 1.0) {
    const Float s = 1.0 / excess;
    a *= s, b *= s;
    right *= s, left *= s;
  }
  const Float p1 = a, p2 = 1.0 - b;
  const Float t = (x - x0) / dx;  // in (0, 1)
  Float lo = 0.0, hi = 1.0;
  for (int i = 0; i < kSolveSteps && lo < hi; ++i) {
    const Float mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    if (CubicBezier(0.0, p1, p2, 1.0, mid) < t)
      lo = mid;
    else
      hi = mid;
  }
  const Float u = 0.5 * (lo + hi);
  const Float y0 = k0.vPos.y, y3 = k1.vPos.y;
  return CubicBezier(y0, y0 + right.y, y3 + left.y, y3, u);
}

// Secant of segment k; 0 for knots sharing an x.
Float Secant(const Knots& k, std::size_t i) {
  const Float h = k[i + 1].vPos.x - k[i].vPos.x;
  return h == 0.0 ? 0.0 : (k[i + 1].vPos.y - k[i].vPos.y) / h;
}

// Slope at knot i of the monotone cubic (weighted harmonic mean of the neighbouring secants, 0 at a
// local extremum; one-sided at the ends). Never divides by zero.
Float HermiteSlope(const Knots& k, std::size_t i) {
  const std::size_t n = k.size();
  if (i == 0) return Secant(k, 0);
  if (i == n - 1) return Secant(k, n - 2);
  const Float h0 = k[i].vPos.x - k[i - 1].vPos.x, h1 = k[i + 1].vPos.x - k[i].vPos.x;
  const Float d0 = Secant(k, i - 1), d1 = Secant(k, i);
  if (!(h0 * h1 > 0.0) || !(d0 * d1 > 0.0)) return 0.0;
  return 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / d0 + (h1 + 2.0 * h0) / d1);
}

Float EvalHermite(const Knots& k, std::size_t i, Float x) {
  const Float x0 = k[i].vPos.x, h = k[i + 1].vPos.x - x0;
  const Float t = (x - x0) / h, t2 = t * t, t3 = t2 * t;
  const Float m0 = HermiteSlope(k, i), m1 = HermiteSlope(k, i + 1);
  return (2 * t3 - 3 * t2 + 1) * k[i].vPos.y + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * k[i + 1].vPos.y +
         (t3 - t2) * h * m1;
}
}  // namespace

SplineData* SplineData::Alloc() { return HOST_NEW(SplineData); }

void SplineData::Free(SplineData*& s) {
  HostDelete(s);
  s = nullptr;
}

CustomDataType* SplineData::Clone() const {
  SplineData* copy = Alloc();
  if (copy) copy->knots_ = knots_;
  return copy;
}

void SplineData::Destroy() { HostDelete(this); }

Bool SplineData::CopyTo(SplineData* dest) const {
  if (!dest) return false;
  if (dest != this) dest->knots_ = knots_;
  return true;
}

void SplineData::DeleteAllPoints() { knots_.clear(); }

Int32 SplineData::InsertKnot(Float x, Float y, Int32 flags) {
  CustomSplineKnot k;
  k.vPos = Vector(x, y, 0.0);
  k.lFlagsSettings = flags;
  knots_.push_back(k);
  return static_cast<Int32>(knots_.size()) - 1;
}

Bool SplineData::SetKnot(Int32 index, const Vector& pos, Int32 flags, Bool /*select*/, const Vector& tangentLeft,
                         const Vector& tangentRight, CustomSplineKnotInterpolation interpol) {
  if (index < 0 || index >= GetKnotCount()) return false;
  CustomSplineKnot& k = knots_[static_cast<std::size_t>(index)];
  k.vPos = pos;
  k.lFlagsSettings = flags;
  k.vTangentLeft = tangentLeft;
  k.vTangentRight = tangentRight;
  k.interpol = interpol;
  return true;
}

Int32 SplineData::GetKnotCount() const { return static_cast<Int32>(knots_.size()); }

const CustomSplineKnot* SplineData::GetKnot(Int32 index) const {
  if (index < 0 || index >= GetKnotCount()) return nullptr;
  return &knots_[static_cast<std::size_t>(index)];
}

Bool SplineData::MakeKnots(Int32 count, CustomSplineKnotInterpolation interpol) {
  if (count < 0) return false;
  CustomSplineKnot blank;
  blank.interpol = interpol;
  knots_.assign(static_cast<std::size_t>(count), blank);
  return true;
}

Vector SplineData::GetPoint(Float x) const {
  const std::size_t n = knots_.size();
  if (n == 0) return Vector(std::isfinite(x) ? x : 0.0, 0.0, 0.0);
  const CustomSplineKnot& first = knots_.front();
  const CustomSplineKnot& last = knots_.back();
  if (!std::isfinite(x)) return first.vPos;
  for (const CustomSplineKnot& k : knots_)
    if (k.vPos.x == x) return k.vPos;
  // Knots normally rise in x; a curve laid out the other way round is read the same way.
  const bool rising = last.vPos.x >= first.vPos.x;
  if (rising ? x < first.vPos.x : x > first.vPos.x) return first.vPos;
  if (rising ? x > last.vPos.x : x < last.vPos.x) return last.vPos;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Float x0 = knots_[i].vPos.x, x1 = knots_[i + 1].vPos.x;
    if (!((x0 < x && x < x1) || (x1 < x && x < x0))) continue;
    Float y = 0.0;
    switch (knots_[i].interpol) {
      case CustomSplineKnotInterpolation::BEZIER:
        y = EvalBezier(knots_[i], knots_[i + 1], x);
        break;
      case CustomSplineKnotInterpolation::LINEAR:
        y = knots_[i].vPos.y + (x - x0) / (x1 - x0) * (knots_[i + 1].vPos.y - knots_[i].vPos.y);
        break;
      case CustomSplineKnotInterpolation::CUBIC:
        y = EvalHermite(knots_, i, x);
        break;
    }
    return Vector(x, y, 0.0);
  }
  return last.vPos;  // not reached: x lies strictly between the end knots, so some segment spans it
}
