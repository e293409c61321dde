/*
 * Computes the world-space axis-aligned box that holds a mesh's points and reports it as a line of
 * text or as a JSON member. Both reporters check empty first, because min and max hold no point's
 * values until a point is seen.
 */
#include "meshBounds.h"

#include <algorithm>

#include "numberText.h"

namespace {
void writeVector(JsonWriter& w, const Vector& v) {
  w.BeginArray();
  w.Number(v.x);
  w.Number(v.y);
  w.Number(v.z);
  w.EndArray();
}
}  // namespace

MeshBounds BoundsOf(const PolygonObject& mesh, const Matrix& world) {
  MeshBounds bounds;
  const Vector* points = mesh.GetPointR();
  for (Int32 i = 0; i < mesh.GetPointCount(); ++i) {
    const Vector p = world * points[i];
    // The first point seeds both corners, so no extreme starting values are needed; a mesh with no
    // points stays empty.
    if (bounds.empty) {
      bounds = {false, p, p};
      continue;
    }
    bounds.min = Vector(std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z));
    bounds.max = Vector(std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z));
  }
  return bounds;
}

std::string MeshBoundsText(const MeshBounds& bounds) {
  return bounds.empty ? "no points" : "box " + VectorText(bounds.min) + " to " + VectorText(bounds.max);
}

void WriteMeshBounds(JsonWriter& w, const MeshBounds& bounds) {
  w.Key("box");
  if (bounds.empty) {
    w.Null();
    return;
  }
  w.BeginObject();
  w.Key("min");
  writeVector(w, bounds.min);
  w.Key("max");
  writeVector(w, bounds.max);
  w.EndObject();
}
