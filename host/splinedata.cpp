#include "host/splinedata.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>

#include "host/memory.h"

namespace {
using KnotSpan = std::span<const CustomSplineKnot>;

// Bisection steps for solving x(u) = x; enough to collapse the interval to the last double.
constexpr int kSolveSteps = 64;

Float CubicBezier(Float p0, Float p1, Float p2, Float p3, Float u) {
  const Float v = 1.0 - u;
  return v * v * v * p0 + 3.0 * v * v * u * p1 + 3.0 * v * u * u * p2 + u * u * u * p3;
}

// x(u) of a segment scaled to the unit span, computed exactly as the bisection compares it.
Float UnitX(Float p1, Float p2, Float u) { return CubicBezier(0.0, p1, p2, 1.0, u); }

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

// Where the bisection's comparison UnitX(mid) < t is known without computing it: true at every mid
// <= below, false at every mid >= above (-1 and 2: nowhere).
//
// Why it is exact: the computed UnitX differs from the exact cubic by at most err on [0, 1] (ten
// roundings of terms no larger than 3|p1|, 3|p2| and 1, with a wide margin). With the exact cubic
// rising, a computed value below t - 3 err at u means every mid <= u has an exact value no higher
// and so a computed one below t; likewise above. The two points are taken just either side of a
// Newton estimate of the root and checked with the same formula the bisection uses; a check that
// fails leaves that side to the bisection.
struct KnownSide {
  Float below = -1.0;
  Float above = 2.0;
};

KnownSide KnownSides(Float p1, Float p2, Float t) {
  KnownSide known;
  if (!std::isfinite(t) || !RisesOnUnitSpan(p1, p2)) return known;
  const Float err = 4e-15 * (1.0 + 3.0 * std::fabs(p1) + 3.0 * std::fabs(p2)) + 1e-300;
  // The same cubic in powers of u, for Newton's method from u = t.
  const Float c1 = 3.0 * p1, c2 = 3.0 * p2 - 6.0 * p1, c3 = 1.0 + 3.0 * p1 - 3.0 * p2;
  const auto slope = [&](Float u) { return c1 + u * (2.0 * c2 + u * 3.0 * c3); };
  Float u = t;
  for (int i = 0; i < 8; ++i) {
    const Float d = slope(u);
    if (!(d > 0.0)) break;
    const Float step = (u * (c1 + u * (c2 + u * c3)) - t) / d;
    if (!std::isfinite(step)) break;
    u = std::clamp(u - step, 0.0, 1.0);
    if (std::fabs(step) < 1e-15) break;
  }
  const Float d = slope(u);
  const Float width = d > 1e-3 ? 16.0 * err / d : 1e-3;
  const Float below = std::max(u - width, 0.0), above = std::min(u + width, 1.0);
  if (UnitX(p1, p2, below) < t - 3.0 * err) known.below = below;
  if (UnitX(p1, p2, above) > t + 3.0 * err) known.above = above;
  return known;
}

// 2^k for -1022 <= k <= 1023, exactly.
Float PowerOfTwo(int k) { return std::bit_cast<Float>(static_cast<std::uint64_t>(1023 + k) << 52); }

// The bisection's state after the steps whose comparisons are all known, taken in one go. Every
// such step keeps lo <= below and above <= hi (the known sides held inside [0, 1]), so they run on
// until the first mid strictly between below and above; that mid is the first point n / 2^k of the
// dyadic grids strictly between them, reached after k - 1 steps with lo = (n - 1) / 2^k and hi =
// (n + 1) / 2^k. Grids up to 2^-52 keep all of these values exact; a finer gap starts at [0, 1].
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
  constexpr int kFinestGrid = 52;
  const Float scale = PowerOfTwo(kFinestGrid);
  const Float below = std::max(known.below, 0.0) * scale, above = std::min(known.above, 1.0) * scale;
  // Both lie in [0, 2^52], so the conversions are exact floors.
  const auto first = static_cast<std::int64_t>(below) + 1;
  auto last = static_cast<std::int64_t>(above);
  if (static_cast<Float>(last) == above) --last;  // strictly below
  if (first > last) return {};
  const int zeros = std::bit_width(static_cast<std::uint64_t>((first - 1) ^ last)) - 1;  // at most 51
  const int level = kFinestGrid - zeros;
  const auto n = static_cast<Float>(last >> zeros);
  return {(n - 1.0) * PowerOfTwo(-level), (n + 1.0) * PowerOfTwo(-level), level - 1};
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
  // Plain bisection; the comparisons whose outcome is certain are not computed, and the run of them
  // at the start is skipped whole (same steps, same u).
  const KnownSide known = KnownSides(p1, p2, t);
  const SolveState start = AfterKnownSteps(known);
  Float lo = start.lo, hi = start.hi;
  for (int i = start.steps; i < kSolveSteps && lo < hi; ++i) {
    const Float mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    // Which side is a coin toss a branch would mostly guess wrong: both ends are chosen without one
    // (computing x(mid) where the side is known changes nothing).
    const bool below = (mid <= known.below) | ((mid < known.above) & (UnitX(p1, p2, mid) < t));
    lo = below ? mid : lo;
    hi = below ? hi : mid;
  }
  const Float u = 0.5 * (lo + hi);
  const Float y0 = k0.vPos.y, y3 = k1.vPos.y;
  return CubicBezier(y0, y0 + right.y, y3 + left.y, y3, u);
}

