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
// With SharedEdges::Any the directed-edge rule is left out, for a mesh whose shells meet along an
// edge by design (the eyeball's cornea stands on its iris ring).
enum class SharedEdges { Once, Any };
std::string CheckMesh(const PolygonObject* op, SharedEdges sharedEdges = SharedEdges::Once);

// "" when no polygon has two corners at the same position (a triangle's c == d aside), else the
// first such polygon. CheckMesh compares corner indices only; two points that coincide make a face
// without area just the same.
std::string CheckCornerPositions(const PolygonObject* op);
