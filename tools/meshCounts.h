#pragma once
// The size of a generated mesh as the host program shows it: its points, polygons and n-gons.
#include <string>

#include "host/host.h"
#include "json.h"

struct MeshCounts {
  Int32 points = 0;
  Int32 polygons = 0;
  Int32 ngons = 0;
};

MeshCounts CountsOf(const PolygonObject& mesh);

// "P points, Q polygons, N n-gons".
std::string MeshCountsText(const MeshCounts& counts);

// The members "points", "polygons" and "ngons" of the JSON object being written.
void WriteMeshCounts(JsonWriter& w, const MeshCounts& counts);
