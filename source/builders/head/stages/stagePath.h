#pragma once
// A cut path of a head stage written as data, one row per crossed edge: the edge's two points
// (landmark slots, base-grid points or the base grid's end pole), the cut spec on it and the
// landmark slot that takes the edge's new point. A path makes its new points in edge order, so the
// slots read straight down the rows; an edge whose cut falls on one of its ends records nothing.
#include <initializer_list>

#include "headObject.h"

namespace headpath {

// Landmark slot k and point j of base ring r, in the tables' short notation.
constexpr StagePoint L(Int32 slot) { return Landmark(slot); }
constexpr StagePoint B(Int32 r, Int32 j) { return Base(r, j); }

// The value of a cut: a constant, or read from the builder when the path is cut (all values of
// a path are read before its first cut).
using PathValue = Float (*)(const HeadObject&);

struct PathSpec {
  Int32 kind = CUTKIND_SKIP;
  Float constant = 0.0;
  PathValue value = nullptr;
};

constexpr PathSpec Fraction(Float f) { return {CUTKIND_FRACTION, f, nullptr}; }
constexpr PathSpec Read(Int32 kind, PathValue value) { return {kind, 0.0, value}; }
// A zero distance is the edge's first point (AtStart) or its second point (AtEnd): no new point.
inline constexpr PathSpec kAtStart{CUTKIND_DISTANCE, 0.0, nullptr};
inline constexpr PathSpec kAtEnd{CUTKIND_DISTANCE_FROM_END, 0.0, nullptr};

inline constexpr Int32 kNoSlot = -1;

struct PathEdge {
  StagePoint a;
  StagePoint b;
  PathSpec spec;
  Int32 slot = kNoSlot;  // the landmark slot of the edge's new point
};

inline constexpr Int32 kMaxPathEdges = 11;

}  // namespace headpath

struct StagePath {
  Bool closed = false;  // the last cut edge is joined to the first one
  Int32 edgeCount = 0;
  headpath::PathEdge edges[headpath::kMaxPathEdges]{};
};

namespace headpath {

// An open path of the listed edges (at most kMaxPathEdges: more do not compile in a table).
constexpr StagePath Open(std::initializer_list<PathEdge> edges) {
  StagePath path{};
  for (const PathEdge& e : edges) path.edges[path.edgeCount++] = e;
  return path;
}

// Two cuts that both fall on existing points split the polygon between them and add nothing.
constexpr StagePath Join(StagePoint a1, StagePoint b1, PathSpec s1, StagePoint a2, StagePoint b2, PathSpec s2) {
  return Open({{a1, b1, s1}, {a2, b2, s2}});
}

// The depth of the point in a landmark slot that holds one.
inline Float LandmarkZ(const HeadObject& head, Int32 slot) { return head.GetPointZ(head.landmarks[slot]); }

// True when every listed landmark slot holds a point: a stage checks the slots it reads before it
// moves a point through them, since an unset slot (-1) must never index a point.
Bool LandmarksSet(const HeadObject& head, std::initializer_list<Int32> slots);

}  // namespace headpath
