#pragma once
// The polygons round each point of a polygon object: for every point, the polygons that hold it as
// one of their four stored corners. The finders look a polygon up by one of its corners here
// instead of scanning every polygon.
//
// Each polygon is kept under an id. Ids grow with the polygon index: polygons are only appended,
// overwritten in their slot, or removed with the rest moving down in order, so the order of the ids
// is the order of the polygons, and a polygon's index is its id less the number of removed ids
// below it. A removal thus costs a step per removed polygon and nothing for the polygons that move.
// The index keeps a copy of each polygon as it indexed it, so an edit only says what changed.
//
// The wrapper keeps its index up to date through the Note calls of its own operations, builds it on
// first use and builds it anew whenever the polygon count is not the one the index describes.
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "host/pointobject.h"
#include "host/types.h"

class PolygonCornerIndex {
 public:
  // True when the index is built and describes count polygons.
  bool Describes(Int32 count) const { return built_ && static_cast<Int32>(idOf_.size()) == count; }
  bool IsBuilt() const { return built_; }
  // Indexes polygons 0 .. count - 1 anew; a few steps per corner.
  void Build(const CPolygon* polygons, Int32 count);
  // Drops the index (keeping its memory); the next use builds it again.
  void Forget() { built_ = ngonsKnown_ = false; }

  // Calls visit(id, polygon) for each polygon that holds point, once per polygon, in no particular
  // order; polygon is the polygon as indexed. Ids compare as the polygon indices do.
  template <typename Visit>
  void ForEachAround(Int32 point, Visit visit) const {
    if (static_cast<UInt32>(point) < static_cast<UInt32>(tableSize_)) {
      const Int32* block = &table_[static_cast<size_t>(point) * kBlock];
      const Int32 held = block[0];
      for (Int32 s = 1; s <= held && s < kBlock; ++s) visit(block[s], indexed_[static_cast<size_t>(block[s])]);
      if (held < kBlock && spillOutsideTable_ == 0) return;
    }
    for (const Spill& e : spill_)
      if (e.point == point) visit(e.id, indexed_[static_cast<size_t>(e.id)]);
  }
  // The polygon index of an id ForEachAround gave.
  Int32 IndexOf(Int32 id) const {
    return id - static_cast<Int32>(std::lower_bound(removedIds_.begin(), removedIds_.end(), id) - removedIds_.begin());
  }

  // The Note calls keep a built index in step with an edit of the polygon array; on an index that
  // is not built they do nothing.
  // Polygon p was appended (at the old polygon count).
  void NoteAppended(const CPolygon& p) {
    if (!built_) return;
    const auto id = static_cast<Int32>(indexed_.size());
    indexed_.push_back(p);
    idOf_.push_back(id);
    ForEachCorner(p, [this, id](Int32 c) { Add(c, id); });
  }
  // Polygon i now holds the corners of now.
  void NoteReplaced(Int32 i, const CPolygon& now) {
    if (!built_) return;
    const Int32 id = idOf_[static_cast<size_t>(i)];
    CPolygon& was = indexed_[static_cast<size_t>(id)];
    const CornerSet before(was);
    const CornerSet after(now);
    for (UInt32 m = before.Distinct() & ~before.HeldBy(after); m != 0; m &= m - 1) Remove(before.At(m), id);
    for (UInt32 m = after.Distinct() & ~after.HeldBy(before); m != 0; m &= m - 1) Add(after.At(m), id);
    was = now;
  }
  // The polygons removed[0 .. n - 1] (ascending, distinct, all indexed) are gone and the others
  // moved down, keeping their order.
  void NoteRemoved(const Int32* removed, Int32 n);

  // Which polygons belong to which n-gon record, for the pentagon searches. NoteNgons reads the
  // records of base (on a built index); they are known until ForgetNgons or until the table's
  // generation moves on. Membership is kept by id, so the index's own edits keep it, and when
  // records were only appended since, NoteNgons reads just those.
  bool KnowsNgons(const NgonBase& base) const { return ngonsKnown_ && base.Generation() == ngonGeneration_; }
  void NoteNgons(const NgonBase& base);
  void ForgetNgons() { ngonsKnown_ = false; }
  // True when every record read by NoteNgons is five entries, all outline sides of polygons below
  // polygonCount, and no polygon belongs to two records: then a record whose outline holds a point
  // is one that ForEachNgonAround names.
  bool NgonsArePentagons(Int32 polygonCount) const { return ngonsArePentagons_ && ngonPolygonEnd_ <= polygonCount; }
  // Calls visit(record) for the record of each polygon round point that belongs to one.
  template <typename Visit>
  void ForEachNgonAround(Int32 point, Visit visit) const {
    ForEachAround(point, [&](Int32 id, const CPolygon&) {
      if (static_cast<size_t>(id) < ngonOf_.size() && ngonOf_[static_cast<size_t>(id)].noting == ngonNoting_)
        visit(ngonOf_[static_cast<size_t>(id)].record);
    });
  }

  // The polygon index i as the index holds it (i below the count it describes).
  const CPolygon& Indexed(Int32 i) const { return indexed_[static_cast<size_t>(idOf_[static_cast<size_t>(i)])]; }

 private:
  // A point's block: the number of polygons it holds, then the ids of the first kBlock - 1; the
  // rest spill into one shared list.
  static constexpr Int32 kBlock = 8;
  // An entry of the shared list: a point with more polygons than its block holds, or a corner
  // outside the point table (negative, or far beyond the points indexed so far).
  struct Spill {
    Int32 point;
    Int32 id;
    bool outsideTable;
  };

