// The judge the limits are chosen by: the exact side of a plane, faces that pass through each other
// (and those that only touch), creases grown against the same edge, and the head's size and middle
// plane against its default.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/degrees.h"
#include "host/host.h"
#include "support/crossingFaces.h"
#include "support/exactOrientation.h"
#include "support/meshFixture.h"
#include "support/meshSoundness.h"

namespace {
__extension__ typedef __int128 Wide;

// The sign of the determinant of (b - a, c - a, d - a) for integer coordinates, in 128-bit integers.
Int32 integerOrientation(const std::int64_t (&a)[3], const std::int64_t (&b)[3], const std::int64_t (&c)[3],
                         const std::int64_t (&d)[3]) {
  Wide u[3], v[3], w[3];
  for (int k = 0; k < 3; ++k) {
    u[k] = b[k] - a[k];
    v[k] = c[k] - a[k];
    w[k] = d[k] - a[k];
  }
  const Wide det = u[0] * (v[1] * w[2] - v[2] * w[1]) + u[1] * (v[2] * w[0] - v[0] * w[2]) +
                       u[2] * (v[0] * w[1] - v[1] * w[0]);
  return det > 0 ? 1 : det < 0 ? -1 : 0;
}

Vector scaled(const std::int64_t (&p)[3]) {
  // 40-bit integers over 2^20: every coordinate and every difference is a double exactly.
  return Vector(static_cast<Float>(p[0]) * 0x1p-20, static_cast<Float>(p[1]) * 0x1p-20,
                static_cast<Float>(p[2]) * 0x1p-20);
}
}  // namespace

// Points on or a unit of the last place beside the plane of three others, where a rounded
// determinant often has the wrong sign: the sign agrees with exact integer arithmetic.
TEST(MeshJudge, OrientationIsExactNearAPlane) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> coordinate(-(std::int64_t{1} << 38), std::int64_t{1} << 38);
  std::uniform_int_distribution<std::int64_t> step(-3, 3);
  int onPlane = 0;
  for (int run = 0; run < 20000; ++run) {
    std::int64_t a[3], b[3], c[3], d[3];
    for (int k = 0; k < 3; ++k) {
      a[k] = coordinate(random);
      b[k] = coordinate(random) / 8;
      c[k] = coordinate(random) / 8;
    }
    // d = a + s (b - a) + t (c - a), nudged by a unit or not.
    const std::int64_t s = step(random), t = step(random);
    for (int k = 0; k < 3; ++k) d[k] = a[k] + s * (b[k] - a[k]) + t * (c[k] - a[k]) + step(random) / 3;
    const Int32 expected = integerOrientation(a, b, c, d);
    onPlane += expected == 0;
    ASSERT_EQ(Orientation(scaled(a), scaled(b), scaled(c), scaled(d)), expected) << "run " << run;
  }
  EXPECT_GT(onPlane, 1000);
}

TEST(MeshJudge, CrossingFacePairs) {
  // A unit square in z = 0 and a second face above or through it.
  const std::vector<Vector> square = {Vector(0, 0, 0), Vector(1, 0, 0), Vector(1, 1, 0), Vector(0, 1, 0)};
  const auto with = [&](std::vector<Vector> more) {
    std::vector<Vector> points = square;
    points.insert(points.end(), more.begin(), more.end());
    return points;
  };
  struct Row {
    const char* what;
    std::vector<Vector> points;
    std::vector<CPolygon> polygons;
    Int32 expected;
  } rows[] = {
      {"a triangle standing through the square", with({Vector(0.5, 0.5, -1), Vector(0.6, 0.5, 1), Vector(0.4, 0.6, 1)}),
       {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)}, 1},
      {"a triangle above it", with({Vector(0.5, 0.5, 0.1), Vector(0.6, 0.5, 1), Vector(0.4, 0.6, 1)}),
       {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)}, 0},
      {"a triangle whose tip touches the square", with({Vector(0.5, 0.5, 0), Vector(0.6, 0.5, 1), Vector(0.4, 0.6, 1)}),
       {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)}, 0},
      {"a triangle lying on the square", with({Vector(0.2, 0.2, 0), Vector(0.8, 0.2, 0), Vector(0.5, 0.8, 0)}),
       {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)}, 0},
      {"a triangle through it along the square's diagonal",
       with({Vector(0.5, 0.5, -1), Vector(0.5, 0.5, 1), Vector(0.7, 0.7, 1)}), {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)},
       0},
      {"a triangle through it from a shared corner", with({Vector(0.5, 0.5, -1), Vector(0.6, 0.5, 1)}),
       {CPolygon(0, 1, 2, 3), CPolygon(0, 4, 5)}, 0},
      {"a triangle through it with an edge, not a corner, inside",
       with({Vector(0.5, 0.2, -1), Vector(0.5, 0.2, 1), Vector(3, 0.2, 0)}), {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6)},
       1},
  };
  for (const Row& r : rows) {
    const PolygonObjectPtr op = MakeMesh(r.points, r.polygons);
    EXPECT_EQ(CrossingFacePairs(op.get()), r.expected) << r.what;
  }
}

