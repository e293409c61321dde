#pragma once
// Small hand-made polygon meshes for tests, and readers that look at them from outside.
#include <memory>
#include <vector>

#include "host/memory.h"
#include "host/pointobject.h"

struct PolygonObjectDeleter {
  void operator()(PolygonObject* op) const { HostDelete(op); }
};
using PolygonObjectPtr = std::unique_ptr<PolygonObject, PolygonObjectDeleter>;

// A polygon object holding exactly these points and polygons (null when out of memory).
PolygonObjectPtr MakeMesh(const std::vector<Vector>& points, const std::vector<CPolygon>& polygons);
// Points 0 .. count-1 at (i, 0, 0), for meshes where only the topology matters.
std::vector<Vector> LinePoints(int count);

std::vector<CPolygon> PolygonsOf(const PolygonObject* op);
std::vector<Vector> PointsOf(const PolygonObject* op);

// A polygon's stored corners: 3 for a triangle, 4 for a quad.
using Corners = std::vector<Int32>;
// The polygons exactly as stored, index by index.
std::vector<Corners> StoredPolygons(const PolygonObject* op);

// Everything an edit may change, for "nothing changed" comparisons.
struct MeshSnapshot {
  std::vector<Vector> points;
  std::vector<CPolygon> polygons;
  std::vector<std::vector<UInt32>> records;  // the n-gon records' edge entries
  std::vector<Int32> pointS, pointH, polygonS, polygonH;
  bool operator==(const MeshSnapshot&) const = default;
};
MeshSnapshot TakeSnapshot(const PolygonObject* op);
// The outline points of n-gon record r (the first point of each entry's side).
std::vector<Int32> NgonOutline(const PolygonObject* op, int r);
// The index of the first polygon whose corners, read cyclically from some corner in stored order,
// equal corners (3 for a triangle, 4 for a quad); -1 if none.
int FindPolygon(const PolygonObject* op, const std::vector<Int32>& corners);
// True when a equals b read from some starting entry onward, wrapping.
bool SameCycle(const std::vector<Int32>& a, const std::vector<Int32>& b);

// Runs a modeling command on op's selection with no document.
Bool RunCommand(PolygonObject* op, Int32 command, MODELINGCOMMANDMODE mode);
// Selects exactly these polygons / points.
void SelectPolygons(PolygonObject* op, const std::vector<Int32>& polygons);
void SelectPoints(PolygonObject* op, const std::vector<Int32>& points);
