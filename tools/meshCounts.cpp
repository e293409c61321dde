/*
 * Reads a mesh's counts into MeshCounts once and turns them into a summary line or JSON members;
 * the text and JSON writers only read the struct.
 */
#include "meshCounts.h"

MeshCounts CountsOf(const PolygonObject& mesh) {
  return {mesh.GetPointCount(), mesh.GetPolygonCount(), mesh.GetNgonCount(), mesh.GetPointH()->GetCount(),
          mesh.GetPolygonH()->GetCount()};
}

std::string MeshCountsText(const MeshCounts& counts) {
  std::string text = std::to_string(counts.points) + " points";
  // Notes appear only for positive counts: 8 points with 2 hidden gives "8 points (2 hidden)",
  // while 0 hidden adds nothing.
  if (counts.hiddenPoints > 0) text += " (" + std::to_string(counts.hiddenPoints) + " hidden)";
  text += ", " + std::to_string(counts.polygons) + " polygons";
  if (counts.hiddenPolygons > 0) text += " (" + std::to_string(counts.hiddenPolygons) + " hidden, left out of the OBJ)";
  return text + ", " + std::to_string(counts.ngons) + " n-gons";
}

void WriteMeshCounts(JsonWriter& w, const MeshCounts& counts) {
  w.Key("points");
  w.Integer(counts.points);
  w.Key("polygons");
  w.Integer(counts.polygons);
  w.Key("ngons");
  w.Integer(counts.ngons);
  w.Key("hiddenPoints");
  w.Integer(counts.hiddenPoints);
  w.Key("hiddenPolygons");
  w.Integer(counts.hiddenPolygons);
}
