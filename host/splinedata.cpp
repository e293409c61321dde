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

#include "host/curveMemo.h"
#include "host/memory.h"

namespace {
using KnotSpan = std::span<const CustomSplineKnot>;

// Bisection steps for solving x(u) = x; enough to collapse the interval to the last double.
constexpr int kSolveSteps = 64;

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

// A bound of UnitX's rounding error anywhere on [0, 1], for finite p1 and p2. With e = 2^-53, its
// three terms carry at most 6, 5 and 2 roundings (1 - u counted twice in the first) and the two
// sums one more each: the error is below 8e |B| + 7e |C| + 3e |D| to first order, where the exact
// terms are |B| <= 4/9 |p1|, |C| <= 4/9 |p2| and |D| <= 1. The bound is twice that, and clear of
// what underflow can lose.
Float UnitXErrorBound(Float p1, Float p2) {
  constexpr Float kE = 0x1p-53;
  return 2.0 * kE * (4.0 * std::fabs(p1) + 3.5 * std::fabs(p2) + 3.0) + 1e-300;
}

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

// A Bezier segment made ready for solving x(u) = x: everything that depends on its two knots alone.
struct BezierSegment {
  Float x0 = 0.0;
  Float dx = 1.0;
  Float p1 = 0.0;  // x(u) on the unit span runs through 0, p1, p2, 1
  Float p2 = 1.0;
  Float y0 = 0.0;  // y(u)'s control values
  Float y1 = 0.0;
  Float y2 = 0.0;
  Float y3 = 0.0;
  Float err = -1.0;  // UnitXErrorBound; negative when x(u) is not known to rise
  Float c1 = 0.0;    // x(u) in powers of u, for Newton's method
  Float c2 = 0.0;
  Float c3 = 0.0;
};

// Segment k0-k1 of a knots-with-tangents curve.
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
    s.c1 = 3.0 * s.p1;
    s.c2 = 3.0 * s.p2 - 6.0 * s.p1;
    s.c3 = 1.0 + 3.0 * s.p1 - 3.0 * s.p2;
  }
  return s;
}

// Where the bisection's comparison UnitX(mid) < t is known without computing it: true at every mid
// <= below, false at every mid >= above (-1 and 2: nowhere).
//
// Why it is exact: the computed UnitX differs from the exact cubic by at most err on [0, 1]. With the
// exact cubic rising, a computed value below t - 2 err at u means every mid <= u has an exact value
// below t - err and so a computed one below t; likewise above. The two points are taken just either
// side of a Newton estimate of the root and checked with the same formula the bisection uses; a check
// that fails is tried once more further out, and then leaves that side to the bisection.
struct KnownSide {
  Float below = -1.0;
  Float above = 2.0;
};

