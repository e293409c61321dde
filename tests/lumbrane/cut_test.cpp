/*
 * Checks how cut points are placed on edges of a small polygon object for each cut kind, how a
 * line crosses an edge in the XY plane, how slopes are taken, how an edge end slides onto a line
 * or moves to a cut point, and the HalfChord and MapRange helpers. The table-driven tests seed
 * every output with kUntouched or kUntouchedPosition before a call. That lets a row show that a
 * failing or do-nothing call left an output unwritten. CutObject owns one PolygonObject and the
 * PolygonObjectEx built on it. Tests that move points write the original coordinates back before
 * each case, so the rows do not depend on one another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "cutSpec.h"
#include "host/memory.h"
#include "host/pointobject.h"
#include "lineCut.h"
#include "objectEx.h"
#include "scalarMaps.h"
#include "support/leakCheckedTest.h"

namespace {

// Tolerance for interpolated coordinates. Cases that land on an edge end use exact equality
// instead, because a snapped point is the end point itself.
constexpr Float kNear = 1e-12;
// Written into outputs before a call, to see whether the call touched them.
const Vector kUntouched(-7.0, -7.0, -7.0);
// Compared against the position output: a row that expects this value asserts that the call did
// not write the position at all.
constexpr Int32 kUntouchedPosition = 99;

// Compares each component within kNear, so results such as 1.0 / 3 or 13.0 / 3 pass despite
// rounding in the interpolation.
void ExpectPoint(const Vector& got, const Vector& want) {
  EXPECT_NEAR(got.x, want.x, kNear);
  EXPECT_NEAR(got.y, want.y, kNear);
  EXPECT_NEAR(got.z, want.z, kNear);
}

// A polygon object holding the given points, wrapped; freed (and checked for leaks) at the end.
class CutObject : public LeakCheckedTest {
 protected:
  // Allocates one point per entry and zero polygons, then copies the coordinates through the
  // writable point array. The wrapper is built in place around the finished object, and P reads
  // the points back through the same object.
  void MakeObject(const std::vector<Vector>& points) {
    object = PolygonObject::Alloc(static_cast<Int32>(points.size()), 0);
    ASSERT_NE(object, nullptr);
    for (size_t i = 0; i < points.size(); ++i) object->GetPointW()[i] = points[i];
    ex.emplace(object);
  }
  // The wrapper is reset before the object it was built on is freed, and the base TearDown with
  // its leak check runs last, after both are released.
  void TearDown() override {
    ex.reset();
    BaseObject* base = object;
    BaseObject::Free(base);
    LeakCheckedTest::TearDown();
  }
  // Reads a point back through the read-only array, so a test can check where a call left it.
  Vector P(Int32 i) const { return object->GetPointR()[i]; }

  // Null until MakeObject runs; TearDown frees it.
  PolygonObject* object = nullptr;
  // Optional, so the wrapper can be built after the object exists and destroyed before the object
  // is freed.
  std::optional<PolygonObjectEx> ex;
};

// Edge 0 -> 1 runs (2, 4, 4), length 6. Edge 0 -> 2 runs (3, 4, 0): length 5 in 3-D and in XY,
// 4 in ZY, 3 in XZ. Edge 0 -> 3 runs along z only; edge 0 -> 4 is shorter than 1e-6.
const std::vector<Vector> kEdgePoints = {
    {1, 1, 1}, {3, 5, 5}, {4, 5, 1}, {1, 1, 3}, {1, 1, 1 + 5e-7},
};

// One row for CalcCutPoint. kind and value form the CutSpec, and a and b are the point indices of
// the edge. An empty ref is passed as a null pointer. ok, point, position and existing are the
// expected return value and outputs.
struct CutCase {
  const char* what;
  Int32 kind;
  Float value;
  Int32 a, b;
  std::optional<Vector> ref;
  Bool ok;
  Vector point;  // unused when the cut fails or computes nothing
  // Expected CUTPOS_* code, or kNone where the call must leave the position as seeded.
  Int32 position;
  // Expected value of the existing output. No row expects the seed of 1234, so the call writes
  // this output in every row, failing ones included. It is -1 where no existing point is named,
  // and the named index (5 or -2) when that index is out of range.
  Int32 existing;
};

// Spelled out in the ok column so that failing rows stand out in the table.
constexpr Bool kFails = false;
constexpr Int32 kNone = kUntouchedPosition;  // position left as it was

// Worked on edge 0 -> 1 (A = (1, 1, 1), B = (3, 5, 5)): an x offset of 0.5 is 0.5 / 2 = 0.25 of
// the edge, giving (1.5, 2, 2). A distance of 3 is 3 / 6 = 0.5, giving (2, 3, 3). On edge 0 -> 2
// an XY distance of 2.5 is 2.5 / 5, giving (2.5, 3, 1), and 1.25 from the end is 0.75 from A,
// giving (3.25, 4, 1). Offsets and absolute values that land on B still report CUTPOS_INSIDE,
// while fractions and distances that land on B report CUTPOS_END.
const CutCase kCutCases[] = {
    // Axis offsets from A: exactly 0 is A itself, even without extent on the axis.
    {"offset x", CUTKIND_OFFSET_X, 0.5, 0, 1, {}, true, {1.5, 2, 2}, CUTPOS_INSIDE, -1},
    {"offset x zero", CUTKIND_OFFSET_X, 0.0, 0, 1, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"offset x full extent is B but inside", CUTKIND_OFFSET_X, 2.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_INSIDE, -1},
    {"offset x past B extrapolates", CUTKIND_OFFSET_X, 3.0, 0, 1, {}, true, {4, 7, 7}, CUTPOS_INSIDE, -1},
    {"offset y", CUTKIND_OFFSET_Y, 1.0, 0, 1, {}, true, {1.5, 2, 2}, CUTPOS_INSIDE, -1},
    {"offset y zero without y extent", CUTKIND_OFFSET_Y, 0.0, 0, 3, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"offset y without y extent", CUTKIND_OFFSET_Y, 0.5, 0, 3, {}, kFails, {}, kNone, -1},
    {"offset z", CUTKIND_OFFSET_Z, -2.0, 0, 1, {}, true, {0, -1, -1}, CUTPOS_INSIDE, -1},
    {"offset tiny but not zero", CUTKIND_OFFSET_Z, 1e-300, 0, 2, {}, kFails, {}, kNone, -1},
    {"offset infinite", CUTKIND_OFFSET_X, INFINITY, 0, 1, {}, kFails, {}, kNone, -1},
    // Axis offsets from B toward A.
    {"offset x from end", CUTKIND_OFFSET_X_FROM_END, 0.5, 0, 1, {}, true, {2.5, 4, 4}, CUTPOS_INSIDE, -1},
    {"offset x from end zero", CUTKIND_OFFSET_X_FROM_END, 0.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_END, -1},
    {"offset x from end without x extent", CUTKIND_OFFSET_X_FROM_END, 0.5, 0, 3, {}, kFails, {}, kNone, -1},
    {"offset y from end", CUTKIND_OFFSET_Y_FROM_END, 1.0, 0, 1, {}, true, {2.5, 4, 4}, CUTPOS_INSIDE, -1},
    {"offset z from end", CUTKIND_OFFSET_Z_FROM_END, 1.0, 0, 1, {}, true, {2.5, 4, 4}, CUTPOS_INSIDE, -1},
    {"offset z from end zero", CUTKIND_OFFSET_Z_FROM_END, 0.0, 0, 2, {}, true, {4, 5, 1}, CUTPOS_END, -1},
    // Absolute coordinates.
    {"absolute x", CUTKIND_ABSOLUTE_X, 1.5, 0, 1, {}, true, {1.5, 2, 2}, CUTPOS_INSIDE, -1},
    {"absolute x at A", CUTKIND_ABSOLUTE_X, 1.0, 0, 3, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"absolute x off A without x extent", CUTKIND_ABSOLUTE_X, 2.0, 0, 3, {}, kFails, {}, kNone, -1},
    {"absolute x at B is inside", CUTKIND_ABSOLUTE_X, 3.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_INSIDE, -1},
    {"absolute y", CUTKIND_ABSOLUTE_Y, 3.0, 0, 1, {}, true, {2, 3, 3}, CUTPOS_INSIDE, -1},
    {"absolute z", CUTKIND_ABSOLUTE_Z, 3.0, 0, 1, {}, true, {2, 3, 3}, CUTPOS_INSIDE, -1},
    // Fractions snap within 1e-8 of an end and are not limited to the edge.
    {"fraction", CUTKIND_FRACTION, 0.25, 0, 1, {}, true, {1.5, 2, 2}, CUTPOS_INSIDE, -1},
    {"fraction near 1", CUTKIND_FRACTION, 0.999999995, 0, 1, {}, true, {3, 5, 5}, CUTPOS_END, -1},
    {"fraction near 0", CUTKIND_FRACTION, -5e-9, 0, 1, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"fraction just outside the snap",
     CUTKIND_FRACTION,
     2e-8,
     0,
     1,
     {},
     true,
     {1 + 4e-8, 1 + 8e-8, 1 + 8e-8},
     CUTPOS_INSIDE,
     -1},
    {"fraction past B", CUTKIND_FRACTION, 1.5, 0, 1, {}, true, {4, 7, 7}, CUTPOS_INSIDE, -1},
    {"fraction before A", CUTKIND_FRACTION, -0.25, 0, 1, {}, true, {0.5, 0, 0}, CUTPOS_INSIDE, -1},
    {"fraction overflowing", CUTKIND_FRACTION, 1e308, 0, 1, {}, kFails, {}, kNone, -1},
    {"fraction not a number", CUTKIND_FRACTION, NAN, 0, 1, {}, kFails, {}, kNone, -1},
    // Distances in 3-D: value / length as a fraction; from the end with START and END exchanged.
    {"distance", CUTKIND_DISTANCE, 3.0, 0, 1, {}, true, {2, 3, 3}, CUTPOS_INSIDE, -1},
    {"distance full length", CUTKIND_DISTANCE, 6.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_END, -1},
    {"distance on a too short edge", CUTKIND_DISTANCE, 1.0, 0, 4, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"distance from end", CUTKIND_DISTANCE_FROM_END, 1.5, 0, 1, {}, true, {2.5, 4, 4}, CUTPOS_INSIDE, -1},
    {"distance from end zero", CUTKIND_DISTANCE_FROM_END, 0.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_END, -1},
    {"distance from end full length", CUTKIND_DISTANCE_FROM_END, 6.0, 0, 1, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"distance from end on a too short edge",
     CUTKIND_DISTANCE_FROM_END,
     1.0,
     0,
     4,
     {},
     true,
     {1, 1, 1 + 5e-7},
     CUTPOS_END,
     -1},
    // Distances measured in a plane, interpolated in 3-D.
    {"distance xy", CUTKIND_DISTANCE_XY, 2.5, 0, 2, {}, true, {2.5, 3, 1}, CUTPOS_INSIDE, -1},
    {"distance zy", CUTKIND_DISTANCE_ZY, 2.0, 0, 2, {}, true, {2.5, 3, 1}, CUTPOS_INSIDE, -1},
    {"distance xz", CUTKIND_DISTANCE_XZ, 1.5, 0, 2, {}, true, {2.5, 3, 1}, CUTPOS_INSIDE, -1},
    {"distance xy without xy length", CUTKIND_DISTANCE_XY, 7.0, 0, 3, {}, true, {1, 1, 1}, CUTPOS_START, -1},
    {"distance xy from end", CUTKIND_DISTANCE_XY_FROM_END, 1.25, 0, 2, {}, true, {3.25, 4, 1}, CUTPOS_INSIDE, -1},
    {"distance zy from end", CUTKIND_DISTANCE_ZY_FROM_END, 1.0, 0, 2, {}, true, {3.25, 4, 1}, CUTPOS_INSIDE, -1},
    {"distance xz from end", CUTKIND_DISTANCE_XZ_FROM_END, 0.75, 0, 2, {}, true, {3.25, 4, 1}, CUTPOS_INSIDE, -1},
    {"distance xy from end full length",
     CUTKIND_DISTANCE_XY_FROM_END,
     5.0,
     0,
     2,
     {},
     true,
     {1, 1, 1},
     CUTPOS_START,
     -1},
    {"distance xy from end without xy length",
     CUTKIND_DISTANCE_XY_FROM_END,
     7.0,
     0,
     3,
     {},
     true,
     {1, 1, 3},
     CUTPOS_END,
     -1},
    // Lines through the reference point with the value as slope.
    {"line xy, steep edge", CUTKIND_LINE_SLOPE_XY, 0.0, 0, 1, Vector(0, 3, 0), true, {2, 3, 3}, CUTPOS_INSIDE, -1},
    {"line zy, vertical", CUTKIND_LINE_SLOPE_ZY, 10000.0, 0, 1, Vector(9, 9, 4), true, {2.5, 4, 4}, CUTPOS_INSIDE, -1},
    {"line xz, crossing before A",
     CUTKIND_LINE_SLOPE_XZ,
     -1.0,
     0,
     1,
     Vector(0, 0, 0),
     true,
     {1.0 / 3, -1.0 / 3, -1.0 / 3},
     CUTPOS_INSIDE,
     -1},
    {"line without reference", CUTKIND_LINE_SLOPE_XY, 0.0, 0, 1, {}, kFails, {}, kNone, -1},
    // Lines through the reference point and a point given by index.
    {"line to point xy",
     CUTKIND_LINE_TO_POINT_XY,
     2.0,
     0,
     1,
     Vector(0, 3, 0),
     true,
     {8.0 / 3, 13.0 / 3, 13.0 / 3},
     CUTPOS_INSIDE,
     -1},
    {"line to point xy, index truncated",
     CUTKIND_LINE_TO_POINT_XY,
     2.9,
     0,
     1,
     Vector(0, 3, 0),
     true,
     {8.0 / 3, 13.0 / 3, 13.0 / 3},
     CUTPOS_INSIDE,
     -1},
    {"line to point zy, through B",
     CUTKIND_LINE_TO_POINT_ZY,
     1.0,
     0,
     1,
     Vector(0, 5, 9),
     true,
     {3, 5, 5},
     CUTPOS_END,
     -1},
    {"line to point xz, sentinel slope through A",
     CUTKIND_LINE_TO_POINT_XZ,
     0.0,
     0,
     1,
     Vector(1, 0, 1),
     true,
     {1, 1, 1},
     CUTPOS_START,
     -1},
    {"line to point, index = count", CUTKIND_LINE_TO_POINT_XY, 5.0, 0, 1, Vector(0, 3, 0), kFails, {}, kNone, -1},
    {"line to point, negative index", CUTKIND_LINE_TO_POINT_ZY, -1.0, 0, 1, Vector(0, 3, 0), kFails, {}, kNone, -1},
    {"line to point, index beyond Int32", CUTKIND_LINE_TO_POINT_XZ, 3e9, 0, 1, Vector(0, 3, 0), kFails, {}, kNone, -1},
    {"line to point without reference", CUTKIND_LINE_TO_POINT_XY, 2.0, 0, 1, {}, kFails, {}, kNone, -1},
    // Existing and copied points.
    {"existing A", CUTKIND_EXISTING_POINT, 0.0, 0, 1, {}, true, {1, 1, 1}, CUTPOS_START, 0},
    {"existing B", CUTKIND_EXISTING_POINT, 1.0, 0, 1, {}, true, {3, 5, 5}, CUTPOS_END, 1},
    {"existing other", CUTKIND_EXISTING_POINT, 2.0, 0, 1, {}, true, {4, 5, 1}, CUTPOS_INSIDE, 2},
    {"existing B of a reversed edge", CUTKIND_EXISTING_POINT, 0.0, 1, 0, {}, true, {1, 1, 1}, CUTPOS_END, 0},
    {"existing index = count", CUTKIND_EXISTING_POINT, 5.0, 0, 1, {}, kFails, {}, kNone, 5},
    {"existing negative index", CUTKIND_EXISTING_POINT, -2.0, 0, 1, {}, kFails, {}, kNone, -2},
    {"existing index beyond Int32", CUTKIND_EXISTING_POINT, 1e10, 0, 1, {}, kFails, {}, kNone, -1},
    {"copy A is a new point", CUTKIND_COPY_POINT, 0.0, 0, 1, {}, true, {1, 1, 1}, CUTPOS_INSIDE, -1},
    {"copy other", CUTKIND_COPY_POINT, 3.0, 0, 1, {}, true, {1, 1, 3}, CUTPOS_INSIDE, -1},
    {"copy index = count", CUTKIND_COPY_POINT, 5.0, 0, 1, {}, kFails, {}, kNone, -1},
    // Kinds that compute nothing succeed and write nothing.
    {"skip", CUTKIND_SKIP, 0.5, 0, 1, {}, true, kUntouched, kNone, -1},
    {"kind 27", 27, 0.5, 0, 1, {}, true, kUntouched, kNone, -1},
    {"kind -1", -1, 0.5, 0, 1, {}, true, kUntouched, kNone, -1},
};

// Runs every row of kCutCases against one shared object, then checks that the rows left the points
// alone and that each kind has at least one row.
TEST_F(CutObject, CalcCutPointPlacesEveryKind) {
  MakeObject(kEdgePoints);
  for (const CutCase& c : kCutCases) {
    SCOPED_TRACE(c.what);
    // The seeds are values no successful row expects, so each comparison below also shows whether
    // the call wrote the output or left it alone.
    Vector out = kUntouched;
    Int32 position = kUntouchedPosition;
    Int32 existing = 1234;
    // A row without a reference passes null, and the table expects the line kinds to fail then.
    // With ref (0, 3, 0) and slope 0, the XY line y = 3 meets edge 0 -> 1 where 1 + 4t = 3, so t =
    // 0.5, at (2, 3, 3).
    const Vector* ref = c.ref ? &*c.ref : nullptr;
    // The index kinds read the value as a point index, and 2.9 names the same point as 2. Point 2
    // (4, 5, 1) has XY slope 0.5 from (0, 3, 0), so the line y = 3 + 0.5x meets the edge where 1 +
    // 4t = 3.5 + t. That gives t = 5/6 and the point (8/3, 13/3, 13/3). Indices equal to the count
    // of 5, negative, or beyond Int32 fail.
    EXPECT_EQ(ex->CalcCutPoint(ref, c.a, c.b, CutSpec{c.value, c.kind}, out, &position, &existing), c.ok);
    EXPECT_EQ(existing, c.existing);
    EXPECT_EQ(position, c.position);
    // Failing rows and rows whose kind computes nothing must leave out as kUntouched; their point
    // column is not read.
    ExpectPoint(out, c.ok ? c.point : kUntouched);
    // Snapped ends are the end points themselves, not near them.
    if (c.ok && c.position == CUTPOS_START) {
      EXPECT_EQ(out, P(c.a));
    }
    // Exact equality catches a fraction such as 0.999999995, which must give B itself rather than
    // a point within 1e-8 of it.
    if (c.ok && c.position == CUTPOS_END) {
      EXPECT_EQ(out, P(c.b));
    }
  }
  // CalcCutPoint only computes a place: even the copy kind leaves all five points of the object as
  // they were.
  for (Int32 i = 0; i < 5; ++i) EXPECT_EQ(P(i), kEdgePoints[i]);
  // Guards the table: a kind below kCutKindCount with no row fails here.
  for (Int32 kind = 0; kind < kCutKindCount; ++kind) {
    Bool listed = false;
    for (const CutCase& c : kCutCases) listed = listed || c.kind == kind;
    EXPECT_TRUE(listed) << "kind " << kind << " has no case";
  }
}

// On an edge that lies in a plane, the length measured in that plane is the edge's length, so the
// plane's distance kinds place exactly the point of the 3-D distance kinds. The edges have the
// diagonal (0.1, 0.1), whose length a plane-only formula such as hypot rounds differently.
TEST_F(CutObject, PlaneDistanceOnAnEdgeInThatPlaneIsTheDistance) {
  // Points 1, 2 and 3 give edges from the origin lying in the XY, ZY and XZ planes in that order,
  // each with two components of 0.1 and one of zero.
  MakeObject({{0, 0, 0}, {0.1, 0.1, 0}, {0, 0.1, 0.1}, {0.1, 0, 0.1}});
  struct {
    Int32 b;  // the edge is 0 -> b, lying in the plane of the kinds
    Int32 kind, kindFromEnd;
  } const cases[] = {
      {1, CUTKIND_DISTANCE_XY, CUTKIND_DISTANCE_XY_FROM_END},
      {2, CUTKIND_DISTANCE_ZY, CUTKIND_DISTANCE_ZY_FROM_END},
      {3, CUTKIND_DISTANCE_XZ, CUTKIND_DISTANCE_XZ_FROM_END},
  };
  for (const auto& c : cases) {
    // All three distances are shorter than the edge length of about 0.1414, so every cut lies
    // inside the edge.
    for (const Float d : {0.05, 0.03, 0.12}) {
      SCOPED_TRACE(::testing::Message() << "kind " << c.kind << ", distance " << d);
      Vector inPlane, inSpace, inPlaneFromEnd, inSpaceFromEnd;
      ASSERT_TRUE(ex->CalcCutPoint(nullptr, 0, c.b, CutSpec{d, c.kind}, inPlane));
      ASSERT_TRUE(ex->CalcCutPoint(nullptr, 0, c.b, CutSpec{d, CUTKIND_DISTANCE}, inSpace));
      ASSERT_TRUE(ex->CalcCutPoint(nullptr, 0, c.b, CutSpec{d, c.kindFromEnd}, inPlaneFromEnd));
      ASSERT_TRUE(ex->CalcCutPoint(nullptr, 0, c.b, CutSpec{d, CUTKIND_DISTANCE_FROM_END}, inSpaceFromEnd));
      // Compared exactly rather than within kNear, so any rounding difference between the plane
      // length and the 3-D length fails the row.
      EXPECT_EQ(inPlane, inSpace);
      EXPECT_EQ(inPlaneFromEnd, inSpaceFromEnd);
    }
  }
}

// The position and existing outputs are left off. The call still succeeds and places the point,
// here point 2 named by an existing-point cut.
TEST_F(CutObject, CalcCutPointTakesNullOutputs) {
  MakeObject(kEdgePoints);
  Vector out;
  EXPECT_TRUE(ex->CalcCutPoint(nullptr, 0, 1, CutSpec{2.0, CUTKIND_EXISTING_POINT}, out));
  EXPECT_EQ(out, kEdgePoints[2]);
}

// Line cuts in the XY plane (u = x, v = y, w = z); the other planes share the code and are placed
// by the cut kinds and the slides.
struct LineCase {
  const char* what;
  // r is the point the line passes through, and a and b are the edge ends. The crossing is found
  // in u and v, and w follows along the edge, as the upright rows show: v = 8 gives w = 16.
  Vector r, a, b;
  Float slope;
  Bool ok;
  Vector point;
  Int32 position;
};

// The table expects 10000 and -20000 to act as vertical lines in u. 1000 is expected to act as an
// ordinary steep slope.
constexpr Float kVertical = 10000.0;
const Vector kFlatA(0, 0, 0);
const Vector kFlatB(4, 2, 0);  // edge slope 0.5, not steep
const Vector kUprightA(1, 0, 0);
const Vector kUprightB(1, 4, 8);  // perpendicular to x

// Upright edge: u stays 1, so the line through (0, 1) with slope 1 gives v = 2 at u = 1. That is
// halfway from v 0 to 4, and w follows to 4. With r at v = 3 the crossing is v = 4, exactly B.
// Flat edge: the line through (0, 3) with slope -1 meets v = u / 2 where u / 2 = 3 - u, at (2, 1).
// The slope-1000 line through (1, 0) meets it at u = 1000 / 999.5.
const LineCase kLineCases[] = {
    // Edge perpendicular to u.
    {"upright edge, ordinary line", {0, 1, 0}, kUprightA, kUprightB, 1.0, true, {1, 2, 4}, CUTPOS_INSIDE},
    {"upright edge, snap to A", {0, -1 + 5e-7, 0}, kUprightA, kUprightB, 1.0, true, kUprightA, CUTPOS_START},
    {"upright edge, snap to B", {0, 3, 0}, kUprightA, kUprightB, 1.0, true, kUprightB, CUTPOS_END},
    {"upright edge, past B", {0, 7, 0}, kUprightA, kUprightB, 1.0, true, {1, 8, 16}, CUTPOS_INSIDE},
    {"upright edge, vertical line through A, A nearer in w",
     {1, 0, 1},
     kUprightA,
     kUprightB,
     kVertical,
     true,
     kUprightA,
     CUTPOS_START},
    {"upright edge, vertical line through A, B nearer in w",
     {1, 0, 7},
     kUprightA,
     kUprightB,
     kVertical,
     true,
     kUprightB,
     CUTPOS_END},
    {"upright edge, vertical line through A, tie",
     {1, 0, 4},
     kUprightA,
     kUprightB,
     -kVertical,
     true,
     kUprightB,
     CUTPOS_END},
    {"upright edge, vertical line off A", {2, 0, 0}, kUprightA, kUprightB, kVertical, kFails, {}, kNone},
    {"edge degenerate in the plane, line missing it", {0, 0, 0}, {1, 0, 0}, {1, 0, 5}, 1.0, kFails, {}, kNone},
    {"edge almost degenerate in the plane", {0, 0, 0}, {1, 0, 0}, {1, 5e-7, 5}, 1.0, kFails, {}, kNone},
    {"edge degenerate in the plane, line through it",
     {0, -1, 0},
     {1, 0, 0},
     {1, 0, 5},
     1.0,
     true,
     {1, 0, 0},
     CUTPOS_START},
    // Edge not steep.
    {"ordinary line", {0, 3, 0}, kFlatA, kFlatB, -1.0, true, {2, 1, 0}, CUTPOS_INSIDE},
    {"vertical line", {1, 0, 0}, kFlatA, kFlatB, kVertical, true, {1, 0.5, 0}, CUTPOS_INSIDE},
    {"sentinel slope is an ordinary steep line",
     {1, 0, 0},
     kFlatA,
     kFlatB,
     1000.0,
     true,
     {1000.0 / 999.5, 500.0 / 999.5, 0},
     CUTPOS_INSIDE},
    {"vertical line, snap to A", {5e-7, 9, 0}, kFlatA, kFlatB, kVertical, true, kFlatA, CUTPOS_START},
    {"vertical line, snap to B", {4 - 5e-7, 9, 0}, kFlatA, kFlatB, kVertical, true, kFlatB, CUTPOS_END},
    {"vertical line, just past B",
     {4 + 2e-6, 9, 0},
     kFlatA,
     kFlatB,
     kVertical,
     true,
     {4 + 2e-6, 2 + 1e-6, 0},
     CUTPOS_INSIDE},
    {"vertical line, before A", {-2, 9, 0}, kFlatA, kFlatB, kVertical, true, {-2, -1, 0}, CUTPOS_INSIDE},
    {"not steep edge snaps on u",
     {4 - 1.5e-6, 9, 0},
     kFlatA,
     kFlatB,
     kVertical,
     true,
     {4 - 1.5e-6, 2 - 0.75e-6, 0},
     CUTPOS_INSIDE},
    // Parallel lines (slopes within 0.001).
    {"parallel, coinciding, A nearer", {-2, -1, 0}, kFlatA, kFlatB, 0.5, true, kFlatA, CUTPOS_START},
    {"parallel, coinciding, B nearer", {6, 3, 0}, kFlatA, kFlatB, 0.5, true, kFlatB, CUTPOS_END},
    {"parallel, coinciding, tie", {2, 1, 0}, kFlatA, kFlatB, 0.5, true, kFlatB, CUTPOS_END},
    {"parallel, coinciding, nearer in 3-D", {0, 0, 5}, kFlatA, kFlatB, 0.5005, true, kFlatA, CUTPOS_START},
    {"parallel, distinct", {0, 1, 0}, kFlatA, kFlatB, 0.5, kFails, {}, kNone},
    {"almost parallel counts as parallel", {4, 2, 0}, kFlatA, kFlatB, 0.5005, kFails, {}, kNone},
    {"just outside parallel crosses", {4, 2, 0}, kFlatA, kFlatB, 0.502, true, kFlatB, CUTPOS_END},
    // Steep edge (slope 4).
    {"steep edge, ordinary line", {0, 2, 0}, {0, 0, 0}, {1, 4, 2}, 0.0, true, {0.5, 2, 1}, CUTPOS_INSIDE},
    {"steep edge, vertical line", {0.25, 9, 0}, {0, 0, 0}, {1, 4, 2}, -20000.0, true, {0.25, 1, 0.5}, CUTPOS_INSIDE},
    {"steep edge, snap to B", {0, 4 + 5e-7, 0}, {0, 0, 0}, {1, 4, 2}, 0.0, true, {1, 4, 2}, CUTPOS_END},
    {"steep edge snaps on v",
     {2 - 8e-7, 9, 0},
     {0, 0, 0},
     {2, 3, 0},
     kVertical,
     true,
     {2 - 8e-7, 3 - 1.2e-6, 0},
     CUTPOS_INSIDE},
    // Nothing non-finite is written.
    {"slope not a number", {0, 3, 0}, kFlatA, kFlatB, NAN, kFails, {}, kNone},
    {"overflowing crossing", {1e308, 0, 0}, kFlatA, {4, 1e308, 0}, 1e308, kFails, {}, kNone},
};

TEST(LineCut, BranchesOfTheXYPlane) {
  // Slopes within 0.001 of the edge's 0.5 count as parallel: 0.5005 gives no crossing even through
  // B, while 0.502 crosses at B. A coinciding line returns the end nearer the reference, and B on
  // a tie. In 3-D, (0, 0, 5) lies 5 from A and √45 from B, so A is returned. A vertical line along
  // the upright edge picks an end by w in the same way.
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.what);
    Vector out = kUntouched;
    Int32 position = kUntouchedPosition;
    // Snap rows show the tolerance is measured along u on a flat edge and along v on a steep one.
    // On the flat edge, u offsets of 5e-7 snap and 1.5e-6 does not. On the edge (0, 0) -> (2, 3),
    // the u offset 8e-7 becomes a v offset of 1.2e-6 and does not snap.
    EXPECT_EQ(CalcLineCutXY(c.r, c.a, c.b, c.slope, out, &position), c.ok);
    // Failing rows expect kNone, so a failure must not write the position.
    EXPECT_EQ(position, c.position);
    ExpectPoint(out, c.ok ? c.point : kUntouched);
    if (c.ok && c.position == CUTPOS_START) {
      EXPECT_EQ(out, c.a);
    }
    // Snapped ends must be the edge's end vectors exactly, not points close to them.
    if (c.ok && c.position == CUTPOS_END) {
      EXPECT_EQ(out, c.b);
    }
  }
}

// The position pointer may be left off. The crossing is still computed, here the vertical line u =
// 1 on the flat edge, at (1, 0.5, 0).
TEST(LineCut, PositionIsOptional) {
  Vector out;
  EXPECT_TRUE(CalcLineCutXY({1, 0, 0}, kFlatA, kFlatB, kVertical, out));
  ExpectPoint(out, {1, 0.5, 0});
}

TEST(Slopes, RiseOverRunWithSentinelForNoRun) {
  const Vector p(1, 3, 0);
  const Vector q(2, 5, 4);
  // From (1, 3, 0) to (2, 5, 4): XY is dy / dx = 2 / 1, ZY is dy / dz = 2 / 4 and XZ is dz / dx =
  // 4 / 1. Swapping the points gives the same XY slope.
  EXPECT_DOUBLE_EQ(SlopeXY(p, q), 2.0);
  EXPECT_DOUBLE_EQ(SlopeZY(p, q), 0.5);
  EXPECT_DOUBLE_EQ(SlopeXZ(p, q), 4.0);
  EXPECT_DOUBLE_EQ(SlopeXY(q, p), 2.0);
  // Runs below 1e-6 give +1000 whichever way the rise goes.
  EXPECT_EQ(SlopeXY({0, 0, 0}, {5e-7, -3, 0}), 1000.0);
  EXPECT_EQ(SlopeZY({0, 3, 0}, {0, 0, -5e-7}), 1000.0);
  // A run of exactly zero also gives the sentinel, here dx = 0 in XZ.
  EXPECT_EQ(SlopeXZ({0, 0, 0}, {0, 9, -2}), 1000.0);
  // A run of 2e-6 is above the cutoff, so the true slope -4e-6 / 2e-6 = -2 comes back.
  EXPECT_DOUBLE_EQ(SlopeXY({0, 0, 0}, {2e-6, -4e-6, 0}), -2.0);
}

TEST_F(CutObject, PointSlopesReadThePoints) {
  MakeObject({{1, 3, 0}, {2, 5, 4}, {1, 9, 9}});
  EXPECT_DOUBLE_EQ(ex->PointSlopeXY(0, 1), 2.0);
  EXPECT_DOUBLE_EQ(ex->PointSlopeZY(0, 1), 0.5);
  EXPECT_DOUBLE_EQ(ex->PointSlopeXZ(0, 1), 4.0);
  // Point 2 shares x with point 0, so their XY slope is the 1000 sentinel.
  EXPECT_EQ(ex->PointSlopeXY(0, 2), 1000.0);
  // The first end is given as a vector and the second by index. From (0, 1, 0) to point 1 (2, 5,
  // 4): XY gives 4 / 2, ZY gives 4 / 4 and XZ gives 4 / 2.
  EXPECT_DOUBLE_EQ(ex->SlopeToPointXY({0, 1, 0}, 1), 2.0);
  EXPECT_DOUBLE_EQ(ex->SlopeToPointZY({0, 1, 0}, 1), 1.0);
  EXPECT_DOUBLE_EQ(ex->SlopeToPointXZ({0, 1, 0}, 1), 2.0);
}

// Edge 0 -> 1 along (1, 1, 1); the line through points 2 and 3 has slope 2 in XY, 0.5 in ZY and
// 4 in XZ, so each plane crosses the edge's line at a different place.
const std::vector<Vector> kSlidePoints = {{0, 0, 0}, {4, 4, 4}, {1, 3, 0}, {2, 5, 4}};

struct SlideCase {
  // The crossings below fit 0 as ZY, 1 as XZ and 2 as XY. Rows with 3 and -1 are expected to
  // succeed and move nothing.
  Int32 plane;
  Float slope;  // of the line through point 2 in that plane
  // False where the slide reports success but leaves every point in place.
  Bool moves;
  Vector crossing;
};

// For plane 2, the line through (1, 3) with slope 2 is y = 2x + 1, which meets the edge y = x at x
// = -1. For plane 0, y = 3 + 0.5z meets y = z at z = 6. For plane 1, z = 4(x - 1) meets z = x at x
// = 4/3.
const SlideCase kSlideCases[] = {
    {0, 0.5, true, {6, 6, 6}},    {1, 4.0, true, {4.0 / 3, 4.0 / 3, 4.0 / 3}},
    {2, 2.0, true, {-1, -1, -1}}, {3, 2.0, false, {}},
    {-1, 2.0, false, {}},
};

TEST_F(CutObject, SlidesMoveOneEndOntoTheLine) {
  MakeObject(kSlidePoints);
  for (const SlideCase& c : kSlideCases) {
    // Operations 0 and 2 move the edge's start (point 0), and 1 and 3 move its end (point 1).
    // Operations 0 and 1 take the line through points 2 and 3, while 2 and 3 take point 2 with the
    // row's slope.
    for (Int32 op = 0; op < 4; ++op) {
      SCOPED_TRACE(::testing::Message() << "plane " << c.plane << ", operation " << op);
      // Restores all four points, since the previous operation moved one of them.
      for (Int32 i = 0; i < 4; ++i) object->GetPointW()[i] = kSlidePoints[i];
      Bool ok = false;
      switch (op) {
        case 0:
          ok = ex->SlidePointToLine(0, 1, 2, 3, c.plane);
          break;
        case 1:
          ok = ex->SlideEndToLine(0, 1, 2, 3, c.plane);
          break;
        case 2:
          ok = ex->SlidePointToSlopeLine(0, 1, 2, c.slope, c.plane);
          break;
        default:
          ok = ex->SlideEndToSlopeLine(0, 1, 2, c.slope, c.plane);
          break;
      }
      // Every row expects success, including the planes that move nothing.
      EXPECT_TRUE(ok);
      const Int32 moved = op % 2 == 0 ? 0 : 1;
      for (Int32 i = 0; i < 4; ++i) {
        if (c.moves && i == moved) {
          ExpectPoint(P(i), c.crossing);
        } else {
          EXPECT_EQ(P(i), kSlidePoints[i]) << "point " << i;
        }
      }
    }
  }
}

TEST_F(CutObject, SlidesFailWithoutCrossingAndMoveNothing) {
  MakeObject(kSlidePoints);
  // Slope 1 in XY is the edge's own, through a point off it.
  EXPECT_FALSE(ex->SlidePointToSlopeLine(0, 1, 2, 1.0, 2));
  EXPECT_FALSE(ex->SlideEndToSlopeLine(0, 1, 2, 1.0, 2));
  // A failing slide leaves all four points where they were.
  for (Int32 i = 0; i < 4; ++i) EXPECT_EQ(P(i), kSlidePoints[i]);
}

TEST_F(CutObject, SlideWithTheReferenceAtAnEdgeEnd) {
  MakeObject({{0, 0, 0}, {4, 2, 0}, {0, 3, 0}});
  // The line through B and point 2 meets the edge at B: A moves onto B, B stays.
  EXPECT_TRUE(ex->SlidePointToLine(0, 1, 1, 2, 2));
  // A lands exactly on B because the crossing is B itself.
  EXPECT_EQ(P(0), Vector(4, 2, 0));
  EXPECT_EQ(P(1), Vector(4, 2, 0));
}

struct MoveCase {
  const char* what;
  Bool end;  // MoveEndToCutPoint, else MoveStartToCutPoint
  Int32 b;   // the edge is 0 -> b
  CutSpec spec;
  Bool ok;
  Vector moved;  // the new place of the moved point
  // Expected position output, or kNone where it must stay as seeded.
  Int32 position;
};

// On edge 0 -> 1, a fraction of 0.25 moves A to (1.5, 2, 2). An existing-point cut naming 0 moves
// B onto A and reports CUTPOS_START. Skip and unknown kinds succeed and leave the point in place.
// Line kinds fail because no reference point is passed. The y offset on edge 0 -> 3 fails for lack
// of y extent and leaves B at (1, 1, 3).
const MoveCase kMoveCases[] = {
    {"start by fraction", false, 1, {0.25, CUTKIND_FRACTION}, true, {1.5, 2, 2}, CUTPOS_INSIDE},
    {"end by offset from end", true, 1, {0.5, CUTKIND_OFFSET_X_FROM_END}, true, {2.5, 4, 4}, CUTPOS_INSIDE},
    {"end to the edge's start", true, 1, {0.0, CUTKIND_EXISTING_POINT}, true, {1, 1, 1}, CUTPOS_START},
    {"start by distance", false, 1, {3.0, CUTKIND_DISTANCE}, true, {2, 3, 3}, CUTPOS_INSIDE},
    {"start on skip stays", false, 1, {0.5, CUTKIND_SKIP}, true, {1, 1, 1}, kNone},
    {"end on unknown kind stays", true, 1, {0.5, 40}, true, {3, 5, 5}, kNone},
    {"line kind has no reference", false, 1, {0.0, CUTKIND_LINE_SLOPE_XY}, kFails, {1, 1, 1}, kNone},
    {"line to point kind has no reference", true, 1, {2.0, CUTKIND_LINE_TO_POINT_ZY}, kFails, {3, 5, 5}, kNone},
    {"failing cut", true, 3, {0.5, CUTKIND_OFFSET_Y}, kFails, {1, 1, 3}, kNone},
};

TEST_F(CutObject, MoveStartOrEndToCutPoint) {
  MakeObject(kEdgePoints);
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(c.what);
    // Restores all five points, since the previous row may have moved one.
    for (Int32 i = 0; i < 5; ++i) object->GetPointW()[i] = kEdgePoints[i];
    Int32 position = kUntouchedPosition;
    const Int32 b = c.b;
    const Bool ok =
        c.end ? ex->MoveEndToCutPoint(0, b, c.spec, &position) : ex->MoveStartToCutPoint(0, b, c.spec, &position);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(position, c.position);
    // Only the moved end may change; each other point, the other edge end included, must keep its
    // original coordinates.
    const Int32 moved = c.end ? b : 0;
    for (Int32 i = 0; i < 5; ++i) {
      if (i == moved) {
        ExpectPoint(P(i), c.moved);
      } else {
        EXPECT_EQ(P(i), kEdgePoints[i]) << "point " << i;
      }
    }
  }
}

TEST(HalfChord, ChordOfACircleAtADistance) {
  // Read as the half chord of a circle of radius r at distance d from its centre, √(r² − d²):
  // radius 2 at 1 gives √3, and radius 5 at -3 gives 4.
  EXPECT_DOUBLE_EQ(HalfChord(2.0, 1.0), std::sqrt(3.0));
  EXPECT_NEAR(HalfChord(5.0, -3.0), 4.0, kNear);
  EXPECT_DOUBLE_EQ(HalfChord(5.0, 0.0), 5.0);
  EXPECT_EQ(HalfChord(1.0, 1.0), 0.0);
  // At the rim and beyond it the result is zero. A point within 1e-6 of the rim, on either side of
  // the centre, also gives zero, while 2e-6 inside gives a positive length.
  EXPECT_EQ(HalfChord(1.0, 1.5), 0.0);
  EXPECT_EQ(HalfChord(1.0, -1.0 + 5e-7), 0.0);  // within 1e-6 of the rim
  EXPECT_GT(HalfChord(1.0, 1.0 - 2e-6), 0.0);
  // A zero or negative radius gives zero.
  EXPECT_EQ(HalfChord(0.0, 0.0), 0.0);
  EXPECT_EQ(HalfChord(-1.0, 0.0), 0.0);
}

TEST(MapRange, LinearMapMultipliedBeforeDividing) {
  // Read as input start, input span, output start and output span: 5 maps to 100 + (5 − 0) × 50 /
  // 10 = 125. -2 maps to 1 + (−2 − 2) × 3 / −4 = 4.
  EXPECT_EQ(MapRange(5.0, RangeMap{0.0, 10.0, 100.0, 50.0}), 125.0);
  EXPECT_EQ(MapRange(-2.0, RangeMap{2.0, -4.0, 1.0, 3.0}), 4.0);
  // Dividing first would give 0.9999999999999999.
  EXPECT_EQ(MapRange(1.0, RangeMap{0.0, 49.0, 0.0, 49.0}), 1.0);
  // An empty input range maps everything to the output start.
  EXPECT_EQ(MapRange(3.0, RangeMap{3.0, 0.0, 7.0, 2.0}), 7.0);
  EXPECT_EQ(MapRange(8.0, RangeMap{3.0, 0.0, 7.0, 2.0}), 7.0);
}

}  // namespace
