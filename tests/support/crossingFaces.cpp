#include "crossingFaces.h"

#include <algorithm>
#include <array>

#include "exactOrientation.h"

namespace {
using Triangle = std::array<Vector, 3>;

struct Box {
  Vector min, max;
};

// b grown to hold p.
void include(Box& b, const Vector& p) {
  b.min = Vector(std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z));
  b.max = Vector(std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z));
}

Box boxOf(const Vector* points, const std::vector<Int32>& face) {
  Box b{points[face[0]], points[face[0]]};
  for (const Int32 i : face) include(b, points[i]);
  return b;
}

Box boxOf(const Triangle& t) {
  Box b{t[0], t[0]};
  for (const Vector& p : t) include(b, p);
  return b;
}

bool overlap(const Box& a, const Box& b) {
  return !(a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y ||
           a.max.z < b.min.z || b.max.z < a.min.z);
}

// True when the line through p and q passes strictly inside triangle t's three sides.
bool lineInside(const Vector& p, const Vector& q, const Triangle& t) {
  const Int32 s0 = Orientation(p, q, t[0], t[1]);
  if (s0 == 0) return false;
  return Orientation(p, q, t[1], t[2]) == s0 && Orientation(p, q, t[2], t[0]) == s0;
}

// True when an edge of a, whose corners lie on the sides side[] of b's plane, passes through the
// inside of b: its ends strictly on either side, its line strictly inside b.
bool edgeThrough(const Triangle& a, const Int32 (&side)[3], const Triangle& b) {
  for (Int32 k = 0; k < 3; ++k) {
    const Int32 n = (k + 1) % 3;
    if (side[k] * side[n] < 0 && lineInside(a[k], a[n], b)) return true;
  }
  return false;
}

bool trianglesCross(const Triangle& a, const Triangle& b) {
  Int32 sa[3], sb[3];
  for (Int32 k = 0; k < 3; ++k) sa[k] = Orientation(b[0], b[1], b[2], a[k]);
  // All of a strictly on one side of b's plane (or all in it): no edge of either passes through.
  if (sa[0] == sa[1] && sa[1] == sa[2]) return false;
  for (Int32 k = 0; k < 3; ++k) sb[k] = Orientation(a[0], a[1], a[2], b[k]);
  if (sb[0] == sb[1] && sb[1] == sb[2]) return false;
  return edgeThrough(a, sa, b) || edgeThrough(b, sb, a);
}

std::vector<Triangle> fanOf(const Vector* points, const std::vector<Int32>& face) {
  std::vector<Triangle> out;
  for (size_t k = 1; k + 1 < face.size(); ++k) out.push_back({points[face[0]], points[face[k]], points[face[k + 1]]});
  return out;
}

bool shareACorner(const std::vector<Int32>& a, const std::vector<Int32>& b) {
  for (const Int32 i : a)
    if (std::find(b.begin(), b.end(), i) != b.end()) return true;
  return false;
}
}  // namespace

std::vector<std::vector<Int32>> ShownFaces(const PolygonObject* op) {
  const Int32 count = op->GetPolygonCount();
  const Int32 points = op->GetPointCount();
  const CPolygon* polygons = op->GetPolygonR();
  // The n-gon each polygon belongs to (the last record that lists it), -1 for a plain polygon; a
  // record whose outline cannot be read leaves its members plain.
  const std::vector<Pgon>& records = op->GetNgonBase()->Records();
  std::vector<Int32> owner(static_cast<size_t>(count), -1);
  for (size_t r = 0; r < records.size(); ++r) {
    bool readable = true;
    for (const UInt32 e : records[r].edges) {
      const Int32 p = Pgon::EdgePolygon(e);
      readable = readable && (e & Pgon::kInnerEdgeBit) == 0 && p < count &&
                 Pgon::EdgeSide(e) < hostmesh::CornerCount(polygons[p]);
    }
    if (!readable) continue;
    for (const UInt32 e : records[r].edges) owner[static_cast<size_t>(Pgon::EdgePolygon(e))] = static_cast<Int32>(r);
  }
  // A face hides with any of its polygons.
  std::vector<bool> hiddenFace(records.size(), false), hidden(static_cast<size_t>(count), false);
  for (const Int32 p : op->GetPolygonH()->GetIndices()) {
    if (p < 0 || p >= count) continue;
    hidden[static_cast<size_t>(p)] = true;
    if (owner[static_cast<size_t>(p)] >= 0) hiddenFace[static_cast<size_t>(owner[static_cast<size_t>(p)])] = true;
  }
  std::vector<std::vector<Int32>> out;
  std::vector<bool> written(records.size(), false);
  for (Int32 i = 0; i < count; ++i) {
    const Int32 r = owner[static_cast<size_t>(i)];
    std::vector<Int32> corners;
    if (r < 0) {
      if (hidden[static_cast<size_t>(i)]) continue;
      for (Int32 k = 0; k < hostmesh::CornerCount(polygons[i]); ++k) corners.push_back(polygons[i][k]);
    } else {
      // The n-gon's face stands at its first member.
      if (written[static_cast<size_t>(r)] || hiddenFace[static_cast<size_t>(r)]) continue;
      written[static_cast<size_t>(r)] = true;
      for (const UInt32 e : records[static_cast<size_t>(r)].edges)
        corners.push_back(hostmesh::SideStart(polygons[Pgon::EdgePolygon(e)], Pgon::EdgeSide(e)));
    }
    bool inRange = true;
    for (const Int32 c : corners) inRange = inRange && c >= 0 && c < points;
    if (inRange) out.push_back(std::move(corners));
  }
  return out;
}

Int32 CrossingFacePairs(const PolygonObject* op) {
  const Vector* points = op->GetPointR();
  const std::vector<std::vector<Int32>> faces = ShownFaces(op);
  std::vector<Box> boxes;
  std::vector<std::vector<Triangle>> fans;
  for (const auto& f : faces) {
    boxes.push_back(boxOf(points, f));
    fans.push_back(fanOf(points, f));
  }
  // Swept along the mesh's longest axis: only faces whose boxes overlap along it are compared.
  Box all = boxes.empty() ? Box{} : boxes[0];
  for (const Box& b : boxes) {
    include(all, b.min);
    include(all, b.max);
  }
  const Vector extent = all.max - all.min;
  const Int32 axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
  const auto lo = [&](size_t f) { return axis == 0 ? boxes[f].min.x : axis == 1 ? boxes[f].min.y : boxes[f].min.z; };
  const auto hi = [&](size_t f) { return axis == 0 ? boxes[f].max.x : axis == 1 ? boxes[f].max.y : boxes[f].max.z; };
  std::vector<size_t> order(faces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return lo(a) < lo(b); });
  Int32 pairs = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    for (size_t m = k + 1; m < order.size() && lo(order[m]) <= hi(i); ++m) {
      const size_t j = order[m];
      if (!overlap(boxes[i], boxes[j]) || shareACorner(faces[i], faces[j])) continue;
      bool cross = false;
      for (const Triangle& a : fans[i])
        for (const Triangle& b : fans[j]) cross = cross || (overlap(boxOf(a), boxOf(b)) && trianglesCross(a, b));
      pairs += cross ? 1 : 0;
    }
  }
  return pairs;
}
