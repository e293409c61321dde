#pragma once
// Where a generated mesh lies: the smallest box along the world axes that holds all its points, so
// that a changed parameter shows in the output without a viewer.
#include <string>

#include "host/host.h"
#include "json.h"

struct MeshBounds {
  bool empty = true;  // no points
  Vector min;
  Vector max;
};

// The box of the mesh's points taken into world space by world (the generator's matrix, as the OBJ
// file places them).
MeshBounds BoundsOf(const PolygonObject& mesh, const Matrix& world);

// "box x,y,z to x,y,z" (min to max, numbers in the shortest text that reads back), "no points".
std::string MeshBoundsText(const MeshBounds& bounds);

// The member "box": {"min": [x, y, z], "max": [x, y, z]} of the JSON object being written; null
// for a mesh without points.
void WriteMeshBounds(JsonWriter& w, const MeshBounds& bounds);
