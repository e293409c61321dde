#include "host/splinedata.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

#include "host/bezierSolve.h"
#include "host/curveMemo.h"
#include "host/memory.h"

namespace {
using KnotSpan = std::span<const CustomSplineKnot>;

// Secant of segment k; 0 for knots sharing an x.
Float Secant(KnotSpan k, std::size_t i) {
  const Float h = k[i + 1].vPos.x - k[i].vPos.x;
  return h == 0.0 ? 0.0 : (k[i + 1].vPos.y - k[i].vPos.y) / h;
}

// Slope at an inner knot of the monotone cubic from the spans h0, h1 and secants d0, d1 either side
// of it: the weighted harmonic mean of the secants, 0 at a local extremum or beside knots sharing an
// x. Never divides by zero. (The end knots take their segment's secant.)
Float InnerSlope(Float h0, Float h1, Float d0, Float d1) {
  if (!(h0 * h1 > 0.0) || !(d0 * d1 > 0.0)) return 0.0;
  return 3.0 * (h0 + h1) / ((2.0 * h1 + h0) / d0 + (h1 + 2.0 * h0) / d1);
}

// Segment i's secant is shared by the slopes at both its knots, so it is found once.
Float EvalHermite(KnotSpan k, std::size_t i, Float x) {
  const std::size_t n = k.size();
  const Float x0 = k[i].vPos.x, h = k[i + 1].vPos.x - x0;
  const Float t = (x - x0) / h, t2 = t * t, t3 = t2 * t;
  const Float d = Secant(k, i);
  const Float m0 = i == 0 ? d : InnerSlope(k[i].vPos.x - k[i - 1].vPos.x, h, Secant(k, i - 1), d);
  const Float m1 = i + 2 == n ? d : InnerSlope(h, k[i + 2].vPos.x - k[i + 1].vPos.x, d, Secant(k, i + 1));
  return (2 * t3 - 3 * t2 + 1) * k[i].vPos.y + (t3 - 2 * t2 + t) * h * m0 + (-2 * t3 + 3 * t2) * k[i + 1].vPos.y +
         (t3 - t2) * h * m1;
}

// How a block's knots lie along x. Ordered knots let an abscissa be placed in one pass.
enum class KnotOrder : unsigned char { kRising, kFalling, kUnordered };

KnotOrder OrderOf(KnotSpan knots) {
  // A pair breaks the order unless its comparison holds (NaN breaks both). Rising is tried first, and
  // knots all at one x count as rising.
  const auto breaksRising = [](const CustomSplineKnot& a, const CustomSplineKnot& b) {
    return !(b.vPos.x >= a.vPos.x);
  };
  const auto breaksFalling = [](const CustomSplineKnot& a, const CustomSplineKnot& b) {
    return !(b.vPos.x <= a.vPos.x);
  };
  if (std::adjacent_find(knots.begin(), knots.end(), breaksRising) == knots.end()) return KnotOrder::kRising;
  if (std::adjacent_find(knots.begin(), knots.end(), breaksFalling) == knots.end()) return KnotOrder::kFalling;
  return KnotOrder::kUnordered;
}

// What a block of knots keeps from its evaluations, made at its first: the values given, the knots'
// order, and its Bezier segments made ready (each at its first solve). One allocation: the header,
// the segments (raw until made), then a flag per segment.
struct EvalCache {
  CurveMemo memo;
  std::size_t segments = 0;
  KnotOrder order = KnotOrder::kUnordered;

  // Segment i made ready (from knots k0 and k1 at the first call).
  const BezierSegment& Segment(std::size_t i, const CustomSplineKnot& k0, const CustomSplineKnot& k1) {
    auto* made = reinterpret_cast<BezierSegment*>(this + 1);
    bool* ready = reinterpret_cast<bool*>(made + segments);
    if (!ready[i]) {
      ::new (static_cast<void*>(made + i)) BezierSegment(MakeBezierSegment(k0, k1));  // made in place
      ready[i] = true;
    }
    return made[i];
  }