  // The four stored corners of a polygon, compared all at once: the edits note a polygon's corners
  // many times a build. Masks hold bit k for corner k.
  class CornerSet {
   public:
    explicit CornerSet(const CPolygon& p) : c_{p.a, p.b, p.c, p.d} {
#if defined(__SSE2__)
      v_ = _mm_set_epi32(p.d, p.c, p.b, p.a);
#endif
    }
    // The corners that differ from every corner before them.
    UInt32 Distinct() const {
#if defined(__SSE2__)
      const UInt32 repeatsOne = Mask(_mm_cmpeq_epi32(v_, _mm_shuffle_epi32(v_, _MM_SHUFFLE(2, 1, 0, 0)))) & 0xE;
      const UInt32 repeatsTwo = Mask(_mm_cmpeq_epi32(v_, _mm_shuffle_epi32(v_, _MM_SHUFFLE(1, 0, 0, 0)))) & 0xC;
      const UInt32 repeatsThree = Mask(_mm_cmpeq_epi32(v_, _mm_shuffle_epi32(v_, _MM_SHUFFLE(0, 0, 0, 0)))) & 0x8;
      return ~(repeatsOne | repeatsTwo | repeatsThree) & 0xF;
#else
      UInt32 distinct = 0;
      for (int k = 0; k < 4; ++k) {
        bool repeat = false;
        for (int j = 0; j < k; ++j) repeat = repeat || c_[j] == c_[k];
        if (!repeat) distinct |= 1u << k;
      }
      return distinct;
#endif
    }
    // The corners that other holds too.
    UInt32 HeldBy(const CornerSet& other) const {
#if defined(__SSE2__)
      const __m128i o = other.v_;
      __m128i held = _mm_cmpeq_epi32(v_, o);
      held = _mm_or_si128(held, _mm_cmpeq_epi32(v_, _mm_shuffle_epi32(o, _MM_SHUFFLE(0, 3, 2, 1))));
      held = _mm_or_si128(held, _mm_cmpeq_epi32(v_, _mm_shuffle_epi32(o, _MM_SHUFFLE(1, 0, 3, 2))));
      held = _mm_or_si128(held, _mm_cmpeq_epi32(v_, _mm_shuffle_epi32(o, _MM_SHUFFLE(2, 1, 0, 3))));
      return Mask(held);
#else
      UInt32 held = 0;
      for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j)
          if (c_[k] == other.c_[j]) held |= 1u << k;
      return held;
#endif
    }
    // The corner of the lowest bit of a non-zero mask.
    Int32 At(UInt32 mask) const { return c_[std::countr_zero(mask)]; }

   private:
#if defined(__SSE2__)
    static UInt32 Mask(__m128i lanes) { return static_cast<UInt32>(_mm_movemask_ps(_mm_castsi128_ps(lanes))); }
    __m128i v_;
#endif
    Int32 c_[4];
  };
  // Calls f once for each distinct stored corner of p.
  template <typename F>
  static void ForEachCorner(const CPolygon& p, F f) {
    f(p.a);
    if (p.b != p.a) f(p.b);
    if (p.c != p.a && p.c != p.b) f(p.c);
    if (p.d != p.a && p.d != p.b && p.d != p.c) f(p.d);
  }

  void Add(Int32 point, Int32 id) {
    if (static_cast<UInt32>(point) < static_cast<UInt32>(tableSize_)) {
      Int32* block = &table_[static_cast<size_t>(point) * kBlock];
      if (block[0] < kBlock - 1) {
        block[++block[0]] = id;
        return;
      }
    }
    AddSlowly(point, id);
  }
  void AddSlowly(Int32 point, Int32 id);
  void Remove(Int32 point, Int32 id) {
    if (static_cast<UInt32>(point) < static_cast<UInt32>(tableSize_)) {
      Int32* block = &table_[static_cast<size_t>(point) * kBlock];
      const Int32 held = block[0];
      if (held < kBlock)
        for (Int32 s = 1; s <= held; ++s)
          if (block[s] == id) {
            block[s] = block[held];
            block[0] = held - 1;
            return;
          }
    }
    RemoveSlowly(point, id);
  }
  void RemoveSlowly(Int32 point, Int32 id);

  bool built_ = false;
  std::vector<Int32> idOf_;        // polygon index -> id
  std::vector<Int32> removedIds_;  // ascending
  std::vector<CPolygon> indexed_;  // id -> the polygon as indexed
  // point -> its block; only the counts of the blocks are set when the table grows.
  std::unique_ptr<Int32[]> table_;
  Int32 tableSize_ = 0;  // points in the table
  std::vector<Spill> spill_;
  Int32 spillOutsideTable_ = 0;
  // A polygon's record, valid when noted by the current noting of all records: a new noting
  // leaves the entries of the last one behind without clearing them.
  struct NgonMembership {
    UInt32 noting = 0;
    Int32 record = -1;
  };
  // Records from..count - 1 of base: their members' ids, the pentagon test and the polygon end.
  void NoteNgonRecords(const NgonBase& base, Int32 from);

  bool ngonsKnown_ = false;
  UInt64 ngonGeneration_ = 0;  // of the records noted
  Int32 ngonsNoted_ = 0;       // records noted
  bool ngonsArePentagons_ = false;
  Int32 ngonPolygonEnd_ = 0;            // one past the highest polygon a record names
  UInt32 ngonNoting_ = 0;               // counts the notings of all records
  std::vector<NgonMembership> ngonOf_;  // id -> its record
};
