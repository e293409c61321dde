#pragma once
// Host-internal: tracing the outline of a group of polygons, and the working memory of the modeling
// commands. Each polygon object keeps one such memory, so that the commands of a build reuse the
// same buffers instead of taking new ones every time.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "host/pointobject.h"

namespace hostmesh {
// The outline of a group of polygons, as an n-gon record would list it.
struct Outline {
  std::vector<UInt32> edges;  // record entries, bit 31 set on every entry after a polygon's first
  std::vector<Int32> points;  // the first point of each entry's side
  bool everyMemberOnOutline = false;
};

// The buffers of TraceOutline.
struct TraceScratch {
  struct Side {
    Int32 member, side, from, to;
  };
  // A lookup from key to side index, sorted by key, for a group with many sides: a melt traces a
  // few polygons, for which one sorted array beats a hash table.
  using SideIndex = std::vector<std::pair<UInt64, size_t>>;

  std::vector<Int32> sorted;
  std::vector<Side> sides;
  std::vector<Int32> twin;          // per side: the side running the opposite way, or -1
  std::vector<Int32> outlineSides;  // the sides without a twin, in side order
  std::vector<Int32> next;          // per outline side: the outline side leaving its end, or -1
  SideIndex byEdge;
  SideIndex outgoing;
  std::vector<Int32> parent;
  std::vector<char> seen;
};

// Traces the outline of members (distinct polygon indices, all below the polygon count) into out:
// true when they form one edge-connected region bounded by one loop that passes each corner once.
// The loop starts at the lowest-index member, at its first side (corner order) on the outline.
// out is left undefined on false.
bool TraceOutline(const CPolygon* polygons, const std::vector<Int32>& members, TraceScratch& scratch, Outline* out);

// v := n copies of value. A vector sized per polygon or per record is asked for one more entry
// nearly every command, so its room grows by half again instead of to the exact size each time.
template <typename T>
void AssignGrowing(std::vector<T>& v, size_t n, const T& value) {
  if (n > v.capacity()) v.reserve(std::max(n, v.capacity() + v.capacity() / 2));
  v.assign(n, value);
}

struct CommandScratch {
  std::vector<Int32> group;    // the selected polygons, then the members they bring in
  std::vector<Int32> removed;  // ascending
  std::vector<char> inGroup;   // per polygon
  std::vector<char> absorbed;  // per n-gon record
  TraceScratch trace;
  Outline outline;
};
}  // namespace hostmesh
