/*
 * Judges a built mesh against a baseline build: TakeReference records counts, per-polygon Newell
 * normals, edge bends, crossing face pairs and box size, and Unsoundness measures the new mesh the
 * same way and lists each kind of fault with its count. Normals and bends are compared only when
 * point and polygon counts match, because polygons are paired by index. For a head half the box
 * size and the x >= 0 rule are judged as well.
 */
#include "meshSoundness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "crossingFaces.h"

namespace {
// Corners closer than this count as one position (the head is some ten units across).
constexpr Float kSamePosition = 1e-10;

Int32 cornerCount(const CPolygon& p) { return p.c == p.d ? 3 : 4; }

// One side's share of the area-weighted normal of an outline (the sum over its sides).
Vector newellTerm(const Vector& a, const Vector& b) {
  // Newell's method: summed over a closed outline these terms give a normal whose length is twice
  // the area; the unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) sums to (0,0,2).
  return Vector((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
}

// The area-weighted normal of the polygon's outline.
Vector normalOf(const PolygonObject* op, const CPolygon& p) {
  const Vector* pts = op->GetPointR();
  const Int32 n = cornerCount(p);
  Vector sum(0.0, 0.0, 0.0);
  for (Int32 k = 0; k < n; ++k) sum += newellTerm(pts[p[k]], pts[p[(k + 1) % n]]);
  return sum;
}

Float dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The bounding box's extent on each axis.
Vector boxSizeOf(const PolygonObject* op) {
  const Vector* pts = op->GetPointR();
  if (op->GetPointCount() == 0) return Vector();
  Vector lo = pts[0], hi = pts[0];
  for (Int32 i = 1; i < op->GetPointCount(); ++i) {
    lo = Vector(std::fmin(lo.x, pts[i].x), std::fmin(lo.y, pts[i].y), std::fmin(lo.z, pts[i].z));
    hi = Vector(std::fmax(hi.x, pts[i].x), std::fmax(hi.y, pts[i].y), std::fmax(hi.z, pts[i].z));
  }
  return hi - lo;
}

// "" when each axis of the box is within half and twice the reference's, else the first that is not.
std::string sizeFault(const Vector& size, const Vector& ref) {
  const Float now[] = {size.x, size.y, size.z};
  const Float was[] = {ref.x, ref.y, ref.z};
  for (Int32 k = 0; k < 3; ++k) {
    // An axis on which the reference has no extent, or a NaN extent, gives no ratio to judge, so
    // it is skipped.
    if (!(was[k] > 0.0)) continue;
    // E.g. 3 now against 2 in the reference gives 1.5, within bounds; 5 against 2 gives 2.5 and
    // fails.
    const Float ratio = now[k] / was[k];
    if (ratio >= 0.5 && ratio <= 2.0) continue;
    char text[80];
    std::snprintf(text, sizeof text, "%.3g times the default's size on %c", ratio, "xyz"[k]);
    return text;
  }
  return "";
}
}  // namespace

ReferenceMesh TakeReference(const PolygonObject* op, MeshKind kind) {
  ReferenceMesh ref;
  ref.kind = kind;
  ref.pointCount = op->GetPointCount();
  ref.polygonCount = op->GetPolygonCount();
  for (Int32 i = 0; i < ref.polygonCount; ++i) ref.normals.push_back(normalOf(op, op->GetPolygonR()[i]));
  ref.bends = EdgeBends(op);
  ref.crossings = CrossingFacePairs(op);
  ref.boxSize = boxSizeOf(op);
  return ref;
}

std::string Unsoundness(const PolygonObject* op, const ReferenceMesh& ref, Bool countsMayChange, Float creaseGrowth) {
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
    // A polygon with a repeated index counts only as that, not again for coinciding positions.
    samePosition += positionRepeat && !indexRepeat;
    // Normals are paired by polygon index, which means nothing once the counts differ.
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
  if (sameCounts) {
    // Bends are compared edge by edge only when the counts match; creaseGrowth is the number of
    // degrees an edge may bend beyond its baseline.
    const BendGrowth grown = GrowthOver(EdgeBends(op), ref.bends, creaseGrowth);
    if (grown.over > 0) {
      char text[96];
      std::snprintf(text, sizeof text, "%d edges creased (up to %.0f degrees more than the baseline)", grown.over,
                    grown.largest);
      out += (out.empty() ? "" : ", ") + std::string(text);
    }
  }
  // add ignores counts of zero or less, so only an increase is reported and fewer crossings than
  // the baseline pass.
  add(CrossingFacePairs(op) - ref.crossings, "more pairs of crossing faces");
  add(sameIndex, "repeated corners");
  add(samePosition, "coinciding corners");
  add(flat, "faces without area");
  add(flipped, "faces turned");
  if (out.empty() && largest > 1e6) out = "coordinates up to " + std::to_string(largest);
  if (ref.kind == MeshKind::HeadHalf) {
    for (const std::string& fault : {sizeFault(boxSizeOf(op), ref.boxSize), BeyondMiddlePlane(op)})
      if (!fault.empty()) out += (out.empty() ? "" : ", ") + fault;
  }
  return out;
}

std::string BeyondMiddlePlane(const PolygonObject* op) {
  Int32 beyond = 0;
  Float least = 0.0;
  for (Int32 i = 0; i < op->GetPointCount(); ++i) {
    const Float x = op->GetPointR()[i].x;
    if (!(x < 0.0)) continue;
    ++beyond;
    // least starts at 0 and only points with x < 0 reach this line, so it ends as the most
    // negative x.
    least = std::min(least, x);
  }
  if (beyond == 0) return "";
  char text[96];
  std::snprintf(text, sizeof text, "%d points beyond the middle plane (x down to %.6g)", beyond, least);
  return text;
}
