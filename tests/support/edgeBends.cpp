#include "edgeBends.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "crossingFaces.h"
#include "host/degrees.h"

namespace {
Vector cross(const Vector& u, const Vector& w) {
  return Vector(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
}

Float dot(const Vector& u, const Vector& w) { return u.x * w.x + u.y * w.y + u.z * w.z; }

// The sum of the fan triangles' cross products from the first corner: the face's normal as a viewer
// that reads the face from a file computes it.
Vector fanNormal(const Vector* pts, const std::vector<Int32>& face) {
  Vector sum(0.0, 0.0, 0.0);
  for (size_t k = 1; k + 1 < face.size(); ++k)
    sum += cross(pts[face[k]] - pts[face[0]], pts[face[k + 1]] - pts[face[0]]);
  return sum;
}

// The angle between u and w in degrees; atan2 keeps small angles exact where acos would not.
Float degreesBetween(const Vector& u, const Vector& w) {
  const Vector c = cross(u, w);
  return std::atan2(std::sqrt(dot(c, c)), dot(u, w)) / kRadiansPerDegree;
}
}  // namespace

std::vector<EdgeBend> EdgeBends(const PolygonObject* op) {
  const Vector* pts = op->GetPointR();
  const std::vector<std::vector<Int32>> faces = ShownFaces(op);
  // (smaller corner, larger corner, face) for every side, sorted so that a shared edge's entries lie
  // side by side.
  std::vector<std::tuple<Int32, Int32, Int32>> sides;
  std::vector<Vector> normals;
  for (size_t f = 0; f < faces.size(); ++f) {
    const std::vector<Int32>& c = faces[f];
    for (size_t k = 0; k < c.size(); ++k) {
      const Int32 a = c[k], b = c[(k + 1) % c.size()];
      sides.emplace_back(std::min(a, b), std::max(a, b), static_cast<Int32>(f));
    }
    normals.push_back(fanNormal(pts, c));
  }
  std::sort(sides.begin(), sides.end());
  std::vector<EdgeBend> out;
  for (size_t k = 0; k < sides.size();) {
    const auto [a, b, f] = sides[k];
    size_t end = k + 1;
    while (end < sides.size() && std::get<0>(sides[end]) == a && std::get<1>(sides[end]) == b) ++end;
    if (end - k == 2) {
      const Vector& u = normals[static_cast<size_t>(f)];
      const Vector& w = normals[static_cast<size_t>(std::get<2>(sides[k + 1]))];
      if (dot(u, u) > 0.0 && dot(w, w) > 0.0) out.push_back({a, b, degreesBetween(u, w)});
    }
    k = end;
  }
  return out;
}

BendGrowth GrowthOver(const std::vector<EdgeBend>& now, const std::vector<EdgeBend>& ref, Float threshold) {
  BendGrowth g;
  size_t r = 0;
  for (const EdgeBend& e : now) {
    while (r < ref.size() && std::tie(ref[r].a, ref[r].b) < std::tie(e.a, e.b)) ++r;
    const Bool same = r < ref.size() && ref[r].a == e.a && ref[r].b == e.b;
    const Float grown = e.degrees - (same ? ref[r].degrees : 0.0);
    if (grown > threshold) ++g.over;
    if (grown > g.largest) g = {grown, e.a, e.b, g.over};
  }
  return g;
}