  // For a block of these knots; null when out of memory.
  static EvalCache* New(KnotSpan knots) {
    static_assert(sizeof(EvalCache) % alignof(BezierSegment) == 0, "the segments follow the header");
    static_assert(std::is_trivially_destructible_v<BezierSegment>);
    const std::size_t segments = knots.size() > 1 ? knots.size() - 1 : 0;
    void* mem = std::malloc(sizeof(EvalCache) + segments * (sizeof(BezierSegment) + sizeof(bool)));
    if (!mem) return nullptr;
    auto* cache = new (mem) EvalCache;
    cache->segments = segments;
    cache->order = OrderOf(knots);
    std::uninitialized_fill_n(reinterpret_cast<bool*>(reinterpret_cast<BezierSegment*>(cache + 1) + segments), segments,
                              false);
    return cache;
  }
  static void Delete(EvalCache* cache) {
    if (!cache) return;
    cache->~EvalCache();
    std::free(cache);
  }
};

// Where a finite x falls among at least one knot: on a knot or outside the knots (knot: the point
// given there), or strictly inside segment segment.
struct Place {
  const CustomSplineKnot* knot = nullptr;
  std::size_t segment = 0;
};

// In any order: the first knot at x, else before the first or past the last knot, else the first
// segment spanning x.
Place PlaceAmongAny(KnotSpan knots, Float x) {
  const CustomSplineKnot& first = knots.front();
  const CustomSplineKnot& last = knots.back();
  for (const CustomSplineKnot& k : knots)
    if (k.vPos.x == x) return {&k};
  // Knots normally rise in x; a curve laid out the other way round is read the same way.
  const bool rising = last.vPos.x >= first.vPos.x;
  if (rising ? x < first.vPos.x : x > first.vPos.x) return {&first};
  if (rising ? x > last.vPos.x : x < last.vPos.x) return {&last};
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
    const Float x0 = knots[i].vPos.x, x1 = knots[i + 1].vPos.x;
    if ((x0 < x && x < x1) || (x1 < x && x < x0)) return {nullptr, i};
  }
  return {&last};  // not reached: x lies strictly between the end knots, so some segment spans it
}

// The same for knots in order: the first knot not before x (in the knots' direction) is the first
// knot at x if any is; with none before it x lies before the first knot, with none at all past the
// last, and otherwise inside the segment ending at it, the first to span x.
Place PlaceAmongOrdered(KnotSpan knots, Float x, bool rising) {
  const std::size_t n = knots.size();
  std::size_t i = 0;
  if (rising)
    while (i < n && knots[i].vPos.x < x) ++i;
  else
    while (i < n && knots[i].vPos.x > x) ++i;
  if (i < n && knots[i].vPos.x == x) return {&knots[i]};
  if (i == 0) return {&knots[0]};
  if (i == n) return {&knots[n - 1]};
  return {nullptr, i - 1};
}

// x strictly inside segment i of knots, solved with what cache kept (null: nothing kept).
Float SegmentY(KnotSpan knots, std::size_t i, Float x, EvalCache* cache) {
  const Float x0 = knots[i].vPos.x, x1 = knots[i + 1].vPos.x;
  switch (knots[i].interpol) {
    case CustomSplineKnotInterpolation::BEZIER: {
      if (!cache) return SolveBezier(MakeBezierSegment(knots[i], knots[i + 1]), x);
      return SolveBezier(cache->Segment(i, knots[i], knots[i + 1]), x);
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
  if (knots.empty()) return Vector(std::isfinite(x) ? x : 0.0, 0.0, 0.0);
  if (!std::isfinite(x)) return knots.front().vPos;
  const KnotOrder order = cache ? cache->order : KnotOrder::kUnordered;
  const Place place = order == KnotOrder::kUnordered ? PlaceAmongAny(knots, x)
                                                     : PlaceAmongOrdered(knots, x, order == KnotOrder::kRising);
  if (place.knot) return place.knot->vPos;
  const CurveMemo::Slot slot = CurveMemo::SlotOf(x);
  Float y = 0.0;
  if (cache && cache->memo.Find(slot, &y)) return Vector(x, y, 0.0);
  y = SegmentY(knots, place.segment, x, cache);
  if (cache) cache->memo.Keep(slot, y);
  return Vector(x, y, 0.0);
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
    void* mem = std::malloc(sizeof(KnotBlock) + capacity * sizeof(CustomSplineKnot));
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
    std::free(block);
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
  const KnotSpan knots = block ? KnotSpan(block->Knots(), block->count) : KnotSpan();
  // The cache when this evaluation holds it (one call of PointAt, so it is made inline).
  const bool held = block && !block->evaluating.exchange(true, std::memory_order_acquire);
  if (held && !block->cache) block->cache = EvalCache::New(knots);
  const Vector point = PointAt(knots, x, held ? block->cache : nullptr);
  if (held) block->evaluating.store(false, std::memory_order_release);
  return point;
}