// Secant of segment k; 0 for knots sharing an x.
Float Secant(KnotSpan k, std::size_t i) {
  const Float h = k[i + 1].vPos.x - k[i].vPos.x;
  return h == 0.0 ? 0.0 : (k[i + 1].vPos.y - k[i].vPos.y) / h;
}

// Slope at knot i of the monotone cubic (weighted harmonic mean of the neighbouring secants, 0 at a
// local extremum; one-sided at the ends). Never divides by zero.
Float HermiteSlope(KnotSpan k, std::size_t i) {
  const std::size_t n = k.size();
  if (i == 0) return Secant(k, 0);
  if (i == n - 1) return Secant(k, n - 2);
  const Float h0 = k[i].vPos.x - k[i - 1].vPos.x, h1 = k[i + 1].vPos.x - k[i].vPos.x;
  const Float d0 = Secant(k, i - 1), d1 = Secant(k, i);
  if (!(h0 * h1 > 0.0) || !(d0 * d1 > 0.0)) return 0.0;
  return 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / d0 + (h1 + 2.0 * h0) / d1);
}

Float EvalHermite(KnotSpan k, std::size_t i, Float x) {
  const Float x0 = k[i].vPos.x, h = k[i + 1].vPos.x - x0;
  const Float t = (x - x0) / h, t2 = t * t, t3 = t2 * t;
  const Float m0 = HermiteSlope(k, i), m1 = HermiteSlope(k, i + 1);
  return (2 * t3 - 3 * t2 + 1) * k[i].vPos.y + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * k[i + 1].vPos.y +
         (t3 - t2) * h * m1;
}
}  // namespace

// A block of knots and the count of curves using it, in one allocation: the header, then room for
// capacity knots (the first count of them set). Knots only ever need copying, never destroying.
struct SplineData::KnotBlock {
  std::atomic<std::size_t> users{1};
  std::size_t count = 0;
  std::size_t capacity = 0;

  CustomSplineKnot* Knots() { return reinterpret_cast<CustomSplineKnot*>(this + 1); }

