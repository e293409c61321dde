#pragma once
// How sharply the surface bends at each edge, and where it bends more than it does in a reference
// mesh of the same points and faces. A value moved too far shows as a crease, groove, notch, step or
// spike that the reference does not have: an edge whose two faces turn against each other by far more
// than they did. A fixed angle would miss such a crease where it stays below the angle, and flag a
// crease the reference already has when it deepens by a degree or two past it.
#include <vector>

#include "host/pointobject.h"

// An edge between two shown faces, by its corners (smaller first), and the angle in degrees between
// the two faces' normals (each the sum of its fan triangles' cross products).
struct EdgeBend {
  Int32 a;
  Int32 b;
  Float degrees;
};

// Every edge shared by exactly two shown faces that both have area, sorted by corners.
std::vector<EdgeBend> EdgeBends(const PolygonObject* op);

// Where the surface bends more than in the reference.
struct BendGrowth {
  Float largest = 0.0;  // degrees; 0 when no edge bends more
  Int32 a = -1;         // the edge that grew most
  Int32 b = -1;
  Int32 over = 0;  // edges that grew by more than the threshold
};

// The growth of each edge of now over the same edge (same corners) of ref, an edge ref lacks counting
// as flat there. Both lists as EdgeBends gives them.
BendGrowth GrowthOver(const std::vector<EdgeBend>& now, const std::vector<EdgeBend>& ref, Float threshold);