KnownSide KnownSides(const BezierSegment& s, Float t) {
  KnownSide known;
  if (!std::isfinite(t) || !(s.err >= 0.0)) return known;
  const auto slope = [&](Float u) { return s.c1 + u * (2.0 * s.c2 + u * 3.0 * s.c3); };
  // From u = t; the steps shrink quadratically, so one below 1e-9 leaves u as close as the window
  // needs (and one that is not only widens it).
  Float u = t;
  for (int i = 0; i < 8; ++i) {
    const Float d = slope(u);
    if (!(d > 0.0)) break;
    const Float step = (u * (s.c1 + u * (s.c2 + u * s.c3)) - t) / d;
    if (!std::isfinite(step)) break;
    u = std::clamp(u - step, 0.0, 1.0);
    if (std::fabs(step) < 1e-9) break;
  }
  const Float d = slope(u);
  // Four errors out, where the check passes unless Newton's estimate is off; then sixty-four.
  for (const Float spread : {4.0, 64.0}) {
    const Float width = d > 1e-3 ? spread * s.err / d : 1e-3;
    if (known.below < 0.0) {
      const Float below = std::max(u - width, 0.0);
      if (UnitX(s.p1, s.p2, below) < t - 2.0 * s.err) known.below = below;
    }
    if (known.above > 1.0) {
      const Float above = std::min(u + width, 1.0);
      if (UnitX(s.p1, s.p2, above) > t + 2.0 * s.err) known.above = above;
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

// The segment's y at abscissa x (strictly inside its x span).
Float SolveBezier(const BezierSegment& s, Float x) {
  const Float t = (x - s.x0) / s.dx;  // in (0, 1)
  // Plain bisection; the run of steps at the start whose comparisons are certain is skipped whole
  // (same steps, same u). Later mids may fall on a known side too, where the comparison computed
  // gives what the side says, so every later comparison is simply computed.
  const SolveState first = AfterKnownSteps(KnownSides(s, t));
  Float lo = first.lo, hi = first.hi;
  // Two steps a round: the second step's mid is one of the two quarter points, so all three
  // comparisons are computed at once and the second step takes the one its side needs. Each step
  // checks what a single step would (the step count, lo < hi, a mid strictly inside), so the steps
  // and u are those of one step at a time.
  for (int i = first.steps; i < kSolveSteps && lo < hi;) {
    const Float mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    const Float lower = 0.5 * (lo + mid), upper = 0.5 * (mid + hi);
    const bool below = UnitX(s.p1, s.p2, mid) < t;
    const bool belowLower = UnitX(s.p1, s.p2, lower) < t, belowUpper = UnitX(s.p1, s.p2, upper) < t;
    lo = below ? mid : lo;
    hi = below ? hi : mid;
    if (++i == kSolveSteps || !(lo < hi)) break;
    const Float next = below ? upper : lower;  // 0.5 * (lo + hi) of the new ends
    if (next <= lo || next >= hi) break;
    const bool nextBelow = (below & belowUpper) | (!below & belowLower);
    lo = nextBelow ? next : lo;
    hi = nextBelow ? hi : next;
    ++i;
  }
  const Float u = 0.5 * (lo + hi);
  return CubicBezier(s.y0, s.y1, s.y2, s.y3, u);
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

// What a block of knots keeps from its evaluations, made at its first: the values given, and its
// Bezier segments made ready (each at its first solve). One allocation: the header, then one
// SegmentState per segment.
struct SegmentState {
  BezierSegment bezier;
  bool ready = false;
};

struct EvalCache {
  CurveMemo memo;
  std::size_t segments = 0;

  SegmentState& Segment(std::size_t i) { return reinterpret_cast<SegmentState*>(this + 1)[i]; }

  // For a block of count knots; null when out of memory.
  static EvalCache* New(std::size_t count) {
    static_assert(sizeof(EvalCache) % alignof(SegmentState) == 0, "the segments follow the header");
    const std::size_t segments = count > 1 ? count - 1 : 0;
    void* mem = ::operator new(sizeof(EvalCache) + segments * sizeof(SegmentState), std::nothrow);
    if (!mem) return nullptr;
    auto* cache = new (mem) EvalCache;
    cache->segments = segments;
    std::uninitialized_default_construct_n(reinterpret_cast<SegmentState*>(cache + 1), segments);
    return cache;
  }
  static void Delete(EvalCache* cache) {
    static_assert(std::is_trivially_destructible_v<SegmentState>);
    if (!cache) return;
    cache->~EvalCache();
    ::operator delete(cache);
  }
};

// x strictly inside segment i of knots, solved with what cache kept (null: nothing kept).
Float SegmentY(KnotSpan knots, std::size_t i, Float x, EvalCache* cache) {
  const Float x0 = knots[i].vPos.x, x1 = knots[i + 1].vPos.x;
  switch (knots[i].interpol) {
    case CustomSplineKnotInterpolation::BEZIER: {
      if (!cache) return SolveBezier(MakeBezierSegment(knots[i], knots[i + 1]), x);
      SegmentState& segment = cache->Segment(i);
      if (!segment.ready) {
        segment.bezier = MakeBezierSegment(knots[i], knots[i + 1]);
        segment.ready = true;
      }
      return SolveBezier(segment.bezier, x);
    }
    case CustomSplineKnotInterpolation::LINEAR:
      return knots[i].vPos.y + (x - x0) / (x1 - x0) * (knots[i + 1].vPos.y - knots[i].vPos.y);
    case CustomSplineKnotInterpolation::CUBIC:
      return EvalHermite(knots, i, x);
  }
  return 0.0;
}

// The point of the curve at x (see GetPoint), with what cache kept (null: nothing kept); values
// found inside a segment are kept.
Vector PointAt(KnotSpan knots, Float x, EvalCache* cache) {
  Float y = 0.0;
  if (cache && cache->memo.Find(x, &y)) return Vector(x, y, 0.0);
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
    y = SegmentY(knots, i, x, cache);
    if (cache) cache->memo.Keep(x, y);
    return Vector(x, y, 0.0);
  }
  return last.vPos;  // not reached: x lies strictly between the end knots, so some segment spans it
}
}  // namespace

// A block of knots and the count of curves using it, in one allocation: the header, then room for
// capacity knots (the first count of them set). Knots only ever need copying, never destroying.
//
// The block also keeps what its evaluations found (EvalCache), for as long as its knots stay as they
// are: a block is written only by the one curve using it, which drops the cache first. Curves sharing
// a block may evaluate it on different threads at once: one at a time uses the cache, the others go
// without it (the values are the same either way).
struct SplineData::KnotBlock {
  std::atomic<std::size_t> users{1};
  std::size_t count = 0;
  std::size_t capacity = 0;
  std::atomic<bool> evaluating{false};  // held while an evaluation uses the cache
  EvalCache* cache = nullptr;           // null until the first evaluation

  // Before the knots are written: what the cache holds is about to be wrong.
  void DropCache() {
    EvalCache::Delete(cache);
    cache = nullptr;
  }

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
    block->DropCache();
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
  if (block_ && block_->capacity >= capacity && block_->users.load(std::memory_order_acquire) == 1) {
    block_->DropCache();
    return block_->Knots();
  }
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
  KnotBlock* block = block_;
  if (!block) return PointAt({}, x, nullptr);
  if (block->evaluating.exchange(true, std::memory_order_acquire)) return PointAt(Knots(), x, nullptr);
  if (!block->cache) block->cache = EvalCache::New(block->count);
  const Vector point = PointAt(Knots(), x, block->cache);
  block->evaluating.store(false, std::memory_order_release);
  return point;
}