// The diagonal of a triangle fan is an edge too, and an n-gon is one face: its members do not cross
// each other.
TEST(MeshJudge, NgonsAreOneShownFace) {
  const PolygonObjectPtr op = MakeMesh({Vector(0, 0, 0), Vector(1, 0, 0), Vector(2, 1, 0), Vector(1, 2, 0),
                                        Vector(0, 1, 0)},
                                       {CPolygon(0, 1, 2, 3), CPolygon(0, 3, 4)});
  EXPECT_EQ(ShownFaces(op.get()).size(), 2u);
  // Entries: polygon, side; later entries of a member carry the not-first bit.
  const auto entry = [](UInt32 polygon, UInt32 side, bool first) {
    return (polygon << Pgon::kPolygonShift) | side | (first ? 0u : Pgon::kNotFirstBit);
  };
  Pgon outline;
  outline.edges = {entry(0, 0, true), entry(0, 1, false), entry(0, 2, false), entry(1, 1, true), entry(1, 2, false)};
  op->GetNgonBase()->Records().push_back(outline);
  const std::vector<std::vector<Int32>> faces = ShownFaces(op.get());
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0], (std::vector<Int32>{0, 1, 2, 3, 4}));
}

namespace {
// Two unit squares on the edge from (1, 0, 0) to (1, 1, 0): the first in z = 0, the second turned
// up about that edge by degrees.
std::vector<Vector> hinge(Float degrees) {
  const Float r = DegreesToRadians(degrees);
  const Vector out(1.0 + std::cos(r), 0.0, std::sin(r));
  return {Vector(0, 0, 0), Vector(1, 0, 0), Vector(1, 1, 0), Vector(0, 1, 0), out, out + Vector(0, 1, 0)};
}
}  // namespace

// An edge is judged by how much more it bends than the same edge of the baseline: a crease that was
// not there, however far below a fold, and not one the baseline has that deepens a little.
TEST(MeshJudge, CreasesAgainstTheSameEdgeOfTheBaseline) {
  const std::vector<CPolygon> polygons = {CPolygon(0, 1, 2, 3), CPolygon(1, 4, 5, 2)};
  struct Row {
    const char* what;
    Float baseline, now;  // degrees the hinge is turned
    Bool sound;
  } rows[] = {
      {"flat, bent a little", 0, 30, true},
      {"flat, creased", 0, 60, false},
      {"already creased, a little deeper", 100, 130, true},
      {"already creased, folded back", 100, 170, false},
      {"creased, flattened", 60, 0, true},
  };
  for (const Row& r : rows) {
    // Judged as an eyeball: the hinge's box may flatten, which is no crease.
    const ReferenceMesh ref = TakeReference(MakeMesh(hinge(r.baseline), polygons).get(), MeshKind::Eyeball);
    const PolygonObjectPtr now = MakeMesh(hinge(r.now), polygons);
    const std::string why = Unsoundness(now.get(), ref, false);
    EXPECT_EQ(why.empty(), r.sound) << r.what << ": " << why;
    const BendGrowth grown = GrowthOver(EdgeBends(now.get()), ref.bends, kCreaseGrowth);
    EXPECT_NEAR(grown.largest, std::fmax(0.0, r.now - r.baseline), 1e-9) << r.what;
    if (!r.sound) {
      EXPECT_EQ(std::pair(grown.a, grown.b), std::pair(1, 2)) << r.what;
    }
  }
}

TEST(MeshJudge, SizeAndMiddlePlaneAgainstTheDefault) {
  // Two squares on one edge, flat.
  const std::vector<Vector> flat = hinge(0);
  const std::vector<CPolygon> polygons = {CPolygon(0, 1, 2, 3), CPolygon(1, 4, 5, 2)};
  const PolygonObjectPtr def = MakeMesh(flat, polygons);
  const ReferenceMesh ref = TakeReference(def.get(), MeshKind::HeadHalf);
  EXPECT_EQ(Unsoundness(def.get(), ref, false), "");
  struct Row {
    const char* what;
    Vector move;  // of points 4 and 5
    const char* expected;
  } rows[] = {
      {"a little longer", Vector(1.5, 0, 0), ""},
      {"more than twice as wide", Vector(3.1, 0, 0), "2.55 times the default's size on x"},
      {"beyond the middle plane", Vector(-2.5, 0, 0), "beyond the middle plane"},
  };
  for (const Row& r : rows) {
    std::vector<Vector> points = flat;
    points[4] = points[4] + r.move;
    points[5] = points[5] + r.move;
    const std::string why = Unsoundness(MakeMesh(points, polygons).get(), ref, false);
    if (*r.expected == '\0')
      EXPECT_EQ(why, "") << r.what;
    else
      EXPECT_NE(why.find(r.expected), std::string::npos) << r.what << ": " << why;
  }
  // The eyeball's size is a scale of it, not a fault.
  const ReferenceMesh eye = TakeReference(def.get(), MeshKind::Eyeball);
  std::vector<Vector> wide = flat;
  for (Vector& p : wide) p = p * 3.0;
  EXPECT_EQ(Unsoundness(MakeMesh(wide, polygons).get(), eye, false), "");
}
