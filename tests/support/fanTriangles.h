#pragma once
// Faces cut into triangles as an OBJ reader cuts them, and as the host cuts its polygons: a fan from
// the first corner (a b c d as a-b-c and a-c-d). A triangle is a triple of vertex indices turned to
// start at its lowest, so that a triangle compares equal whatever corner it starts at and unequal to
// itself turned the other way.
#include <array>
#include <vector>

#include "host/types.h"

using IndexTriangle = std::array<Int32, 3>;

// The triangles of every face, sorted; with turned, each with its orientation reversed.
std::vector<IndexTriangle> FanTriangles(const std::vector<std::vector<Int32>>& faces, bool turned);
