#include "host/bezierSolve.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
// Bisection steps for solving x(u) = x; enough to collapse the interval to the last double.
constexpr int kSolveSteps = 64;

// The unit roundoff: every rounding of a normal result multiplies it by some 1 + d, |d| <= kE.
constexpr Float kE = 0x1p-53;

Float CubicBezier(Float p0, Float p1, Float p2, Float p3, Float u) {
  const Float v = 1.0 - u;
  return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

// x(u) of a segment scaled to the unit span, computed exactly as the bisection compares it: the
// Bezier through 0, p1, p2, 1 less its first term, which is +0 for every u in [0, 1] (1 - u >= 0).
// Adding +0 changes at most the sign of a zero sum, and no comparison.
Float UnitX(Float p1, Float p2, Float u) {
  const Float v = 1.0 - u;
  return 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u;
}

// A bound of UnitX's rounding error anywhere on [0, 1], for finite p1 and p2. Its three terms carry
// at most 6, 5 and 2 roundings (1 - u counted twice in the first) and the two sums one more each:
// the error is below 8e |B| + 7e |C| + 3e |D| to first order, where the exact terms are
// |B| <= 4/9 |p1|, |C| <= 4/9 |p2| and |D| <= 1. The bound is twice that, and clear of what
// underflow can lose.
Float UnitXErrorBound(Float p1, Float p2) {
  return 2.0 * kE * (4.0 * std::fabs(p1) + 3.5 * std::fabs(p2) + 3.0) + 1e-300;
}

// The relative bound, for 0 <= p1 <= 2 and 0 <= p2 (the shortened handles keep p1 <= 4/3). Then all
// three terms are >= 0 on [0, 1], and so are the sums: each rounding of a normal value multiplies it
// by 1 + d, and a sum of two values with relative errors within a bound keeps them within it. A
// term's at most 6 roundings and the two sums make 8: the computed C(u) lies within X(u)
// (1 +- 8e) of the exact X(u), to first order. Counted twice: |C(u) - X(u)| <= 16e X(u) + h, with h
// what underflow loses (at most 2^-1075 a product, times later factors below 4: far below
// kUnderflowMargin).
//
// A comparison C(mid) < t is then known on a whole side of u once C(u) is checked with the factors
// below. For mid <= u, X rising: C(mid) <= (1 + 16e) X(mid) + h <= (1 + 16e) X(u) + h <=
// (1 + 16e) / (1 - 16e) (C(u) + h) + h < (1 + 33e) C(u) + 3h. The check computes C(u) kUp + margin:
// the product rounds to at least C(u) (1 + 36e) (1 - e) - 2^-1075 >= (1 + 34e) C(u) - 2^-1075 and
// the sum rounds monotonically, so a result below t means (1 + 34e) C(u) + margin - 2^-1075 < t, and
// so C(mid) < t. Likewise for mid >= u: C(mid) >= (1 - 16e) / (1 + 16e) (C(u) - h) - h > (1 - 32e)
// C(u) - 2h, and the product rounds to at most (1 - 36e) (1 + e) C(u) + 2^-1075 <= (1 - 35e) C(u) +
// 2^-1075.
constexpr Float kRelativeUp = 1.0 + 36.0 * kE;
constexpr Float kRelativeDown = 1.0 - 36.0 * kE;
constexpr Float kUnderflowMargin = 1e-300;

// True when x(u) = 3 p1 (1-u)^2 u + 3 p2 (1-u) u^2 + u^3 cannot fall anywhere on [0, 1] in exact
// arithmetic: the Bernstein coefficients p1, p2 - p1, 1 - p2 of x'(u) / 3 have p1 >= 0, 1 - p2 >= 0
// and either p2 - p1 >= 0 or (p2 - p1)^2 <= p1 (1 - p2). The last test keeps a margin far above
// its own rounding, so a curve on the border is simply not called rising.
bool RisesOnUnitSpan(Float p1, Float p2) {
  if (!std::isfinite(p1) || !std::isfinite(p2) || !(p1 >= 0.0) || !(p2 <= 1.0)) return false;
  if (p2 >= p1) return true;
  const Float c = p1 - p2, cc = c * c;
  if (cc < std::numeric_limits<Float>::min()) return false;  // an underflowed square proves nothing
  return cc <= p1 * (1.0 - p2) * (1.0 - 1e-9);
}

// True when the bisection's comparison UnitX(mid) < t is true at every mid <= u, for u in [0, 1] and
// x(u) rising: by the relative bound above, or by the global one: UnitX differs from the exact cubic
// by at most err, so a computed value below t - 2 err at u means exact values below t - err at every
// mid <= u, and computed ones below t.
bool KnownBelowUpTo(const BezierSegment& s, Float u, Float t) {
  const Float x = UnitX(s.p1, s.p2, u);
  return s.relative ? x * kRelativeUp + kUnderflowMargin < t : x < t - 2.0 * s.err;
}

// True when it is false at every mid >= u (the same reasoning, mirrored).
bool KnownAboveFrom(const BezierSegment& s, Float u, Float t) {
  const Float x = UnitX(s.p1, s.p2, u);
  return s.relative ? x * kRelativeDown - kUnderflowMargin > t : x > t + 2.0 * s.err;
}

// u held in [0, 1], where the bounds hold (a NaN stays one).
Float OnUnitSpan(Float u) { return std::min(std::max(u, 0.0), 1.0); }

Float Slope(const BezierSegment& s, Float u) { return s.c1 + u * (2.0 * s.c2 + u * 3.0 * s.c3); }

// The root of x(u) = t by Newton's method from u = t. Only an estimate, perhaps even outside [0, 1]
// or not a number: the known sides are checked around it, and a check that fails (as any on a NaN
// does) only leaves its side to the bisection. Its steps shrink quadratically, so one below 1e-8 u
// leaves u far closer than the checks need.
Float NewtonRoot(const BezierSegment& s, Float t) {
  Float u = t;
  for (int i = 0; i < 8; ++i) {
    const Float d = Slope(s, u);
    if (!(d > 0.0)) break;
    const Float step = (u * (s.c1 + u * (s.c2 + u * s.c3)) - t) / d;
    u -= step;
    if (std::fabs(step) < 1e-8 * u) break;
  }
  return u;
}

// Where the bisection's comparison UnitX(mid) < t is known without computing it: true at every mid
// <= below, false at every mid >= above (-1 and 2: nowhere).
//
// The two points are taken just either side of a Newton estimate of the root, a few times the
// rounding error out (as x changes by the slope over u), and checked as above; a check that fails is
// tried once more further out, and then leaves that side to the bisection.
struct KnownSide {
  Float below = -1.0;
  Float above = 2.0;
};

KnownSide KnownSides(const BezierSegment& s, Float t) {
  KnownSide known;
  if (!std::isfinite(t) || !(s.err >= 0.0)) return known;
  const Float u = NewtonRoot(s, t);
  const Float d = Slope(s, u);
  // The checks need u a little over 2 (global) or 44 (relative) error units from the exact root.
  const Float unit = s.relative ? kE * t / d : s.err / d;
  // First a few units out, where the checks pass unless Newton's estimate is off; then 16 times that.
  const Float near = s.relative ? 48.0 : 4.0;
  for (const Float spread : {near, 16.0 * near}) {
    Float width = spread * unit;
    if (!(width < 1e-3)) width = 1e-3;  // a flat or vertical spot, or no slope at all
    if (known.below < 0.0) {
      const Float below = OnUnitSpan(u - width);
      if (KnownBelowUpTo(s, below, t)) known.below = below;
    }
    if (known.above > 1.0) {
      const Float above = OnUnitSpan(u + width);
      if (KnownAboveFrom(s, above, t)) known.above = above;
    }
    if (known.below >= 0.0 && known.above <= 1.0) break;
  }
  return known;
}

// 2^k for -1022 <= k <= 1023, exactly.
Float PowerOfTwo(int k) { return std::bit_cast<Float>(static_cast<std::uint64_t>(1023 + k) << 52); }

// The bisection's state after the steps whose comparisons are all known, taken in one go. Every
// such step keeps lo <= below and above <= hi (the known sides held inside [0, 1]), so they run on
// until the first mid strictly between below and above; that mid is the first point n / 2^k of the
// dyadic grids strictly between them, reached after k - 1 steps with lo = (n - 1) / 2^k and hi =
// (n + 1) / 2^k. The finest grid looked at is 2^-f with above 2^f < 2^52 and f <= 64 (the grid of
// the last step): every point of it from 0 to above, and so every lo, hi and mid on the way, is an
// exact double. When none lies strictly between, all 64 steps are known: they end on the cell of
// 2^-64 that holds below and above.
//
// On the finest grid the points strictly between are the whole numbers first..last, and the
// coarsest of them is the one with the most trailing zero bits: last with every bit below the
// highest bit where first - 1 and last differ cleared (only one point of that grid lies between).
struct SolveState {
  Float lo = 0.0;
  Float hi = 1.0;
  int steps = 0;
};

SolveState AfterKnownSteps(const KnownSide& known) {
  const Float below = std::max(known.below, 0.0), above = std::min(known.above, 1.0);
  if (!(above > below)) return {};
  // above < 2^(exponent + 1); a subnormal above counts as below 2^-1022.
  const int exponent = static_cast<int>(std::bit_cast<std::uint64_t>(above) >> 52) - 1023;
  const int finest = std::min(51 - exponent, kSolveSteps);
  const Float scale = PowerOfTwo(finest);
  const Float low = below * scale, high = above * scale;  // exact, both below 2^52
  const auto first = static_cast<std::int64_t>(low) + 1;  // exact floors
  auto last = static_cast<std::int64_t>(high);
  if (static_cast<Float>(last) == high) --last;  // strictly below
  if (first > last) {
    if (finest < kSolveSteps) return {};  // a gap finer than the doubles there: all steps computed
    const Float cell = PowerOfTwo(-kSolveSteps), lo = static_cast<Float>(first - 1) * cell;
    return {lo, lo + cell, kSolveSteps};
  }
  const int zeros = std::bit_width(static_cast<std::uint64_t>((first - 1) ^ last)) - 1;  // at most 51
  const int level = finest - zeros;
  const auto n = static_cast<Float>(last >> zeros);
  return {(n - 1.0) * PowerOfTwo(-level), (n + 1.0) * PowerOfTwo(-level), level - 1};
}

// How many of the bisection's steps left from state have exact mids, when lo > 0 (-1 otherwise).
// Every later mid lies strictly between lo and hi, and so in lo's binade [2^E, 2^(E+1)): a state
// after known steps is lo = (n - 1) / 2^k, hi = (n + 1) / 2^k with n odd, and a power of two
// strictly between (at least lo >= 2 / 2^k, so a multiple of 2^-k) would be n / 2^k, with n > 1 odd;
// the state after all 64 steps has no step left. There a mid, an odd multiple of half the
// interval's width, is a double exactly while that half is at least 2^(E-52), the binade's spacing;
// the 64 steps end the count too.
int ExactStepsLeft(const SolveState& state) {
  if (!(state.lo > 0.0)) return -1;
  const int exponent = static_cast<int>(std::bit_cast<std::uint64_t>(state.lo) >> 52) - 1023;  // lo >= 2^-64
  // After s steps half the width is 2^-(s + 1): steps s + 1 .. min(52 - E, 64) are left.
  return std::max(std::min(52 - exponent, kSolveSteps) - state.steps, 0);
}

// The u where x(u) = t on the unit span, exactly as the plain 64-step bisection of UnitX(mid) < t
// from [0, 1] finds it. The run of steps at the start whose comparisons are certain is skipped
// whole (same steps, same u). Later mids may fall on a known side too, where the comparison
// computed gives what the side says, so every later comparison is simply computed.
//
// The interval is kept as lo and half its width: its ends and mids are dyadic points, so mid = lo +
// half is the (lo + hi) / 2 the plain steps compute, exact until the two ends are neighbouring
// doubles. The mid then rounds onto one of them (no double lies between), where the plain bisection
// stops; mid - lo then differs from half. The last u, (lo + hi) / 2, is lo + half too.
Float SolveUnitX(const BezierSegment& s, Float t) {
  const SolveState first = AfterKnownSteps(KnownSides(s, t));
  Float lo = first.lo, half = 0.5 * (first.hi - first.lo);
  const auto step = [&](Float mid) {
    lo = UnitX(s.p1, s.p2, mid) < t ? mid : lo;
    half *= 0.5;
  };
  const int exact = ExactStepsLeft(first);
  if (exact < 0) {
    for (int i = first.steps; i < kSolveSteps; ++i) {
      const Float mid = lo + half;
      if (mid - lo != half) break;
      step(mid);
    }
    return lo + half;
  }
  // Two steps a round: the second step's mid is the quarter point on the side the first takes, so
  // the three comparisons do not wait on each other (fewer instructions one step a time, less time
  // two).
  int left = exact;
  for (; left >= 2; left -= 2) {
    const Float mid = lo + half, quarter = 0.5 * half;
    const Float lower = lo + quarter, upper = mid + quarter;
    const bool below = UnitX(s.p1, s.p2, mid) < t;
    const bool belowLower = UnitX(s.p1, s.p2, lower) < t, belowUpper = UnitX(s.p1, s.p2, upper) < t;
    lo = below ? mid : lo;
    const Float next = below ? upper : lower;
    lo = (below ? belowUpper : belowLower) ? next : lo;
    half = 0.5 * quarter;
  }
  if (left == 1) step(lo + half);
  return lo + half;
}
}  // namespace

