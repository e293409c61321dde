#pragma once
// A head stage's cut paths and melts written as data. A path is a list of crossed edges, one row
// per edge: its two named points, the cut spec on it and where the edge's new point is recorded
// (one or two landmark slots or grid cells, or handed back to the stage in path order). A path
// makes its new points in edge order; an edge whose cut falls on one of its ends or on an existing
// point makes none and records none. HeadObject::CutStagePath runs a path.
#include <initializer_list>

#include "headObject.h"

namespace headpath {

// A value the stage reads from the builder when the path is cut (all before the first cut).
using PathValue = Float (*)(const HeadObject&);

// The spec of one cut: its kind with a constant, or with a value read from the builder, or (for
// CUTKIND_EXISTING_POINT and the kinds that aim at a point) with the index of a named point.
struct PathSpec {
  Int32 kind = CUTKIND_SKIP;
  Float constant = 0.0;
  StagePoint point = kNoPoint;
  PathValue value = nullptr;
};

constexpr PathSpec Spec(Int32 kind, Float constant) { return {kind, constant, kNoPoint, nullptr}; }
constexpr PathSpec Fraction(Float f) { return Spec(CUTKIND_FRACTION, f); }
constexpr PathSpec Read(Int32 kind, PathValue value) { return {kind, 0.0, kNoPoint, value}; }
constexpr PathSpec PointSpec(Int32 kind, StagePoint p) { return {kind, 0.0, p, nullptr}; }
constexpr PathSpec AtPoint(StagePoint p) { return PointSpec(CUTKIND_EXISTING_POINT, p); }
// A zero distance is the edge's first point (AtStart) or its second point (AtEnd): no new point.
inline constexpr PathSpec kAtStart{CUTKIND_DISTANCE, 0.0};
inline constexpr PathSpec kAtEnd{CUTKIND_DISTANCE_FROM_END, 0.0};
// A level line through the cut before it.
inline constexpr PathSpec kLevel{CUTKIND_LINE_SLOPE_XY, 0.0};

// True when a cut by s adds a point: every cut but one at an edge end or at an existing point. A
// value read from the builder counts as a cut that adds one.
constexpr Bool MakesPoint(const PathSpec& s) {
  if (s.kind == CUTKIND_EXISTING_POINT || s.kind == CUTKIND_SKIP) return false;
  if (s.kind != CUTKIND_DISTANCE && s.kind != CUTKIND_DISTANCE_FROM_END) return true;
  return s.value != nullptr || s.constant != 0.0;
}

inline constexpr Int32 kMaxIntos = 2;

struct PathEdge {
  StagePoint a;
  StagePoint b;
  PathSpec spec;
  StagePoint into[kMaxIntos]{};  // the slots or cells of the edge's new point
  Bool handedBack = false;       // the new point goes back to the stage only

  constexpr Bool Records() const { return handedBack || IsPoint(into[0]); }
};

// An edge whose new point goes to the named slots or cells.
constexpr PathEdge CutInto(StagePoint a, StagePoint b, PathSpec s, StagePoint into, StagePoint also = kNoPoint) {
  return {a, b, s, {into, also}};
}
// An edge of a region grid whose new point goes to the cell between its ends (when its cut adds one).
constexpr PathEdge Cut(StagePoint a, StagePoint b, PathSpec s) {
  return CutInto(a, b, s, MakesPoint(s) ? Between(a, b) : kNoPoint);
}
// An edge whose new point (when its cut adds one) goes back to the stage, which places it.
constexpr PathEdge Hand(StagePoint a, StagePoint b, PathSpec s) { return {a, b, s, {}, MakesPoint(s)}; }

// The longest path: a closed ring of 18 edges around the eye.
inline constexpr Int32 kMaxPathEdges = 18;

}  // namespace headpath

struct StagePath {
  Bool closed = false;  // the last cut edge is joined to the first one
  Int32 edgeCount = 0;
  headpath::PathEdge edges[headpath::kMaxPathEdges]{};

  constexpr StagePath& Add(const headpath::PathEdge& e) {
    if (edgeCount < headpath::kMaxPathEdges) edges[edgeCount] = e;
    ++edgeCount;  // one past the room fails PathFits and the run
    return *this;
  }
  // The number of new points the path records.
  constexpr Int32 Capacity() const {
    Int32 n = 0;
    for (Int32 k = 0; k < edgeCount && k < headpath::kMaxPathEdges; ++k)
      if (edges[k].Records()) ++n;
    return n;
  }
};

