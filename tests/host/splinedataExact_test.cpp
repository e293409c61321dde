// The curve evaluation skips the bisection steps whose comparison it can decide without computing
// it. The head's output depends on every bit of these values, so the evaluation is compared here
// with the plain algorithm (kept below as the reference) over many random curves and abscissas.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "host/splinedata.h"

namespace {
using Interp = CustomSplineKnotInterpolation;

// The reference: every comparison of the bisection computed, knots read through the public accessors.
// Only Bezier segments are solved; everything else in the evaluation is unchanged by the skipping.
namespace reference {
Float CubicBezier(Float p0, Float p1, Float p2, Float p3, Float u) {
  const Float v = 1.0 - u;
  return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

Float EvalBezier(const CustomSplineKnot& k0, const CustomSplineKnot& k1, Float x) {
  const Float x0 = k0.vPos.x, x3 = k1.vPos.x, dx = x3 - x0;
  Vector right = k0.vTangentRight, left = k1.vTangentLeft;
  Float a = right.x / dx, b = -left.x / dx;
  if (!(a >= 0.0)) a = 0.0, right = Vector();
  if (!(b >= 0.0)) b = 0.0, left = Vector();
  const Float excess = a + b - std::sqrt(a * b);
  if (excess > 1.0) {
    const Float s = 1.0 / excess;
    a *= s, b *= s;
    right *= s, left *= s;
  }
  const Float p1 = a, p2 = 1.0 - b;
  const Float t = (x - x0) / dx;
  Float lo = 0.0, hi = 1.0;
  for (int i = 0; i < 64 && lo < hi; ++i) {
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

// What the plain solve gives at x: x strictly inside a Bezier segment, the first segment that spans it
// (as the evaluation picks it). Nothing elsewhere: knots, ends, other segments and non-finite x take
// paths the skipping does not touch.
std::optional<Vector> GetPoint(const SplineData& curve, Float x) {
  const Int32 n = curve.GetKnotCount();
  if (!std::isfinite(x)) return std::nullopt;
  for (Int32 i = 0; i < n; ++i)
    if (curve.GetKnot(i)->vPos.x == x) return std::nullopt;
  for (Int32 i = 0; i + 1 < n; ++i) {
    const CustomSplineKnot& k0 = *curve.GetKnot(i);
    const CustomSplineKnot& k1 = *curve.GetKnot(i + 1);
    const Float x0 = k0.vPos.x, x1 = k1.vPos.x;
    if (!((x0 < x && x < x1) || (x1 < x && x < x0))) continue;
    if (k0.interpol != Interp::BEZIER) return std::nullopt;
    return Vector(x, EvalBezier(k0, k1, x), 0.0);
  }
  return std::nullopt;
}
}  // namespace reference

bool SameBits(const Vector& a, const Vector& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
         std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

// Random curves of the kinds that matter: the parameter curves' short flat handles, handles long
// enough to be shortened (x'(u) then touches 0), vertical and backward handles, knots sharing an x,
// falling curves, spans far from 1, and more knots than a curve keeps inline.
class CurveMaker {
 public:
  explicit CurveMaker(std::uint32_t seed) : rng_(seed) {}

  Float Uniform(Float lo, Float hi) { return std::uniform_real_distribution<Float>(lo, hi)(rng_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Vector Handle(Float span, Float sign) {
    switch (Pick(7)) {
      case 0:
        return Vector();
      case 1:
        return Vector(0.0, Uniform(-3.0, 3.0), 0.0);  // straight up or down
      case 2:
        return Vector(-sign * Uniform(0.0, 0.5) * span, Uniform(-1.0, 1.0), 0.0);  // backwards
      case 3:
        return Vector(sign * Uniform(0.5, 3.0) * span, Uniform(-2.0, 2.0), 0.0);  // long
      case 4:
        return Vector(sign * 0.1, 0.0, 0.0);  // the parameter curves' default
      default:
        return Vector(sign * Uniform(0.0, 0.6) * span, Uniform(-1.0, 1.0), 0.0);
    }
  }

  void Fill(SplineData& curve) {
    const int n = Pick(9);
    const Float scale = Pick(4) == 0 ? Uniform(1e-3, 1e3) : 1.0;
    const bool falling = Pick(6) == 0;
    std::vector<Float> xs;
    Float x = Uniform(-1.0, 1.0) * scale;
    for (int i = 0; i < n; ++i) {
      xs.push_back(x);
      x += Pick(10) == 0 ? 0.0 : Uniform(0.05, 1.0) * scale;
    }
    const Interp mixed[] = {Interp::BEZIER, Interp::LINEAR, Interp::CUBIC};
    const int mode = Pick(4);  // 0-2: one interpolation for all knots, 3: mixed
    ASSERT_TRUE(curve.MakeKnots(n, Interp::BEZIER));
    for (int i = 0; i < n; ++i) {
      const Float xi = falling ? -xs[static_cast<size_t>(i)] : xs[static_cast<size_t>(i)];
      const Float span = i + 1 < n ? std::fabs(xs[static_cast<size_t>(i) + 1] - xs[static_cast<size_t>(i)]) : scale;
      const Float sign = falling ? -1.0 : 1.0;
      const Interp interp = mode < 3 ? mixed[mode] : mixed[Pick(3)];
      ASSERT_TRUE(curve.SetKnot(i, Vector(xi, Uniform(-2.0, 2.0), 0.0), 0x10010, false, Handle(span, -sign),
                                Handle(span, sign), interp));
    }
  }

  // Abscissas inside every segment (dense near its ends), at and beside the knots, outside, and
  // non-finite.
  std::vector<Float> Abscissas(const SplineData& curve) {
    std::vector<Float> xs = {std::numeric_limits<Float>::quiet_NaN(), std::numeric_limits<Float>::infinity(), -1e300};
    const Int32 n = curve.GetKnotCount();
    for (Int32 i = 0; i < n; ++i) {
      const Float k = curve.GetKnot(i)->vPos.x;
      xs.insert(xs.end(), {k, std::nextafter(k, 1e300), std::nextafter(k, -1e300), k - 1.0, k + 1.0});
      if (i + 1 == n) break;
      const Float k1 = curve.GetKnot(i + 1)->vPos.x;
      for (int j = 0; j < 24; ++j) xs.push_back(k + (k1 - k) * Uniform(0.0, 1.0));
      for (Float f : {1e-12, 1e-6, 0.5, 1.0 - 1e-6, 1.0 - 1e-12}) xs.push_back(k + (k1 - k) * f);
    }
    return xs;
  }

 private:
  std::mt19937 rng_;
};

TEST(SplineDataExact, EvaluationMatchesThePlainBisectionBitForBit) {
  CurveMaker maker(20261214);
  int compared = 0;
  for (int c = 0; c < 1200; ++c) {
    SplineData* curve = SplineData::Alloc();
    ASSERT_NE(curve, nullptr);
    maker.Fill(*curve);
    for (Float x : maker.Abscissas(*curve)) {
      const std::optional<Vector> want = reference::GetPoint(*curve, x);
      if (!want) continue;
      const Vector got = curve->GetPoint(x);
      ASSERT_TRUE(SameBits(got, *want)) << "curve " << c << " x = " << x << ": " << got.y << " instead of " << want->y;
      ++compared;
    }
    SplineData::Free(curve);
  }
  EXPECT_GT(compared, 30000);
}

// Segments chosen where skipping could go wrong: x'(u) = 0 at an end (zero handles), handles
// shortened onto the border where x'(u) touches 0 inside, and an abscissa a few units of the last
// place away from where the solve lands. Each abscissa is taken on a fine grid over the span.
TEST(SplineDataExact, BorderSegmentsMatchThePlainBisection) {
  const struct {
    Float right, left;  // x lengths of the two handles on the unit span
  } cases[] = {{0.0, 0.0}, {0.0, 0.3}, {1.0, 0.0},
               {0.6, 0.6}, {1.0, 1.0}, {0.25, 0.25},
               {3.0, 3.0}, {0.0, 1.0}, {1.0 / 3.0, 1.0 / 3.0},
               {0.5, 2.0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.right << ", " << k.left);
    SplineData* curve = SplineData::Alloc();
    ASSERT_NE(curve, nullptr);
    ASSERT_TRUE(curve->MakeKnots(2, Interp::BEZIER));
    ASSERT_TRUE(
        curve->SetKnot(0, Vector(0.0, 0.25, 0.0), 0, false, Vector(), Vector(k.right, 1.0, 0.0), Interp::BEZIER));
    ASSERT_TRUE(
        curve->SetKnot(1, Vector(1.0, -0.5, 0.0), 0, false, Vector(-k.left, 0.5, 0.0), Vector(), Interp::BEZIER));
    for (int i = 1; i < 4000; ++i) {
      const Float x = i / 4000.0;
      for (Float at : {x, std::nextafter(x, 0.0), std::nextafter(x, 1.0)})
        ASSERT_TRUE(SameBits(curve->GetPoint(at), reference::GetPoint(*curve, at).value())) << "x = " << at;
    }
    SplineData::Free(curve);
  }
}

// Segments and abscissas where the skipped steps are decided by a bound relative to x(u) or by the
// global one, and where the count of exact steps is read off up front: abscissas a few units of the
// last place either side of powers of two (the bisection's ends cross a binade there), down to where
// u is so small that the 64 steps end the bisection first, and up to the last doubles below the end;
// flat starts and ends (x'(u) = 0 at 0 or 1), tiny and shortened handles, a handle longer than the
// span (a negative control value: only the global bound holds), and spans far from 1.
TEST(SplineDataExact, StressedSegmentsMatchThePlainBisection) {
  const struct {
    Float right, left;  // x lengths of the handles on the unit span
    Float x0, dx;       // the span
  } cases[] = {{0.0, 0.3, 0.0, 1.0},
               {0.0, 0.0, 0.0, 1.0},
               {1e-12, 0.5, 0.0, 1.0},
               {0.3, 0.0, 0.0, 1.0},
               {1.0 / 3.0, 1.0 / 3.0, 0.0, 1.0},
               {1.3, 0.3, 0.0, 1.0},
               {3.0, 3.0, 0.0, 1.0},
               {0.2, 1.2, 0.0, 1.0},
               {0.1, 0.1, 1e6, 1e9},
               {0.1, 0.1, -1e-9, 1e-12},
               {0.5, 1e-9, 0.25, 0.5}};
  std::vector<Float> ts;
  for (int k = 1; k <= 80; ++k) {
    const Float p = std::ldexp(1.0, -k);
    ts.insert(ts.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1.0), p * (1.0 + 0x1p-50), p * (1.0 - 0x1p-50)});
    if (k <= 53) ts.push_back(1.0 - p);
  }
  for (int k = 1; k <= 300; k += 7) ts.push_back(std::pow(10.0, -k));
  for (int i = 1; i < 200; ++i) ts.push_back(i / 200.0 + 1e-7);
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.right << ", " << k.left << " on " << k.x0 << " + " << k.dx);
    SplineData* curve = SplineData::Alloc();
    ASSERT_NE(curve, nullptr);
    ASSERT_TRUE(curve->MakeKnots(2, Interp::BEZIER));
    ASSERT_TRUE(curve->SetKnot(0, Vector(k.x0, 0.25, 0.0), 0, false, Vector(), Vector(k.right * k.dx, 1.0, 0.0),
                               Interp::BEZIER));
    ASSERT_TRUE(curve->SetKnot(1, Vector(k.x0 + k.dx, -0.5, 0.0), 0, false, Vector(-k.left * k.dx, 0.5, 0.0), Vector(),
                               Interp::BEZIER));
    int compared = 0;
    for (Float t : ts) {
      const Float x = k.x0 + k.dx * t;
      const std::optional<Vector> want = reference::GetPoint(*curve, x);
      if (!want) continue;  // on a knot
      ASSERT_TRUE(SameBits(curve->GetPoint(x), *want)) << "x = " << x << " (t = " << t << ")";
      ++compared;
    }
    EXPECT_GT(compared, 400);
    SplineData::Free(curve);
  }
}

// Where an abscissa falls among knots as the plain rules read them: the first knot at x, else before
// the first or past the last knot (by the direction the end knots give), else the first segment that
// spans x. Curves whose knots rise or fall are read in one pass; the table holds those and the
// layouts that pass must not change: knots sharing an x, knots out of order, all at one x.
struct Placed {
  const CustomSplineKnot* knot;
  Int32 segment;
};

Placed PlainPlace(const SplineData& curve, Float x) {
  const Int32 n = curve.GetKnotCount();
  const CustomSplineKnot* first = curve.GetKnot(0);
  const CustomSplineKnot* last = curve.GetKnot(n - 1);
  for (Int32 i = 0; i < n; ++i)
    if (curve.GetKnot(i)->vPos.x == x) return {curve.GetKnot(i), -1};
  const bool rising = last->vPos.x >= first->vPos.x;
  if (rising ? x < first->vPos.x : x > first->vPos.x) return {first, -1};
  if (rising ? x > last->vPos.x : x < last->vPos.x) return {last, -1};
  for (Int32 i = 0; i + 1 < n; ++i) {
    const Float x0 = curve.GetKnot(i)->vPos.x, x1 = curve.GetKnot(i + 1)->vPos.x;
    if ((x0 < x && x < x1) || (x1 < x && x < x0)) return {nullptr, i};
  }
  return {last, -1};
}

TEST(SplineDataExact, KnotsInAnyOrderArePlacedAsThePlainRulesPlaceThem) {
  // A knot at no number keeps its curve out of order either way.
  constexpr Float kNaN = std::numeric_limits<Float>::quiet_NaN();
  const std::vector<std::vector<Float>> layouts = {{0.0, 0.25, 0.5, 1.0}, {0.0, 0.5, 0.5, 1.0}, {0.0, 0.0, 0.5},
                                                   {1.0, 0.5, 0.25, 0.0}, {1.0, 0.5, 0.5, 0.0}, {0.0, 1.0, 0.5, 0.75},
                                                   {0.5, 0.0, 1.0},       {0.5, 0.5, 0.5},      {0.25},
                                                   {0.0, 1.0, 0.0},       {1.0, 0.0, 0.5, 0.5}, {0.0, kNaN, 1.0},
                                                   {1.0, kNaN, 0.0}};
  for (const std::vector<Float>& xs : layouts) {
    SplineData* curve = SplineData::Alloc();
    ASSERT_NE(curve, nullptr);
    const auto n = static_cast<Int32>(xs.size());
    ASSERT_TRUE(curve->MakeKnots(n, Interp::LINEAR));
    for (Int32 i = 0; i < n; ++i)
      ASSERT_TRUE(curve->SetKnot(i, Vector(xs[static_cast<size_t>(i)], 0.125 + i, 0.0), 0, false, Vector(), Vector(),
                                 Interp::LINEAR));
    std::vector<Float> at = {-1.0, 2.0};
    for (Float a : xs)
      for (Float b : xs) at.insert(at.end(), {a, 0.5 * (a + b), 0.25 * a + 0.75 * b, std::nextafter(a, b)});
    for (Float x : at) {
      if (!std::isfinite(x)) continue;  // answered by the first knot, whatever the layout
      const Placed place = PlainPlace(*curve, x);
      Vector want = place.knot ? place.knot->vPos : Vector();
      if (!place.knot) {
        const Vector k0 = curve->GetKnot(place.segment)->vPos, k1 = curve->GetKnot(place.segment + 1)->vPos;
        want = Vector(x, k0.y + (x - k0.x) / (k1.x - k0.x) * (k1.y - k0.y), 0.0);
      }
      for (int twice = 0; twice < 2; ++twice)  // the second time from what the curve kept
        ASSERT_TRUE(SameBits(curve->GetPoint(x), want)) << "knots " << testing::PrintToString(xs) << ", x = " << x;
    }
    SplineData::Free(curve);
  }
}
}  // namespace