  // A block used by one curve holding a copy of knots (capacity >= knots.size()); null when out of
  // memory.
  static KnotBlock* New(std::size_t capacity, std::span<const CustomSplineKnot> knots) {
    static_assert(sizeof(KnotBlock) % alignof(CustomSplineKnot) == 0, "the knots follow the header");
    void* mem = ::operator new(sizeof(KnotBlock) + capacity * sizeof(CustomSplineKnot), std::nothrow);
    if (!mem) return nullptr;
    auto* block = new (mem) KnotBlock;
    block->capacity = capacity;
    block->count = knots.size();
    std::uninitialized_copy(knots.begin(), knots.end(), block->Knots());
    return block;
  }
  static KnotBlock* AddUser(KnotBlock* block) {
    if (block) block->users.fetch_add(1, std::memory_order_relaxed);
    return block;
  }
  // The last user frees the block; acquire and release order every user's reads before that.
  static void DropUser(KnotBlock* block) {
    if (!block || block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    block->~KnotBlock();
    ::operator delete(block);
  }
};

static_assert(std::is_trivially_copyable_v<CustomSplineKnot> && std::is_trivially_destructible_v<CustomSplineKnot>);

SplineData* SplineData::Alloc() { return HOST_NEW(SplineData); }

void SplineData::Free(SplineData*& s) {
  HostDelete(s);
  s = nullptr;
}

SplineData::SplineData(const SplineData& o) : CustomDataType(o), block_(KnotBlock::AddUser(o.block_)) {}

SplineData& SplineData::operator=(const SplineData& o) {
  Share(o.block_);
  return *this;
}

SplineData::~SplineData() { KnotBlock::DropUser(block_); }

void SplineData::Share(KnotBlock* block) {
  KnotBlock::AddUser(block);  // first, so sharing the block already held never frees it
  KnotBlock::DropUser(block_);
  block_ = block;
}

std::span<const CustomSplineKnot> SplineData::Knots() const {
  if (!block_) return {};
  return {block_->Knots(), block_->count};
}

CustomSplineKnot* SplineData::OwnKnots(std::size_t capacity, bool keep) {
  // A count of 1 is this curve alone, and it stays so while this curve is written (another curve
  // could only start sharing by copying this one). Acquire orders the writes after the reads of a
  // curve that shared the block until just now.
  if (block_ && block_->capacity >= capacity && block_->users.load(std::memory_order_acquire) == 1)
    return block_->Knots();
  const std::span<const CustomSplineKnot> kept = keep ? Knots() : std::span<const CustomSplineKnot>();
  KnotBlock* own = KnotBlock::New(std::max(capacity, kept.size()), kept);
  if (!own) return nullptr;
  KnotBlock::DropUser(block_);
  block_ = own;
  return own->Knots();
}

CustomDataType* SplineData::Clone() const { return HOST_NEW(SplineData, *this); }

void SplineData::Destroy() { HostDelete(this); }

Bool SplineData::CopyTo(SplineData* dest) const {
  if (!dest) return false;
  dest->Share(block_);
  return true;
}

void SplineData::DeleteAllPoints() { Share(nullptr); }

Int32 SplineData::InsertKnot(Float x, Float y, Int32 flags) {
  const std::size_t n = Knots().size();
  // Room grows by doubling, so a curve built knot by knot is copied only a few times.
  const std::size_t room = block_ && n < block_->capacity ? n + 1 : std::max<std::size_t>(4, 2 * n);
  CustomSplineKnot* knots = OwnKnots(room, true);
  if (!knots) return -1;
  CustomSplineKnot& k = *std::construct_at(knots + n);
  k.vPos = Vector(x, y, 0.0);
  k.lFlagsSettings = flags;
  block_->count = n + 1;
  return static_cast<Int32>(n);
}

Bool SplineData::SetKnot(Int32 index, const Vector& pos, Int32 flags, Bool /*select*/, const Vector& tangentLeft,
                         const Vector& tangentRight, CustomSplineKnotInterpolation interpol) {
  if (index < 0 || index >= GetKnotCount()) return false;
  CustomSplineKnot* knots = OwnKnots(block_->count, true);
  if (!knots) return false;
  CustomSplineKnot& k = knots[static_cast<std::size_t>(index)];
  k.vPos = pos;
  k.lFlagsSettings = flags;
  k.vTangentLeft = tangentLeft;
  k.vTangentRight = tangentRight;
  k.interpol = interpol;
  return true;
}

Int32 SplineData::GetKnotCount() const { return static_cast<Int32>(Knots().size()); }

const CustomSplineKnot* SplineData::GetKnot(Int32 index) const {
  if (index < 0 || index >= GetKnotCount()) return nullptr;
  return &Knots()[static_cast<std::size_t>(index)];
}

Bool SplineData::MakeKnots(Int32 count, CustomSplineKnotInterpolation interpol) {
  if (count < 0) return false;
  const auto n = static_cast<std::size_t>(count);
  if (n == 0) {
    DeleteAllPoints();
    return true;
  }
  CustomSplineKnot* knots = OwnKnots(n, false);
  if (!knots) return false;
  CustomSplineKnot blank;
  blank.interpol = interpol;
  std::uninitialized_fill_n(knots, n, blank);
  block_->count = n;
  return true;
}

Vector SplineData::GetPoint(Float x) const {
  const KnotSpan knots = Knots();
  const std::size_t n = knots.size();
  if (n == 0) return Vector(std::isfinite(x) ? x : 0.0, 0.0, 0.0);
  const CustomSplineKnot& first = knots.front();
  const CustomSplineKnot& last = knots.back();
  if (!std::isfinite(x)) return first.vPos;
  for (const CustomSplineKnot& k : knots)
    if (k.vPos.x == x) return k.vPos;
  // Knots normally rise in x; a curve laid out the other way round is read the same way.
  const bool rising = last.vPos.x >= first.vPos.x;
  if (rising ? x < first.vPos.x : x > first.vPos.x) return first.vPos;
  if (rising ? x > last.vPos.x : x < last.vPos.x) return last.vPos;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Float x0 = knots[i].vPos.x, x1 = knots[i + 1].vPos.x;
    if (!((x0 < x && x < x1) || (x1 < x && x < x0))) continue;
    Float y = 0.0;
    switch (knots[i].interpol) {
      case CustomSplineKnotInterpolation::BEZIER:
        y = EvalBezier(knots[i], knots[i + 1], x);
        break;
      case CustomSplineKnotInterpolation::LINEAR:
        y = knots[i].vPos.y + (x - x0) / (x1 - x0) * (knots[i + 1].vPos.y - knots[i].vPos.y);
        break;
      case CustomSplineKnotInterpolation::CUBIC:
        y = EvalHermite(knots, i, x);
        break;
    }
    return Vector(x, y, 0.0);
  }
  return last.vPos;  // not reached: x lies strictly between the end knots, so some segment spans it
}
