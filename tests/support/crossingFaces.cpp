#include "crossingFaces.h"

#include <algorithm>
#include <array>

#include "exactOrientation.h"

namespace {
using Triangle = std::array<Vector, 3>;

struct Box {
  Vector min, max;
};

Box boxOf(const Vector* points, const std::vector<Int32>& face) {
  Box b{points[face[0]], points[face[0]]};
  for (const Int32 i : face) {
    const Vector& p = points[i];
    b.min = Vector(std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z));
    b.max = Vector(std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z));
  }
  return b;
}

bool overlap(const Box& a, const Box& b) {
  return !(a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y ||
           a.max.z < b.min.z || b.max.z < a.min.z);
}

// True when the open segment p-q passes through the inside of triangle t: p and q strictly on
// either side of its plane, and the line through them strictly inside its three sides.
bool segmentCrosses(const Vector& p, const Vector& q, const Triangle& t) {
  const Int32 sp = Orientation(t[0], t[1], t[2], p);
  const Int32 sq = Orientation(t[0], t[1], t[2], q);
  if (sp == 0 || sq == 0 || sp == sq) return false;
  const Int32 s0 = Orientation(p, q, t[0], t[1]);
  const Int32 s1 = Orientation(p, q, t[1], t[2]);
  const Int32 s2 = Orientation(p, q, t[2], t[0]);
  return s0 != 0 && s0 == s1 && s1 == s2;
}

bool trianglesCross(const Triangle& a, const Triangle& b) {
  for (Int32 k = 0; k < 3; ++k)
    if (segmentCrosses(a[k], a[(k + 1) % 3], b) || segmentCrosses(b[k], b[(k + 1) % 3], a)) return true;
  return false;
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
  // Swept along x: only faces whose boxes overlap in x are compared.
  std::vector<size_t> order(faces.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return boxes[a].min.x < boxes[b].min.x; });
  Int32 pairs = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t i = order[k];
    for (size_t m = k + 1; m < order.size() && boxes[order[m]].min.x <= boxes[i].max.x; ++m) {
      const size_t j = order[m];
      if (!overlap(boxes[i], boxes[j]) || shareACorner(faces[i], faces[j])) continue;
      bool cross = false;
      for (const Triangle& a : fans[i])
        for (const Triangle& b : fans[j]) cross = cross || trianglesCross(a, b);
      pairs += cross ? 1 : 0;
    }
  }
  return pairs;
}
