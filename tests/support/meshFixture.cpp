/*
 * Builds small polygon objects from point and polygon lists and reads them back as plain vectors
 * that tests can compare. PolygonsOf and PointsOf copy the arrays; StoredPolygons, NgonOutline and
 * FindPolygon read a triangle as three corners; TakeSnapshot gathers every array an edit may
 * touch, so two snapshots compare with ==.
 */
#include "meshFixture.h"

#include <algorithm>

PolygonObjectPtr MakeMesh(const std::vector<Vector>& points, const std::vector<CPolygon>& polygons) {
  PolygonObjectPtr op(PolygonObject::Alloc(static_cast<Int32>(points.size()), static_cast<Int32>(polygons.size())));
  // A null object is handed back as it is, without copying into it.
  if (!op) return op;
  std::copy(points.begin(), points.end(), op->GetPointW());
  std::copy(polygons.begin(), polygons.end(), op->GetPolygonW());
  return op;
}

std::vector<Vector> LinePoints(int count) {
  std::vector<Vector> out;
  for (int i = 0; i < count; ++i) out.emplace_back(i, 0, 0);
  return out;
}

std::vector<CPolygon> PolygonsOf(const PolygonObject* op) {
  return {op->GetPolygonR(), op->GetPolygonR() + op->GetPolygonCount()};
}

std::vector<Vector> PointsOf(const PolygonObject* op) {
  return {op->GetPointR(), op->GetPointR() + op->GetPointCount()};
}

std::vector<Corners> StoredPolygons(const PolygonObject* op) {
  std::vector<Corners> out;
  for (const CPolygon& p : PolygonsOf(op)) {
    if (p.IsTriangle())
      out.push_back({p.a, p.b, p.c});
    else
      out.push_back({p.a, p.b, p.c, p.d});
  }
  return out;
}

MeshSnapshot TakeSnapshot(const PolygonObject* op) {
  MeshSnapshot s{PointsOf(op),
                 PolygonsOf(op),
                 {},
                 op->GetPointS()->GetIndices(),
                 op->GetPointH()->GetIndices(),
                 op->GetPolygonS()->GetIndices(),
                 op->GetPolygonH()->GetIndices()};
  // Only the edge entries of each n-gon record go into the snapshot.
  for (const Pgon& r : op->GetNgonBase()->Records()) s.records.push_back(r.edges);
  return s;
}

std::vector<Int32> NgonOutline(const PolygonObject* op, int r) {
  std::vector<Int32> out;
  const Pgon& record = op->GetNgonBase()->GetNgons()[r];
  for (int i = 0; i < record.GetEdgeCount(); ++i) {
    const UInt32 e = record.GetEdge(i);
    // Each entry adds its side's starting corner, so an outline of n entries gives n points in
    // order.
    out.push_back(op->GetPolygonR()[Pgon::EdgePolygon(e)][Pgon::EdgeSide(e)]);
  }
  return out;
}

bool SameCycle(const std::vector<Int32>& a, const std::vector<Int32>& b) {
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  // Tries every rotation of a: for a = {1, 2, 3}, b = {2, 3, 1} matches at s = 1, while the
  // reversed cycle {3, 2, 1} matches no rotation.
  for (size_t s = 0; s < a.size(); ++s) {
    bool all = true;
    for (size_t i = 0; i < a.size() && all; ++i) all = a[(s + i) % a.size()] == b[i];
    if (all) return true;
  }
  return false;
}

int FindPolygon(const PolygonObject* op, const std::vector<Int32>& corners) {
  for (int i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& p = op->GetPolygonR()[i];
    // Only the stored order counts, so a polygon with its corners reversed is not found.
    std::vector<Int32> stored{p.a, p.b, p.c};
    if (!p.IsTriangle()) stored.push_back(p.d);
    if (SameCycle(stored, corners)) return i;
  }
  return -1;
}

// The command runs with no document; the result is whatever SendModelingCommand returns.
Bool RunCommand(PolygonObject* op, Int32 command, MODELINGCOMMANDMODE mode) {
  ModelingCommandData data;
  data.op = op;
  data.mode = mode;
  return SendModelingCommand(command, data);
}

void SelectPolygons(PolygonObject* op, const std::vector<Int32>& polygons) { op->GetPolygonS()->SetIndices(polygons); }

void SelectPoints(PolygonObject* op, const std::vector<Int32>& points) { op->GetPointS()->SetIndices(points); }
