// The n-gon table and the outline tracing that writes its records.
#include <algorithm>
#include <numeric>
#include <unordered_map>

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
}  // namespace

bool TraceOutline(const CPolygon* polygons, const std::vector<Int32>& members, Outline* out) {
  std::vector<Int32> sorted = members;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.empty()) return false;
  const auto n = static_cast<Int32>(sorted.size());

  // Every directed side once; member slot m of a side is its position in sorted.
  struct Side {
    Int32 member, side, from, to;
  };
  std::vector<Side> sides;
  std::unordered_map<UInt64, size_t> byEdge;
  for (Int32 m = 0; m < n; ++m) {
    const CPolygon& p = polygons[sorted[static_cast<size_t>(m)]];
    if (!HasDistinctCorners(p)) return false;
    for (Int32 k = 0; k < CornerCount(p); ++k) {
      const Side s{m, k, SideStart(p, k), SideEnd(p, k)};
      if (!byEdge.emplace(EdgeKey(s.from, s.to), sides.size()).second) return false;
      sides.push_back(s);
    }
  }

  // Neighbours share a side in opposite directions; such sides are inner, the rest outline.
  std::vector<Int32> parent(static_cast<size_t>(n));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<bool> onOutline(sides.size(), true);
  for (size_t i = 0; i < sides.size(); ++i) {
    auto it = byEdge.find(EdgeKey(sides[i].to, sides[i].from));
    if (it == byEdge.end()) continue;
    onOutline[i] = false;
    parent[static_cast<size_t>(FindRoot(parent, sides[i].member))] = FindRoot(parent, sides[it->second].member);
  }
  for (Int32 m = 1; m < n; ++m)
    if (FindRoot(parent, m) != FindRoot(parent, 0)) return false;

  // One outgoing outline side per corner, else the loop touches itself.
  std::unordered_map<Int32, size_t> outgoing;
  size_t outlineCount = 0;
  size_t start = sides.size();
  for (size_t i = 0; i < sides.size(); ++i) {
    if (!onOutline[i]) continue;
    ++outlineCount;
    if (!outgoing.emplace(sides[i].from, i).second) return false;
    if (start == sides.size()) start = i;  // sides are in member order, then corner order
  }
  if (outlineCount < 3) return false;

  Outline result;
  std::vector<bool> seen(static_cast<size_t>(n), false);
  size_t cur = start;
  do {
    const Side& s = sides[cur];
    UInt32 e = Entry(sorted[static_cast<size_t>(s.member)], s.side);
    if (seen[static_cast<size_t>(s.member)]) e |= Pgon::kNotFirstBit;
    seen[static_cast<size_t>(s.member)] = true;
    result.edges.push_back(e);
    result.points.push_back(s.from);
    auto next = outgoing.find(s.to);
    if (next == outgoing.end() || result.edges.size() > outlineCount) return false;
    cur = next->second;
  } while (cur != start);
  if (result.edges.size() != outlineCount) return false;  // more than one loop
  result.everyMemberOnOutline = std::all_of(seen.begin(), seen.end(), [](bool b) { return b; });
  *out = std::move(result);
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
