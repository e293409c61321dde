#include "polygonCornerIndex.h"

#include <cstring>

namespace {
// A corner this far beyond the points indexed so far names no point a builder made: it goes to
// the shared list instead of growing the table to it.
constexpr Int32 kTableReach = 4096;
}  // namespace

void PolygonCornerIndex::Build(const CPolygon* polygons, Int32 count) {
  built_ = true;
  ngonsKnown_ = false;
  idOf_.resize(static_cast<size_t>(count));
  for (Int32 i = 0; i < count; ++i) idOf_[static_cast<size_t>(i)] = i;
  removedIds_.clear();
  indexed_.assign(polygons, polygons + count);
  for (Int32 p = 0; p < tableSize_; ++p) table_[static_cast<size_t>(p) * kBlock] = 0;
  spill_.clear();
  spillOutsideTable_ = 0;
  for (Int32 i = 0; i < count; ++i) ForEachCorner(polygons[i], [this, i](Int32 c) { Add(c, i); });
}

void PolygonCornerIndex::NoteNgons(const NgonBase& base) {
  if (!built_) return;
  // Appended records are read on their own when the records before them are all readable
  // pentagons as noted; else every record is read anew.
  const bool appendedOnly =
      ngonsKnown_ && ngonsArePentagons_ && base.OnlyAppendedSince(ngonGeneration_) && base.GetCount() >= ngonsNoted_;
  ngonsKnown_ = true;
  ngonGeneration_ = base.Generation();
  if (ngonOf_.size() < indexed_.size()) ngonOf_.resize(indexed_.size());
  if (appendedOnly) {
    NoteNgonRecords(base, ngonsNoted_);
    return;
  }
  if (++ngonNoting_ == 0) {  // the count went round: no entry may look current
    std::fill(ngonOf_.begin(), ngonOf_.end(), NgonMembership{});
    ngonNoting_ = 1;
  }
  ngonsArePentagons_ = true;
  ngonPolygonEnd_ = 0;
  NoteNgonRecords(base, 0);
}

void PolygonCornerIndex::NoteNgonRecords(const NgonBase& base, Int32 from) {
  const Int32 records = base.GetCount();
  ngonsNoted_ = records;
  bool pentagons = ngonsArePentagons_;
  Int32 end = ngonPolygonEnd_;  // one past the highest polygon an entry names
  const Pgon* ngons = base.GetNgons();
  const Int32* ids = idOf_.data();
  NgonMembership* of = ngonOf_.data();
  const UInt32 noting = ngonNoting_;
  const auto count = static_cast<Int32>(idOf_.size());
  for (Int32 r = from; r < records; ++r) {
    const std::vector<UInt32>& edges = ngons[r].edges;
    pentagons = pentagons && edges.size() == 5;
    for (UInt32 e : edges) {
      const Int32 polygon = Pgon::EdgePolygon(e);
      end = std::max(end, polygon + 1);
      if ((e & Pgon::kInnerEdgeBit) != 0 || polygon >= count) {
        pentagons = false;
        continue;
      }
      NgonMembership& m = of[ids[polygon]];
      if (m.noting == noting) {
        if (m.record == r) continue;
        pentagons = false;  // a polygon in two records
      }
      m = {noting, r};
    }
  }
  ngonsArePentagons_ = pentagons;
  ngonPolygonEnd_ = end;
}

void PolygonCornerIndex::NoteRemoved(const Int32* removed, Int32 n) {
  if (!built_ || n <= 0) return;
  for (Int32 k = 0; k < n; ++k) {
    const Int32 id = idOf_[static_cast<size_t>(removed[k])];
    ForEachCorner(indexed_[static_cast<size_t>(id)], [this, id](Int32 c) { Remove(c, id); });
    removedIds_.insert(std::upper_bound(removedIds_.begin(), removedIds_.end(), id), id);
  }
  // The runs between removed polygons move down, as the host moves the polygons.
  const auto count = static_cast<Int32>(idOf_.size());
  Int32* ids = idOf_.data();
  Int32 kept = removed[0];
  for (Int32 k = 0; k < n; ++k) {
    const Int32 from = removed[k] + 1;
    const Int32 to = k + 1 < n ? removed[k + 1] : count;
    std::memmove(ids + kept, ids + from, sizeof(Int32) * static_cast<size_t>(to - from));
    kept += to - from;
  }
  idOf_.resize(static_cast<size_t>(kept));
}

void PolygonCornerIndex::AddSlowly(Int32 point, Int32 id) {
  if (point >= tableSize_ && point < tableSize_ + kTableReach) {
    // Points are appended, so the table doubles at least: the blocks held move a few times a build.
    const Int32 size = std::max(point + 1, 2 * tableSize_);
    std::unique_ptr<Int32[]> grown(new Int32[static_cast<size_t>(size) * kBlock]);
    if (tableSize_ > 0)
      std::memcpy(grown.get(), table_.get(), sizeof(Int32) * static_cast<size_t>(tableSize_) * kBlock);
    for (Int32 p = tableSize_; p < size; ++p) grown[static_cast<size_t>(p) * kBlock] = 0;
    table_ = std::move(grown);
    tableSize_ = size;
    Add(point, id);
    return;
  }
  if (point < 0 || point >= tableSize_) {
    spill_.push_back({point, id, true});
    ++spillOutsideTable_;
    return;
  }
  ++table_[static_cast<size_t>(point) * kBlock];
  spill_.push_back({point, id, false});
}

void PolygonCornerIndex::RemoveSlowly(Int32 point, Int32 id) {
  auto takeSpilled = [this](auto match) {
    auto it = std::find_if(spill_.begin(), spill_.end(), match);
    if (it == spill_.end()) return false;
    if (it->outsideTable) --spillOutsideTable_;
    *it = spill_.back();
    spill_.pop_back();
    return true;
  };
  if (static_cast<UInt32>(point) < static_cast<UInt32>(tableSize_)) {
    Int32* block = &table_[static_cast<size_t>(point) * kBlock];
    const Int32 inBlock = std::min(block[0], kBlock - 1);
    for (Int32 s = 1; s <= inBlock; ++s) {
      if (block[s] != id) continue;
      // A spilled id of the point moves into the freed place; else the block's last one does.
      Int32 moved = block[inBlock];
      if (block[0] > inBlock)
        takeSpilled([&](const Spill& e) {
          if (e.point != point || e.outsideTable) return false;
          moved = e.id;
          return true;
        });
      block[s] = moved;
      --block[0];
      return;
    }
    if (block[0] > inBlock &&
        takeSpilled([&](const Spill& e) { return e.point == point && e.id == id && !e.outsideTable; })) {
      --block[0];
      return;
    }
  }
  takeSpilled([&](const Spill& e) { return e.point == point && e.id == id && e.outsideTable; });
}
