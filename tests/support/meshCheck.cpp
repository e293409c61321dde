/*
 * Checks a polygon object for index and topology faults and returns text naming the first one
 * found, or an empty string. CheckMesh walks the points, then the polygons, then the n-gon
 * records, and stops at the first fault; CheckNgon follows one record's outline entries side by
 * side. CheckCornerPositions compares corner positions instead of indices. Throughout, a polygon
 * whose c equals d counts as a triangle.
 */
#include "meshCheck.h"

#include <map>
#include <utility>

#include "host/pointobject.h"

namespace {
// c == d marks a triangle with three distinct corners; any other polygon has four.
int Corners(const CPolygon& p) { return p.c == p.d ? 3 : 4; }

std::string Name(const CPolygon& p) {
  return "(" + std::to_string(p.a) + ", " + std::to_string(p.b) + ", " + std::to_string(p.c) + ", " +
         std::to_string(p.d) + ")";
}

// Each entry names a polygon and a side; side s runs from corner s to corner s + 1, wrapping, so
// side 3 of a quad runs from d back to a.
std::string CheckNgon(const PolygonObject* op, int r) {
  const Pgon& record = op->GetNgonBase()->GetNgons()[r];
  const std::string where = "n-gon " + std::to_string(r);
  const int n = record.GetEdgeCount();
  if (n < 3) return where + " has " + std::to_string(n) + " outline sides";
  int firstStart = -1;
  int prevEnd = -1;
  for (int i = 0; i < n; ++i) {
    const UInt32 e = record.GetEdge(i);
    const int p = Pgon::EdgePolygon(e);
    const int side = Pgon::EdgeSide(e);
    if ((e & Pgon::kInnerEdgeBit) != 0) return where + " entry " + std::to_string(i) + " is not an outline edge";
    if (p >= op->GetPolygonCount())
      return where + " entry " + std::to_string(i) + " names missing polygon " + std::to_string(p);
    const CPolygon& poly = op->GetPolygonR()[p];
    const int corners = Corners(poly);
    if (side >= corners)
      return where + " entry " + std::to_string(i) + " names side " + std::to_string(side) + " of polygon " +
             std::to_string(p) + " " + Name(poly);
    const int start = poly[side];
    const int end = poly[(side + 1) % corners];
    // The outline must chain: sides 4 -> 7 then 7 -> 9 pass, but 4 -> 7 then 8 -> 9 fails at entry
    // 1.
    if (i == 0)
      firstStart = start;
    else if (start != prevEnd)
      return where + " entry " + std::to_string(i) + " starts at " + std::to_string(start) +
             ", not at the previous side's end " + std::to_string(prevEnd);
    prevEnd = end;
  }
  // After the loop prevEnd is the last side's end, which must come back to the first side's start.
  if (prevEnd != firstStart)
    return where + " does not close: it ends at " + std::to_string(prevEnd) + ", starts at " +
           std::to_string(firstStart);
  return "";
}
}  // namespace

std::string CheckMesh(const PolygonObject* op, SharedEdges sharedEdges) {
  if (!op) return "no object";
  const int pointCount = op->GetPointCount();
  for (int i = 0; i < pointCount; ++i)
    if (!op->GetPointR()[i].IsFinite()) return "point " + std::to_string(i) + " is not finite";
  std::map<std::pair<int, int>, int> edges;  // directed edge -> polygon using it
  for (int i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& p = op->GetPolygonR()[i];
    const std::string where = "polygon " + std::to_string(i) + " " + Name(p);
    const int corners = Corners(p);
    // All four stored slots are range-checked, the d of a triangle included, before any corners
    // are compared.
    for (int k = 0; k < 4; ++k)
      if (p[k] < 0 || p[k] >= pointCount) return where + " names a point outside 0.." + std::to_string(pointCount - 1);
    for (int j = 0; j < corners; ++j)
      for (int k = j + 1; k < corners; ++k)
        if (p[j] == p[k]) return where + " repeats corner " + std::to_string(p[j]);
    // Each directed edge is keyed once; a second polygon using it in the same direction fails,
    // while the same edge run the other way is a different key.
    for (int k = 0; k < corners && sharedEdges == SharedEdges::Once; ++k) {
      const std::pair<int, int> edge{p[k], p[(k + 1) % corners]};
      const auto [it, fresh] = edges.emplace(edge, i);
      if (!fresh)
        return where + " uses the directed edge " + std::to_string(edge.first) + " -> " + std::to_string(edge.second) +
               " that polygon " + std::to_string(it->second) + " uses too";
    }
  }
  for (int r = 0; r < op->GetNgonCount(); ++r)
    if (std::string why = CheckNgon(op, r); !why.empty()) return why;
  return "";
}

std::string CheckCornerPositions(const PolygonObject* op) {
  if (!op) return "no object";
  const int pointCount = op->GetPointCount();
  const Vector* points = op->GetPointR();
  for (int i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& p = op->GetPolygonR()[i];
    const int corners = Corners(p);
    for (int k = 0; k < corners; ++k)
      if (p[k] < 0 || p[k] >= pointCount)
        return "polygon " + std::to_string(i) + " " + Name(p) + " names a point outside 0.." +
               std::to_string(pointCount - 1);
    // Positions are compared for exact equality; a repeated index also lands here, since its two
    // corners share one position.
    for (int j = 0; j < corners; ++j)
      for (int k = j + 1; k < corners; ++k)
        if (points[p[j]] == points[p[k]])
          return "polygon " + std::to_string(i) + " " + Name(p) + ": corners " + std::to_string(p[j]) + " and " +
                 std::to_string(p[k]) + " are at the same position";
  }
  return "";
}
