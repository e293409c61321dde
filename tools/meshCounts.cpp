#include "meshCounts.h"

MeshCounts CountsOf(const PolygonObject& mesh) {
  return {mesh.GetPointCount(), mesh.GetPolygonCount(), mesh.GetNgonCount()};
}

std::string MeshCountsText(const MeshCounts& counts) {
  return std::to_string(counts.points) + " points, " + std::to_string(counts.polygons) + " polygons, " +
         std::to_string(counts.ngons) + " n-gons";
}

void WriteMeshCounts(JsonWriter& w, const MeshCounts& counts) {
  w.Key("points");
  w.Integer(counts.points);
  w.Key("polygons");
  w.Integer(counts.polygons);
  w.Key("ngons");
  w.Integer(counts.ngons);
}
