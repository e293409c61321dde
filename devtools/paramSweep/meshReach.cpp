#include "meshReach.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {
Float dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Float length(const Vector& v) { return std::sqrt(dot(v, v)); }

struct Triangle {
  Vector a, b, c;
  Vector centre;
  Float radius;  // no corner lies farther from centre
};

// The point of the triangle nearest to p, by the region of the triangle's plane p projects into.
Vector nearestOnTriangle(const Vector& p, const Triangle& t) {
  const Vector ab = t.b - t.a, ac = t.c - t.a, ap = p - t.a;
  const Float d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0.0 && d2 <= 0.0) return t.a;
  const Vector bp = p - t.b;
  const Float d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0.0 && d4 <= d3) return t.b;
  const Float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return t.a + ab * (d1 / (d1 - d3));
  const Vector cp = p - t.c;
  const Float d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0.0 && d5 <= d6) return t.c;
  const Float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return t.a + ac * (d2 / (d2 - d6));
  const Float va = d3 * d6 - d5 * d4;
  if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0) return t.b + (t.c - t.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  const Float sum = va + vb + vc;
  // A triangle of no area: its nearest corner.
  if (!(sum > 0.0)) {
    const Float la = length(p - t.a), lb = length(p - t.b), lc = length(p - t.c);
    return la <= lb && la <= lc ? t.a : lb <= lc ? t.b : t.c;
  }
  return t.a + ab * (vb / sum) + ac * (vc / sum);
}

// The mesh's polygons as triangles, a quadrangle split along its first diagonal.
std::vector<Triangle> trianglesOf(const ReachMesh& mesh) {
  std::vector<Triangle> out;
  const auto add = [&](Int32 i, Int32 j, Int32 k) {
    Triangle t{mesh.points[static_cast<size_t>(i)],
               mesh.points[static_cast<size_t>(j)],
               mesh.points[static_cast<size_t>(k)],
               {},
               0.0};
    t.centre = (t.a + t.b + t.c) * (1.0 / 3.0);
    t.radius = std::fmax(length(t.a - t.centre), std::fmax(length(t.b - t.centre), length(t.c - t.centre)));
    out.push_back(t);
  };
  for (const CPolygon& p : mesh.polygons) {
    add(p.a, p.b, p.c);
    if (!p.IsTriangle()) add(p.a, p.c, p.d);
  }
  return out;
}

// The farthest any point of from lies from the surface of to (from its points where it has no polygon).
Float farthestFromSurface(const ReachMesh& from, const ReachMesh& to) {
  std::vector<Triangle> triangles = trianglesOf(to);
  if (triangles.empty())
    for (const Vector& q : to.points) triangles.push_back({q, q, q, q, 0.0});
  Float most = 0.0;
  for (const Vector& p : from.points) {
    Float nearest = std::numeric_limits<Float>::infinity();
    for (const Triangle& t : triangles) {
      // No point of a triangle lies nearer than its centre less its radius.
      if (length(p - t.centre) - t.radius >= nearest) continue;
      nearest = std::fmin(nearest, length(p - nearestOnTriangle(p, t)));
    }
    most = std::fmax(most, nearest);
  }
  return most;
}
}  // namespace

MeshReach ReachBetween(const ReachMesh& atMin, const ReachMesh& atMax) {
  MeshReach reach;
  reach.atMin = atMin.points.size();
  reach.atMax = atMax.points.size();
  if (atMin.points.empty() || atMax.points.empty()) return reach;
  if (atMin.points.size() == atMax.points.size()) {
    reach.kind = MeshReach::Kind::kSamePoints;
    for (size_t k = 0; k < atMin.points.size(); ++k)
      reach.distance = std::fmax(reach.distance, length(atMax.points[k] - atMin.points[k]));
    return reach;
  }
  // The points no longer pair up; how far the shape moves still shows in how far either mesh lies
  // from the other.
  reach.kind = MeshReach::Kind::kSurfaces;
  reach.distance = std::fmax(farthestFromSurface(atMin, atMax), farthestFromSurface(atMax, atMin));
  return reach;
}

std::string ReachText(const MeshReach& reach) {
  char text[160];
  switch (reach.kind) {
    case MeshReach::Kind::kSamePoints:
      std::snprintf(text, sizeof text, "%.6g", reach.distance);
      break;
    case MeshReach::Kind::kSurfaces:
      std::snprintf(text, sizeof text, "%.6g (surface to surface: %zu points at MIN, %zu at MAX)", reach.distance,
                    reach.atMin, reach.atMax);
      break;
    case MeshReach::Kind::kNothingBuilt:
      std::snprintf(text, sizeof text, "none: nothing is built at %s",
                    reach.atMin == 0 && reach.atMax == 0 ? "MIN and MAX"
                    : reach.atMin == 0                   ? "MIN"
                                                         : "MAX");
      break;
  }
  return text;
}
