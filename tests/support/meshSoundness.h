#pragma once
// Whether a built mesh is sound against a baseline build: every coordinate finite, no polygon with
// two corners at one index or one position, the same point and polygon counts, every polygon's normal
// on the same side as its baseline normal (none turned inside out), no edge that bends more than
// kCreaseGrowth degrees beyond the same edge of the baseline (a crease, groove, notch, step or spike
// that was not there), no more pairs of faces passing through each other than the baseline has; for
// the head's half besides, no point beyond the middle plane and a bounding box within half and twice
// the baseline's on every axis. The baseline is the build of the defaults with the same whole-number
// values, which choose the columns the mesh uses. The sweep that chooses the limits, the test of the
// limits and the randomized test all judge by it.
#include <string>
#include <vector>

#include "edgeBends.h"
#include "host/pointobject.h"

// An edge may bend this many degrees more than in the baseline: less than a crease a user sees as one
// on a rendered head, more than a smooth change of shape moves any edge by.
inline constexpr Float kCreaseGrowth = 45.0;

// What is judged beside the faces: the head is built as its half at x >= 0 and mirrored, and its
// size is the user's to see; the eyeball's sizes are scales of it.
enum class MeshKind { HeadHalf, Eyeball };

struct ReferenceMesh {
  MeshKind kind = MeshKind::HeadHalf;
  Int32 pointCount = 0;
  Int32 polygonCount = 0;
  std::vector<Vector> normals;  // unnormalized; zero for a polygon without area in the default
  std::vector<EdgeBend> bends;  // how sharply the baseline bends at each edge
  Int32 crossings = 0;          // pairs of the default's faces that pass through each other
  Vector boxSize;               // the default's bounding box
};

ReferenceMesh TakeReference(const PolygonObject* op, MeshKind kind);

// "" when op is sound, else the kinds of fault found and how often. Without the same counts as the
// reference the mesh is unsound unless countsMayChange (a count parameter, or any parameter of an
// object whose grids follow its sizes); the normals cannot be compared then.
// creaseGrowth, when given, holds the edges to a stricter bend than the judge's.
std::string Unsoundness(const PolygonObject* op, const ReferenceMesh& ref, Bool countsMayChange,
                        Float creaseGrowth = kCreaseGrowth);

// "" when no point lies beyond the middle plane, else how many lie at x < 0 and how far: the head is
// built as its half at x >= 0 (its middle-plane points at exactly 0) and mirrored, so a point at
// x < 0 makes the two halves pass through each other.
std::string BeyondMiddlePlane(const PolygonObject* op);
