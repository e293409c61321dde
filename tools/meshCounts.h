#pragma once
// The size of a generated mesh as the host program shows it: its points, polygons and n-gons, and
// how many of the points and polygons are hidden (a hidden polygon is left out of the OBJ).
#include <string>

#include "host/host.h"
#include "json.h"

struct MeshCounts {
  Int32 points = 0;
  Int32 polygons = 0;
  Int32 ngons = 0;
  Int32 hiddenPoints = 0;
  Int32 hiddenPolygons = 0;
};

MeshCounts CountsOf(const PolygonObject& mesh);

// "P points, Q polygons, N n-gons", with "(H hidden)" after the points and "(H hidden, left out of
// the OBJ)" after the polygons where any are.
std::string MeshCountsText(const MeshCounts& counts);

// The members "points", "polygons", "ngons", "hiddenPoints" and "hiddenPolygons" of the JSON object
// being written.
void WriteMeshCounts(JsonWriter& w, const MeshCounts& counts);
