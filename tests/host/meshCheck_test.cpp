// The mesh checker's rules that the randomized builds lean on: two corners of one face at the same
// position, and meshes whose shells meet along an edge by design.
#include "support/meshCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "support/meshFixture.h"

namespace {
// A unit square's corners and a point above its first edge.
std::vector<Vector> squarePoints() {
  return {Vector(0, 0, 0), Vector(1, 0, 0), Vector(1, 1, 0), Vector(0, 1, 0), Vector(0.5, 0, 1)};
}
}  // namespace

TEST(MeshCheck, CornerPositions) {
  struct Row {
    const char* what;
    std::vector<Vector> points;
    std::vector<CPolygon> polygons;
    const char* expected;  // "" or the start of the violation
  } rows[] = {
      {"a sound quad and triangle", squarePoints(), {CPolygon(0, 1, 2, 3), CPolygon(1, 0, 4)}, ""},
      {"a quad folded onto a point", {Vector(0, 0, 0), Vector(1, 0, 0), Vector(1, 0, 0), Vector(0, 1, 0)},
       {CPolygon(0, 1, 2, 3)}, "polygon 0 (0, 1, 2, 3): corners 1 and 2 are at the same position"},
      {"a triangle's first and last corner at one point", {Vector(0, 0, 0), Vector(1, 0, 0), Vector(0, 0, 0)},
       {CPolygon(0, 1, 2)}, "polygon 0 (0, 1, 2, 2): corners 0 and 2 are at the same position"},
  };
  for (const Row& r : rows) {
    const PolygonObjectPtr op = MakeMesh(r.points, r.polygons);
    EXPECT_EQ(CheckCornerPositions(op.get()), r.expected) << r.what;
  }
  EXPECT_EQ(CheckCornerPositions(nullptr), "no object");
}

TEST(MeshCheck, ThreeFacesOnOneEdgePassOnlyWhenSharedEdgesAreAllowed) {
  // Two triangles on edge 0-1 in the same direction: a second shell standing on the first.
  const PolygonObjectPtr op = MakeMesh(squarePoints(), {CPolygon(0, 1, 2, 3), CPolygon(0, 1, 4)});
  EXPECT_NE(CheckMesh(op.get()), "");
  EXPECT_EQ(CheckMesh(op.get(), SharedEdges::Any), "");
  // The other rules still hold.
  const PolygonObjectPtr repeated = MakeMesh(squarePoints(), {CPolygon(0, 1, 1, 3)});
  EXPECT_NE(CheckMesh(repeated.get(), SharedEdges::Any), "");
}
