#pragma once
// Whether a built mesh is sound against the build of the defaults: every coordinate finite, no
// polygon with two corners at one index or one position, the same point and polygon counts, and
// every polygon's normal on the same side as its default normal (none turned inside out).
#include <string>
#include <vector>

#include "host/pointobject.h"

struct ReferenceMesh {
  Int32 pointCount = 0;
  Int32 polygonCount = 0;
  std::vector<Vector> normals;  // unnormalized; zero for a polygon without area in the default
  Int32 folds = 0;              // edges where the default itself folds back (see Unsoundness)
};

ReferenceMesh TakeReference(const PolygonObject* op);

// "" when op is sound, else the kinds of fault found and how often. Without the same counts as the
// reference the mesh is unsound unless countsMayChange (a count parameter, or any parameter of an
// object whose grids follow its sizes); the normals cannot be compared then, and instead no more
// neighbouring faces may fold back over each other than in the default.
std::string Unsoundness(const PolygonObject* op, const ReferenceMesh& ref, Bool countsMayChange);

// "" when no point lies beyond the middle plane, else how many lie at x < 0 and how far: the head is
// built as its half at x >= 0 (its middle-plane points at exactly 0) and mirrored, so a point at
// x < 0 makes the two halves pass through each other.
std::string BeyondMiddlePlane(const PolygonObject* op);
