#pragma once
// The mesh sanity checker: run it after every edit in a test.
#include <string>

class PolygonObject;

// "" when the mesh is sound, else a description of the first violation: a corner index outside the
// point array, a repeated corner in a polygon (a triangle's c == d aside), an n-gon outline that
// cannot be read (an entry naming a missing polygon or side, an inner-edge entry, sides that do not
// chain end to start, a loop that does not close, fewer than 3 sides), a directed edge used twice
// (an undirected edge is shared by at most two polygons, in opposite directions), or a coordinate
// that is not finite.
std::string CheckMesh(const PolygonObject* op);
