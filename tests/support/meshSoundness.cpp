#include "meshSoundness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {
// Corners closer than this count as one position (the head is some ten units across).
constexpr Float kSamePosition = 1e-10;

Int32 cornerCount(const CPolygon& p) { return p.c == p.d ? 3 : 4; }

// The area-weighted normal of the polygon's outline (Newell's sum).
Vector normalOf(const PolygonObject* op, const CPolygon& p) {
  const Vector* pts = op->GetPointR();
  const Int32 n = cornerCount(p);
  Vector sum(0.0, 0.0, 0.0);
  for (Int32 k = 0; k < n; ++k) {
    const Vector& a = pts[p[k]];
    const Vector& b = pts[p[(k + 1) % n]];
    sum.x += (a.y - b.y) * (a.z + b.z);
    sum.y += (a.z - b.z) * (a.x + b.x);
    sum.z += (a.x - b.x) * (a.y + b.y);
  }
  return sum;
}

Float dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Neighbouring polygons whose normals are more than 120 degrees apart: the mesh folds back over
// itself along their common edge. Needs no reference, so it also judges meshes with other counts.
Int32 foldsOf(const PolygonObject* op) {
  // (smaller corner, larger corner, polygon) for every side, sorted so that a shared edge's two
  // entries lie side by side.
  std::vector<std::tuple<Int32, Int32, Int32>> sides;
  std::vector<Vector> unit;
  for (Int32 i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& p = op->GetPolygonR()[i];
    const Int32 n = cornerCount(p);
    for (Int32 k = 0; k < n; ++k) {
      const Int32 a = p[k], b = p[(k + 1) % n];
      sides.emplace_back(std::min(a, b), std::max(a, b), i);
    }
    const Vector v = normalOf(op, p);
    const Float len = std::sqrt(dot(v, v));
    unit.push_back(len > 0.0 ? Vector(v.x / len, v.y / len, v.z / len) : Vector(0.0, 0.0, 0.0));
  }
  std::sort(sides.begin(), sides.end());
  Int32 folds = 0;
  for (size_t k = 0; k + 1 < sides.size(); ++k) {
    const auto& [a0, b0, p0] = sides[k];
    const auto& [a1, b1, p1] = sides[k + 1];
    if (a0 == a1 && b0 == b1 && dot(unit[static_cast<size_t>(p0)], unit[static_cast<size_t>(p1)]) < -0.5) ++folds;
  }
  return folds;
}
}  // namespace

ReferenceMesh TakeReference(const PolygonObject* op) {
  ReferenceMesh ref;
  ref.pointCount = op->GetPointCount();
  ref.polygonCount = op->GetPolygonCount();
  for (Int32 i = 0; i < ref.polygonCount; ++i) ref.normals.push_back(normalOf(op, op->GetPolygonR()[i]));
  ref.folds = foldsOf(op);
  return ref;
}

std::string Unsoundness(const PolygonObject* op, const ReferenceMesh& ref, Bool countsMayChange) {
  const Vector* pts = op->GetPointR();
  Int32 nonFinite = 0;
  for (Int32 i = 0; i < op->GetPointCount(); ++i)
    if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y) || !std::isfinite(pts[i].z)) ++nonFinite;
  if (nonFinite > 0) return std::to_string(nonFinite) + " non-finite points";
  Int32 sameIndex = 0, samePosition = 0, flipped = 0, flat = 0;
  Float largest = 0.0;
  for (Int32 i = 0; i < op->GetPointCount(); ++i)
    largest = std::fmax(largest, std::fmax(std::fabs(pts[i].x), std::fmax(std::fabs(pts[i].y), std::fabs(pts[i].z))));
  const Bool sameCounts = op->GetPointCount() == ref.pointCount && op->GetPolygonCount() == ref.polygonCount;
  for (Int32 i = 0; i < op->GetPolygonCount(); ++i) {
    const CPolygon& p = op->GetPolygonR()[i];
    const Int32 n = cornerCount(p);
    Bool indexRepeat = false, positionRepeat = false;
    for (Int32 a = 0; a < n; ++a)
      for (Int32 b = a + 1; b < n; ++b) {
        if (p[a] == p[b]) indexRepeat = true;
        const Vector d(pts[p[a]].x - pts[p[b]].x, pts[p[a]].y - pts[p[b]].y, pts[p[a]].z - pts[p[b]].z);
        if (dot(d, d) <= kSamePosition * kSamePosition) positionRepeat = true;
      }
    sameIndex += indexRepeat;
    samePosition += positionRepeat && !indexRepeat;
    if (!sameCounts) continue;
    const Vector& def = ref.normals[static_cast<size_t>(i)];
    if (dot(def, def) == 0.0) continue;
    const Vector now = normalOf(op, p);
    if (dot(now, now) == 0.0)
      ++flat;
    else if (dot(now, def) <= 0.0)
      ++flipped;
  }
  std::string out;
  const auto add = [&out](Int32 count, const char* what) {
    if (count > 0) out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + what;
  };
  if (!sameCounts && !countsMayChange) add(1, "count change");
  if (!sameCounts) add(foldsOf(op) - ref.folds, "folded edges");
  add(sameIndex, "repeated corners");
  add(samePosition, "coinciding corners");
  add(flat, "faces without area");
  add(flipped, "faces turned");
  if (out.empty() && largest > 1e6) out = "coordinates up to " + std::to_string(largest);
  return out;
}

std::string BeyondMiddlePlane(const PolygonObject* op) {
  Int32 beyond = 0;
  Float least = 0.0;
  for (Int32 i = 0; i < op->GetPointCount(); ++i) {
    const Float x = op->GetPointR()[i].x;
    if (!(x < 0.0)) continue;
    ++beyond;
    least = std::min(least, x);
  }
  if (beyond == 0) return "";
  char text[96];
  std::snprintf(text, sizeof text, "%d points beyond the middle plane (x down to %.6g)", beyond, least);
  return text;
}
