#pragma once
// How far a number moves the mesh between its two limits.
#include <string>
#include <vector>

#include "host/pointobject.h"
#include "host/vector.h"

// A built mesh as the reach needs it: its points and polygons (none built: no points).
struct ReachMesh {
  std::vector<Vector> points;
  std::vector<CPolygon> polygons;
};

struct MeshReach {
  enum class Kind {
    kSamePoints,    // each point to itself: the largest distance a point moves
    kSurfaces,      // the point counts differ: the farthest a point of either lies from the other's surface
    kNothingBuilt,  // a limit builds nothing: no figure
  };
  Kind kind = Kind::kNothingBuilt;
  Float distance = 0.0;
  size_t atMin = 0;  // the point counts at the two limits
  size_t atMax = 0;
};

// The reach between the meshes built at the minimum and at the maximum.
MeshReach ReachBetween(const ReachMesh& atMin, const ReachMesh& atMax);

// The figure as the sweep prints it after the number's label: "0.488", "0.512 (surface to surface:
// 506 points at MIN, 510 at MAX)" or "none: nothing is built at MIN".
std::string ReachText(const MeshReach& reach);
