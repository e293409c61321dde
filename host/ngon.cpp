// The n-gon table and the outline tracing that writes its records.
#include <algorithm>
#include <numeric>
#include <utility>

#include "host/commandScratch.h"
#include "host/pointobject.h"

Int32 Pgon::GetPolygonCount() const {
  Int32 n = 0;
  for (UInt32 e : edges)
    if ((e & kNotFirstBit) == 0) ++n;
  return n;
}

Bool NgonBase::Remove(Int32 index, Bool) {
  if (index < 0 || index >= GetCount()) return false;
  records_.erase(records_.begin() + index);
  NoteRewrite(generation_);
  return true;
}

namespace hostmesh {
namespace {
UInt64 EdgeKey(Int32 from, Int32 to) {
  return (static_cast<UInt64>(static_cast<UInt32>(from)) << 32) | static_cast<UInt32>(to);
}

Int32 FindRoot(std::vector<Int32>& parent, Int32 i) {
  while (parent[static_cast<size_t>(i)] != i) {
    parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    i = parent[static_cast<size_t>(i)];
  }
  return i;
}

UInt32 Entry(Int32 polygon, Int32 side) {
  return (static_cast<UInt32>(polygon) << Pgon::kPolygonShift) | static_cast<UInt32>(side);
}

using Side = TraceScratch::Side;
using SideIndex = TraceScratch::SideIndex;

// Up to this many sides, comparing every pair costs less than sorting them (a melt of two polygons
// has at most eight).
constexpr size_t kPairedDirectly = 16;

// Sorts index by key; false when a key repeats.
bool SortUnique(SideIndex& index) {
  std::sort(index.begin(), index.end());
  return std::adjacent_find(index.begin(), index.end(),
                            [](const auto& x, const auto& y) { return x.first == y.first; }) == index.end();
}

// The side index stored for key, or -1.
Int32 Lookup(const SideIndex& index, UInt64 key) {
  auto it = std::lower_bound(index.begin(), index.end(), key, [](const auto& e, UInt64 k) { return e.first < k; });
  return it != index.end() && it->first == key ? static_cast<Int32>(it->second) : -1;
}

// scratch.twin := for each side, the side running between the same corners the opposite way, or -1;
// false when a directed side repeats.
bool PairOppositeSides(const std::vector<Side>& sides, TraceScratch& scratch) {
  std::vector<Int32>& twin = scratch.twin;
  twin.assign(sides.size(), -1);
  if (sides.size() <= kPairedDirectly) {
    // Plain pointers: a write to twin would otherwise make every side be read again.
    const Side* side = sides.data();
    Int32* const pair = twin.data();
    const size_t count = sides.size();
    for (size_t i = 0; i < count; ++i) {
      const Side a = side[i];
      for (size_t j = i + 1; j < count; ++j) {
        // A side never starts where it ends, so one running from a's start cannot run back to it.
        if (side[j].from == a.from) {
          if (side[j].to == a.to) return false;
        } else if (side[j].from == a.to && side[j].to == a.from) {
          pair[i] = static_cast<Int32>(j);
          pair[j] = static_cast<Int32>(i);
        }
      }
    }
    return true;
  }
  SideIndex& byEdge = scratch.byEdge;
  byEdge.clear();
  for (size_t i = 0; i < sides.size(); ++i) byEdge.emplace_back(EdgeKey(sides[i].from, sides[i].to), i);
  if (!SortUnique(byEdge)) return false;
  for (size_t i = 0; i < sides.size(); ++i) twin[i] = Lookup(byEdge, EdgeKey(sides[i].to, sides[i].from));
  return true;
}

// scratch.next := for each outline side, the outline side that leaves the corner where it ends, or
// -1; false when two outline sides leave one corner.
bool LinkOutlineSides(const std::vector<Side>& sides, TraceScratch& scratch) {
  const std::vector<Int32>& outline = scratch.outlineSides;
  std::vector<Int32>& next = scratch.next;
  next.assign(sides.size(), -1);
  if (outline.size() <= kPairedDirectly) {
    // Plain pointers: a write to next would otherwise make every side be read again.
    const Side* side = sides.data();
    const Int32* const sideOf = outline.data();
    Int32* const follower = next.data();
    const size_t count = outline.size();
    for (size_t a = 0; a < count; ++a) {
      const Side x = side[sideOf[a]];
      for (size_t b = a + 1; b < count; ++b) {
        const Side& y = side[sideOf[b]];
        if (x.from == y.from) return false;
        if (x.to == y.from) follower[sideOf[a]] = sideOf[b];
        if (y.to == x.from) follower[sideOf[b]] = sideOf[a];
      }
    }
    return true;
  }
  SideIndex& outgoing = scratch.outgoing;
  outgoing.clear();
  for (Int32 i : outline) outgoing.emplace_back(static_cast<UInt32>(sides[static_cast<size_t>(i)].from), i);
  if (!SortUnique(outgoing)) return false;
  for (Int32 i : outline)
    next[static_cast<size_t>(i)] = Lookup(outgoing, static_cast<UInt32>(sides[static_cast<size_t>(i)].to));
  return true;
}
}  // namespace

bool TraceOutline(const CPolygon* polygons, const std::vector<Int32>& members, TraceScratch& scratch, Outline* out) {
  std::vector<Int32>& sorted = scratch.sorted;
  sorted.assign(members.begin(), members.end());
  std::sort(sorted.begin(), sorted.end());
  if (sorted.empty()) return false;
  const auto n = static_cast<Int32>(sorted.size());

  // Every directed side once; member slot m of a side is its position in sorted.
  std::vector<Side>& sides = scratch.sides;
  sides.clear();
  for (Int32 m = 0; m < n; ++m) {
    const CPolygon& p = polygons[sorted[static_cast<size_t>(m)]];
    if (!HasDistinctCorners(p)) return false;
    for (Int32 k = 0; k < CornerCount(p); ++k) sides.push_back({m, k, SideStart(p, k), SideEnd(p, k)});
  }
  if (!PairOppositeSides(sides, scratch)) return false;

  // Neighbours share a side in opposite directions; such sides are inner, the rest outline.
  std::vector<Int32>& parent = scratch.parent;
  parent.resize(static_cast<size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<Int32>& outline = scratch.outlineSides;
  outline.clear();
  for (size_t i = 0; i < sides.size(); ++i) {
    const Int32 twin = scratch.twin[i];
    if (twin < 0) {
      outline.push_back(static_cast<Int32>(i));
      continue;
    }
    parent[static_cast<size_t>(FindRoot(parent, sides[i].member))] =
        FindRoot(parent, sides[static_cast<size_t>(twin)].member);
  }
  for (Int32 m = 1; m < n; ++m)
    if (FindRoot(parent, m) != FindRoot(parent, 0)) return false;

  // One outgoing outline side per corner, else the loop touches itself.
  if (!LinkOutlineSides(sides, scratch)) return false;
  const size_t outlineCount = outline.size();
  if (outlineCount < 3) return false;

  // A closed loop through every outline side once: as many entries as outline sides.
  out->edges.resize(outlineCount);
  out->points.resize(outlineCount);
  std::vector<char>& seen = scratch.seen;
  seen.assign(static_cast<size_t>(n), 0);
  const Int32 start = outline.front();  // sides are in member order, then corner order
  Int32 cur = start;
  size_t walked = 0;
  do {
    if (walked == outlineCount) return false;
    const Side& s = sides[static_cast<size_t>(cur)];
    UInt32 e = Entry(sorted[static_cast<size_t>(s.member)], s.side);
    if (seen[static_cast<size_t>(s.member)]) e |= Pgon::kNotFirstBit;
    seen[static_cast<size_t>(s.member)] = 1;
    out->edges[walked] = e;
    out->points[walked] = s.from;
    ++walked;
    cur = scratch.next[static_cast<size_t>(cur)];
    if (cur < 0) return false;
  } while (cur != start);
  if (walked != outlineCount) return false;  // more than one loop
  out->everyMemberOnOutline = std::all_of(seen.begin(), seen.end(), [](char b) { return b != 0; });
  return true;
}

std::vector<Int32> RecordMembers(const Pgon& record) {
  std::vector<Int32> members;
  for (UInt32 e : record.edges) {
    const Int32 p = Pgon::EdgePolygon(e);
    if (std::find(members.begin(), members.end(), p) == members.end()) members.push_back(p);
  }
  return members;
}

bool ReadRecordOutline(const Pgon& record, const CPolygon* polygons, Int32 count, std::vector<Int32>* points) {
  points->clear();
  for (UInt32 e : record.edges) {
    const Int32 p = Pgon::EdgePolygon(e);
    const Int32 side = Pgon::EdgeSide(e);
    if ((e & Pgon::kInnerEdgeBit) != 0 || p >= count || side >= CornerCount(polygons[p])) return false;
    points->push_back(SideStart(polygons[p], side));
  }
  return true;
}
}  // namespace hostmesh