BezierSegment MakeBezierSegment(const CustomSplineKnot& k0, const CustomSplineKnot& k1) {
  BezierSegment s;
  s.x0 = k0.vPos.x;
  s.dx = k1.vPos.x - s.x0;
  Vector right = k0.vTangentRight, left = k1.vTangentLeft;
  // Handle lengths along x as fractions of the span: x(u) runs through 0, a, 1 - b, 1.
  Float a = right.x / s.dx, b = -left.x / s.dx;
  // A handle pointing backwards folds x back at once; it is dropped for evaluation. One straight up
  // or down (no x length) keeps x monotonic and still bends y.
  if (!(a >= 0.0)) a = 0.0, right = Vector();
  if (!(b >= 0.0)) b = 0.0, left = Vector();
  // x'(u) is a quadratic in Bernstein form with coefficients a, 1 - a - b, b: it stays >= 0 exactly
  // when 1 - a - b >= -sqrt(ab). Handles beyond that are shortened together just enough.
  const Float excess = a + b - std::sqrt(a * b);
  if (excess > 1.0) {
    const Float scale = 1.0 / excess;
    a *= scale, b *= scale;
    right *= scale, left *= scale;
  }
  s.p1 = a;
  s.p2 = 1.0 - b;
  s.y0 = k0.vPos.y;
  s.y3 = k1.vPos.y;
  s.y1 = s.y0 + right.y;
  s.y2 = s.y3 + left.y;
  if (RisesOnUnitSpan(s.p1, s.p2)) {
    s.err = UnitXErrorBound(s.p1, s.p2);
    s.relative = s.p1 <= 2.0 && s.p2 >= 0.0;
    s.c1 = 3.0 * s.p1;
    s.c2 = 3.0 * s.p2 - 6.0 * s.p1;
    s.c3 = 1.0 + 3.0 * s.p1 - 3.0 * s.p2;
  }
  return s;
}

Float SolveBezier(const BezierSegment& s, Float x) {
  const Float t = (x - s.x0) / s.dx;  // in (0, 1)
  return CubicBezier(s.y0, s.y1, s.y2, s.y3, SolveUnitX(s, t));
}
