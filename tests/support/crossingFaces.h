#pragma once
// Faces of a mesh that pass through each other, counted as a user's viewer shows them: the faces an
// OBJ file of the mesh holds (an n-gon is one face, hidden polygons are left out), each cut into a
// fan of triangles from its first corner.
#include <vector>

#include "host/pointobject.h"

// The corners of every face the mesh shows, in the order an OBJ file of it holds them.
std::vector<std::vector<Int32>> ShownFaces(const PolygonObject* op);

// Pairs of shown faces without a corner in common of which one has an edge (a side or a fan
// diagonal) that passes through the inside of a triangle of the other. Exact: a point on a face's
// plane or on its border touches it and is no crossing.
Int32 CrossingFacePairs(const PolygonObject* op);
