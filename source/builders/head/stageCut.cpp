// Reading a stage's named points, cutting its paths and melting its polygons.
#include "stageCut.h"

#include <algorithm>
#include <iterator>

// The entry for the first name that fails holds −1, and the entries after it are left untouched.
Bool HeadObject::PointsOf(std::span<const StagePoint> points, Int32* out) const {
  for (size_t k = 0; k < points.size(); ++k) {
    out[k] = PointOf(points[k]);
    if (out[k] < 0) return false;
  }
  return true;
}

// Only names that IsPoint counts as points must resolve. Any other name is stored as whatever
// PointOf gives, −1, and is accepted.
Bool HeadObject::NeighboursOf(std::span<const StagePoint> points, Int32* out) const {
  for (size_t k = 0; k < points.size(); ++k) {
    out[k] = PointOf(points[k]);
    if (out[k] < 0 && IsPoint(points[k])) return false;
  }
  return true;
}

void HeadObject::PointsOrNone(std::span<const StagePoint> points, Int32* out) const {
  for (size_t k = 0; k < points.size(); ++k) out[k] = PointOf(points[k]);
}

// Base, pole and line names never take a record, so their points can be read but never rewritten.
// The non-const overload goes through this one.
const Int32* HeadObject::RecordSlot(const StagePoint& p) const {
  switch (p.kind) {
    case StagePoint::Kind::landmark:
      return p.grid >= 0 && p.grid < kLandmarkCount ? &landmarks[p.grid] : nullptr;
    case StagePoint::Kind::region:
      // InUse is tested before rows and data are indexed, so a cell outside the grid yields null
      // and is never dereferenced.
      return p.grid >= 0 && p.grid < kRegionGridCount && regionGrids[p.grid].InUse(p.row, p.col)
                 ? &regionGrids[p.grid].rows[p.row].data[p.col]
                 : nullptr;
    case StagePoint::Kind::neck:
      return p.grid >= 0 && p.grid < kNeckGridCount && neckGrids[p.grid].InUse(p.row, p.col)
                 ? &neckGrids[p.grid].rows[p.row].data[p.col]
                 : nullptr;
    default:
      return nullptr;
  }
}

Bool HeadObject::CanRecord(const StagePoint& p) const { return RecordSlot(p) != nullptr; }

Bool HeadObject::Record(const StagePoint& p, Int32 point) {
  Int32* slot = RecordSlot(p);
  if (slot == nullptr) return false;
  *slot = point;
  return true;
}

Bool HeadObject::CopyPoint(const StagePoint& to, const StagePoint& from) {
  const Int32 p = PointOf(from);
  return p >= 0 && Record(to, p);
}

// Every name, value and record slot is resolved before CutAlongPath runs. Any failure up to that
// call returns with the mesh and the grids unchanged.
Bool HeadObject::CutStagePath(const StagePath& path, Int32* newPoints) {
  if (path.edgeCount < 2 || path.edgeCount > headpath::kMaxPathEdges) return false;
  Int32 edges[2 * headpath::kMaxPathEdges];
  CutSpec specs[headpath::kMaxPathEdges];
  // The entries of each new point in path order, taken before the cut: the cut changes no grid.
  Int32* intoSlots[headpath::kMaxPathEdges][headpath::kMaxIntos];
  Int32 expected = 0;
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    const headpath::PathEdge& e = path.edges[k];
    edges[2 * k] = PointOf(e.a);
    edges[2 * k + 1] = PointOf(e.b);
    if (edges[2 * k] < 0 || edges[2 * k + 1] < 0) return false;
    // The cut value is the resolved point index when the spec names a point, else the callback's
    // result, else the constant.
    Float value = e.spec.constant;
    if (IsPoint(e.spec.point)) {
      const Int32 p = PointOf(e.spec.point);
      if (p < 0) return false;
      value = static_cast<Float>(p);
    } else if (e.spec.value != nullptr) {
      value = e.spec.value(*this);
    }
    specs[k] = CutSpec{value, e.spec.kind};
    // A non-recording edge still fills row `expected`, but the count does not advance, so the next
    // edge overwrites that row.
    Int32** slots = intoSlots[expected];
    for (Int32 c = 0; c < headpath::kMaxIntos; ++c) {
      slots[c] = nullptr;
      if (IsPoint(e.into[c]) && (slots[c] = RecordSlot(e.into[c])) == nullptr) return false;
    }
    if (e.Records()) ++expected;
  }

  Int32 added[headpath::kMaxPathEdges];
  Int32 count = 0;
  if (!CutAlongPath(path.edgeCount, edges, path.edgeCount, specs, expected, added, &count, path.closed)) return false;
  // A cut that fell on an edge end adds no point: every later record would take a shifted index.
  if (count != expected) return false;
  // added[k] goes into every non-null slot of row k, so one new point can be recorded under
  // several names.
  for (Int32 k = 0; k < count; ++k)
    for (Int32* slot : intoSlots[k])
      if (slot != nullptr) *slot = added[k];
  if (newPoints != nullptr) std::copy(added, added + count, newPoints);
  return true;
}

Bool HeadObject::MeltListGroups(const MeltList& list) {
  // Names that are not points become −1; every other name must resolve, or the melt is not tried.
  if (list.entryCount < 1 || list.entryCount > headpath::kMaxMeltEntries) return false;
  Int32 entries[headpath::kMaxMeltEntries][4];
  for (Int32 e = 0; e < list.entryCount; ++e) {
    for (Int32 c = 0; c < 4; ++c) {
      entries[e][c] = -1;
      if (!IsPoint(list.entries[e][c])) continue;
      entries[e][c] = PointOf(list.entries[e][c]);
      if (entries[e][c] < 0) return false;
    }
  }
  if (list.polygons) return MeltPolygonGroups(list.entryCount, entries);
  // Triangle groups take the first three entries of each row, and the fourth is dropped.
  Int32 triangles[headpath::kMaxMeltEntries][3];
  for (Int32 e = 0; e < list.entryCount; ++e) std::copy(entries[e], entries[e] + 3, triangles[e]);
  return MeltTriangleGroups(list.entryCount, triangles);
}

// True only when every listed landmark slot holds a point, not −1.
Bool headpath::LandmarksSet(const HeadObject& head, std::initializer_list<Int32> slots) {
  for (Int32 slot : slots)
    if (head.landmarks[slot] < 0) return false;
  return true;
}

// The && short-circuits: if any of the five names does not resolve, the quad is never touched.
Bool headpath::QuadToPentagonAt(HeadObject& head, StagePoint a, StagePoint b, StagePoint c, StagePoint d,
                                StagePoint p) {
  Int32 q[5];
  return head.PointsOf({a, b, c, d, p}, q) && head.QuadToPentagon(q[0], q[1], q[2], q[3], q[4]);
}

Bool headpath::TriangleToQuadAt(HeadObject& head, StagePoint a, StagePoint b, StagePoint c, StagePoint p) {
  Int32 q[4];
  return head.PointsOf({a, b, c, p}, q) && head.TriangleToQuad(q[0], q[1], q[2], q[3]);
}