namespace headpath {

constexpr StagePath Path(Bool closed, std::initializer_list<PathEdge> edges) {
  StagePath p;
  p.closed = closed;
  for (const PathEdge& e : edges) p.Add(e);
  return p;
}
constexpr StagePath Open(std::initializer_list<PathEdge> edges) { return Path(false, edges); }
constexpr StagePath Closed(std::initializer_list<PathEdge> edges) { return Path(true, edges); }

// Two cuts that both fall on existing points split the polygon between them and add nothing.
constexpr StagePath Join(StagePoint a1, StagePoint b1, PathSpec s1, StagePoint a2, StagePoint b2, PathSpec s2) {
  return Open({{a1, b1, s1}, {a2, b2, s2}});
}

// Checked while compiling: at least two edges and room for them, every cell inside its grid's
// shape (grown: its capacity, see InShape), and an edge records a point exactly when its cut adds
// one.
constexpr Bool PathFits(const StagePath& p, Bool grown = false) {
  if (p.edgeCount < 2 || p.edgeCount > kMaxPathEdges) return false;
  for (Int32 k = 0; k < p.edgeCount; ++k) {
    const PathEdge& e = p.edges[k];
    if (!IsPoint(e.a) || !IsPoint(e.b) || !InShape(e.a, grown) || !InShape(e.b, grown) || !InShape(e.spec.point, grown))
      return false;
    if (MakesPoint(e.spec) != e.Records()) return false;
    for (const StagePoint& c : e.into)
      if (!InShape(c, grown)) return false;
    if (!IsPoint(e.into[0]) && IsPoint(e.into[1])) return false;
    if (e.handedBack && IsPoint(e.into[0])) return false;
  }
  return true;
}

template <size_t n>
constexpr Bool PathsFit(const StagePath (&paths)[n]) {
  for (const StagePath& p : paths)
    if (!PathFits(p)) return false;
  return true;
}

// A melt list: polygons by their corners (a triangle's fourth corner is kNoPoint), a group ending
// at an entry of kNoPoint.
inline constexpr Int32 kMaxMeltEntries = 8;
struct MeltEntry {
  StagePoint a, b, c, d = kNoPoint;
};
inline constexpr MeltEntry kGroupEnd{kNoPoint, kNoPoint, kNoPoint};

}  // namespace headpath

struct MeltList {
  Bool polygons = false;  // entries may be quads (MeltPolygonGroups); else triangles only
  Int32 entryCount = 0;
  StagePoint entries[headpath::kMaxMeltEntries][4]{};
};

namespace headpath {

constexpr MeltList Melt(Bool polygons, std::initializer_list<MeltEntry> entries) {
  MeltList m;
  m.polygons = polygons;
  for (const MeltEntry& e : entries) {
    if (m.entryCount < kMaxMeltEntries) {
      StagePoint* row = m.entries[m.entryCount];
      row[0] = e.a, row[1] = e.b, row[2] = e.c, row[3] = e.d;
    }
    ++m.entryCount;
  }
  return m;
}
constexpr MeltList Triangles(std::initializer_list<MeltEntry> entries) { return Melt(false, entries); }
constexpr MeltList Polygons(std::initializer_list<MeltEntry> entries) { return Melt(true, entries); }
constexpr Bool MeltFits(const MeltList& m) {
  if (m.entryCount < 1 || m.entryCount > kMaxMeltEntries) return false;
  for (Int32 e = 0; e < m.entryCount; ++e) {
    const StagePoint* row = m.entries[e];
    if (!IsPoint(row[0])) {
      if (IsPoint(row[1]) || IsPoint(row[2]) || IsPoint(row[3])) return false;
      continue;
    }
    for (Int32 c = 0; c < 3; ++c)
      if (!IsPoint(row[c]) || !InShape(row[c])) return false;
    if (IsPoint(row[3]) && !(m.polygons && InShape(row[3]))) return false;
  }
  return true;
}

// QuadToPentagon and TriangleToQuad on named points; false when a name holds no point.
Bool QuadToPentagonAt(HeadObject& head, StagePoint a, StagePoint b, StagePoint c, StagePoint d, StagePoint p);
Bool TriangleToQuadAt(HeadObject& head, StagePoint a, StagePoint b, StagePoint c, StagePoint p);

// The depth of the point in a landmark slot that holds one.
inline Float LandmarkZ(const HeadObject& head, Int32 slot) { return head.GetPointZ(head.landmarks[slot]); }

// True when every listed landmark slot holds a point: a stage checks the slots it reads before it
// moves a point through them, since an unset slot (-1) must never index a point.
Bool LandmarksSet(const HeadObject& head, std::initializer_list<Int32> slots);

}  // namespace headpath
