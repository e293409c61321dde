/*
 * Checks the ring-grid builders reached through a PolygonObjectEx wrapper, and the superellipsoid
 * model that places points on their rings. Each builder test starts from an object filled with
 * marker points (1,1,1) and triangles (0,1,2). It runs one builder with out preset to a -7
 * sentinel, then compares point and polygon counts, sampled polygons and all eleven MeshBlockInfo
 * fields. Other tests force a resize failure through hostmem, or pass counts below the limits, and
 * require that neither out nor the polygons were written. The superellipsoid tests lay points on
 * the block AddPoleCapEnd builds and compare them with closed-form positions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "globalEx.h"
#include "support/leakCheckedTest.h"

namespace {

constexpr Float kPi = std::numbers::pi;

class Wrapper : public PolygonObjectEx {
 public:
  // Wrapper derives only from PolygonObjectEx, and C++ lets an initialiser list name an indirect
  // base only when it is virtual. The most-derived class constructs that base, so without this
  // entry exBaseObjectCore would be default-constructed.
  explicit Wrapper(PolygonObject* object) : exBaseObjectCore(object), PolygonObjectEx(object) {}
};

// Flattens a MeshBlockInfo in the order the tables' out arrays use, so one EXPECT_EQ compares all
// eleven fields and prints any mismatch.
std::array<Int32, 11> Fields(const MeshBlockInfo& b) {
  return {b.firstPoint,    b.pointCount,   b.startPole,    b.endPole,     b.firstRingPoint, b.ringCount,
          b.pointsPerRing, b.firstPolygon, b.polygonCount, b.polygonRows, b.polygonsPerRow};
}

// Preloaded into out: the expected out arrays use -1 for absent poles and never -7, so any field
// still -7 was not written.
constexpr MeshBlockInfo kUntouched{-7, -7, -7, -7, -7, -7, -7, -7, -7, -7, -7};

// Two rings for the bridge cases: closed rings of 8 (points 0..7) and 12 (8..19) points, and
// open rings of 5 (20..24) and 6 (25..30) points.
constexpr RingSet kRing8{0, 1, 8, true, -1, -1};
// Each set holds a single ring (second field 1), so the bridges below pass ring index 0 on both
// sides.
constexpr RingSet kRing12{8, 1, 12, true, -1, -1};
constexpr RingSet kOpen5{20, 1, 5, false, -1, -1};
constexpr RingSet kOpen6{25, 1, 6, false, -1, -1};

// Fan triangles are listed with their third corner repeated as the fourth, as in {24, 36, 25, 25}.
struct ChosenPolygon {
  Int32 index;
  CPolygon corners;
};

struct GridCase {
  const char* name;
  Int32 startPoints, startPolygons;  // what the object holds before the call
  // Calls one builder with its arguments bound, returning its success flag and filling the
  // MeshBlockInfo it is given.
  Bool (*run)(Wrapper&, MeshBlockInfo*);
  Int32 points, polygons;  // counts after the call
  // Mostly the first and last polygon of a row, so wrapping or its absence is checked.
  std::vector<ChosenPolygon> chosen;
  std::array<Int32, 11> out;
};

// First case worked through: 3 closed rings of 12 plus an end pole give 37 points, and 2 quad rows
// plus a fan row give 36 polygons. Polygon 11 wraps to {11, 23, 12, 0}, and polygonRows counts the
// fan row, hence 3. Open rings carry segments + 1 points, so 2 open rows of 3 need 3 rings of 4. A
// start cap puts its pole before the rings: pole 10, rings from 11.
const GridCase kGridCases[] = {
    {"end cap, 3 closed rings of 12, emptied first",
     10,
     5,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddPoleCapEnd(3, 12, true, false, out); },
     37,
     36,
     {{0, {0, 12, 13, 1}},
      {11, {11, 23, 12, 0}},
      {23, {23, 35, 24, 12}},
      {24, {24, 36, 25, 25}},
      {35, {35, 36, 24, 24}}},
     {0, 37, -1, 36, 0, 3, 12, 0, 36, 3, 12}},
    {"start cap, 2 closed rings of 4, appended",
     10,
     5,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddPoleCapStart(2, 4, true, true, out); },
     19,
     13,
     {{5, {10, 11, 12, 12}}, {8, {10, 14, 11, 11}}, {9, {11, 15, 16, 12}}, {12, {14, 18, 15, 11}}},
     {10, 9, 10, -1, 11, 2, 4, 5, 8, 2, 4}},
    {"ring grid, 1 open row of 4, appended",
     10,
     5,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddRingGrid(1, 4, false, true, out); },
     20,
     9,
     {{5, {10, 15, 16, 11}}, {8, {13, 18, 19, 14}}},
     {10, 10, -1, -1, 10, 2, 5, 5, 4, 1, 4}},
    {"ring grid, 2 closed rows of 3",
     0,
     0,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddRingGrid(2, 3, true, false, out); },
     9,
     6,
     {{2, {2, 5, 3, 0}}, {3, {3, 6, 7, 4}}, {5, {5, 8, 6, 3}}},
     {0, 9, -1, -1, 0, 3, 3, 0, 6, 2, 3}},
    {"ring grid, 2 open rows of 3: the cursor skips each ring's last point",
     0,
     0,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddRingGrid(2, 3, false, false, out); },
     12,
     6,
     {{2, {2, 6, 7, 3}}, {3, {4, 8, 9, 5}}, {5, {6, 10, 11, 7}}},
     {0, 12, -1, -1, 0, 3, 4, 0, 6, 2, 3}},
    {"end cap, 2 open rings of 3: the fan does not wrap",
     0,
     0,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddPoleCapEnd(2, 3, false, false, out); },
     9,
     6,
     {{0, {0, 4, 5, 1}}, {2, {2, 6, 7, 3}}, {3, {4, 8, 5, 5}}, {5, {6, 8, 7, 7}}},
     {0, 9, -1, 8, 0, 2, 4, 0, 6, 2, 3}},
    {"start cap, 1 open ring of 3: only the fan",
     0,
     0,
     [](Wrapper& w, MeshBlockInfo* out) { return w.AddPoleCapStart(1, 3, false, false, out); },
     5,
     3,
     {{0, {0, 1, 2, 2}}, {2, {0, 3, 4, 4}}},
     {0, 5, 0, -1, 1, 1, 4, 0, 3, 1, 3}},
    {"bridge between closed rings of 8 and 12",
     31,
     3,
     [](Wrapper& w, MeshBlockInfo* out) { return w.BridgeRings(kRing8, 0, kRing12, 0, true, out); },
     31,
     11,
     {{3, {0, 1, 9, 8}}, {10, {7, 0, 8, 15}}},
     {-1, 0, -1, -1, -1, 0, 0, 3, 8, 1, 8}},
    {"bridge between open rings of 6 and 5",
     31,
     0,
     [](Wrapper& w, MeshBlockInfo* out) { return w.BridgeRings(kOpen6, 0, kOpen5, 0, false, out); },
     31,
     4,
     {{0, {25, 26, 21, 20}}, {3, {28, 29, 24, 23}}},
     {-1, 0, -1, -1, -1, 0, 0, 0, 4, 1, 4}},
};

class RingGridTest : public LeakCheckedTest {
 protected:
  // An object holding points and polygons (the polygons all (0, 1, 2)), marked by the point at 1.
  static PolygonObject* Holding(Int32 points, Int32 polygons) {
    PolygonObject* object = PolygonObject::Alloc(points, polygons);
    // (1,1,1) tells old points from new ones, which the checks below expect the host to leave as
    // zero vectors.
    for (Int32 i = 0; i < points; ++i) object->GetPointW()[i] = Vector(1, 1, 1);
    for (Int32 i = 0; i < polygons; ++i) object->GetPolygonW()[i] = CPolygon(0, 1, 2);
    return object;
  }
  static void Free(PolygonObject* object) {
    BaseObject* base = object;
    BaseObject::Free(base);
  }
};

TEST_F(RingGridTest, BlocksHaveTheirPointAndPolygonOrder) {
  for (const GridCase& c : kGridCases) {
    SCOPED_TRACE(c.name);
    PolygonObject* object = Holding(c.startPoints, c.startPolygons);
    ASSERT_NE(object, nullptr);
    Wrapper wrapper(object);
    MeshBlockInfo out = kUntouched;
    // ASSERT returns from the whole test, so a wrong count stops the loop before polygons that may
    // not exist are read.
    ASSERT_TRUE(c.run(wrapper, &out));
    ASSERT_EQ(object->GetPointCount(), c.points);
    ASSERT_EQ(object->GetPolygonCount(), c.polygons);
    for (const ChosenPolygon& p : c.chosen) EXPECT_EQ(object->GetPolygonR()[p.index], p.corners) << p.index;
    EXPECT_EQ(Fields(out), c.out);
    // Every new polygon uses points in range, and what was there before is kept; new points are
    // left where the host put them.
    const Int32 firstNewPolygon = out.firstPolygon;
    // All four corners are range-checked, including a triangle's repeated fourth corner. Emptied
    // cases report firstPolygon 0, so no old polygon is compared for them.
    for (Int32 i = 0; i < c.polygons; ++i) {
      const CPolygon& p = object->GetPolygonR()[i];
      for (Int32 k = 0; k < 4; ++k) {
        EXPECT_GE(p[k], 0);
        EXPECT_LT(p[k], c.points);
      }
      if (i < firstNewPolygon) {
        EXPECT_EQ(p, CPolygon(0, 1, 2));
      }
    }
    // Bridges add no points and report firstPoint -1, so every point counts as kept and must still
    // be (1,1,1).
    const Int32 kept = out.firstPoint < 0 ? c.points : out.firstPoint;
    // Emptied builds report firstPoint 0, so every point must be zero. Appends keep the marker
    // below firstPoint, e.g. points 0..9 in the open-grid case, and zero from 10 to 19.
    for (Int32 i = 0; i < c.points; ++i) EXPECT_EQ(object->GetPointR()[i], i < kept ? Vector(1, 1, 1) : Vector()) << i;
    Free(object);
  }
}

TEST_F(RingGridTest, NullOutIsAllowed) {
  PolygonObject* object = Holding(0, 0);
  Wrapper wrapper(object);
  EXPECT_TRUE(wrapper.AddRingGrid(1, 3, true, false, nullptr));
  EXPECT_TRUE(wrapper.AddPoleCapStart(1, 3, true, true, nullptr));
  EXPECT_TRUE(wrapper.AddPoleCapEnd(1, 3, true, true, nullptr));
  // Both sets name the two rings of 3 at points 0..5, which exist because the grid ran first with
  // append false.
  EXPECT_TRUE(wrapper.BridgeRings(RingSet{0, 2, 3, true, -1, -1}, 0, RingSet{0, 2, 3, true, -1, -1}, 1, true, nullptr));
  // The grid adds 2 rings of 3; each cap adds a pole and one ring of 3. The grid adds 3 quads,
  // each cap 3 fan triangles and the bridge 3 quads.
  EXPECT_EQ(object->GetPointCount(), 6 + 4 + 4);
  EXPECT_EQ(object->GetPolygonCount(), 3 + 3 + 3 + 3);
  Free(object);
}

TEST_F(RingGridTest, FillQuadGridLeavesItsCursorsBehindWhatItWrote) {
  PolygonObject* object = Holding(20, 10);
  Wrapper wrapper(object);
  struct {
    Bool closed;
    Int32 pointCursor, polygonCursor;
  } const cases[] = {{true, 8, 6}, {false, 10, 6}};  // at the last ring, which starts at 2 + 2 k
  for (const auto& c : cases) {
    Int32 pointCursor = 2;
    Int32 polygonCursor = 0;
    // The object already has room, so nothing is resized. With 2 rows of 3 the point cursor stops
    // at the last ring's start: 2 + 2·3 = 8 closed, or 2 + 2·4 = 10 open. The polygon cursor stops
    // after 2·3 = 6 quads.
    EXPECT_TRUE(wrapper.FillQuadGrid(pointCursor, polygonCursor, 2, 3, c.closed));
    EXPECT_EQ(pointCursor, c.pointCursor) << c.closed;
    EXPECT_EQ(polygonCursor, c.polygonCursor) << c.closed;
  }
  Free(object);
}

// A failing resize writes neither polygons nor out; a builder that was told not to append has
// emptied the object already.
TEST_F(RingGridTest, AFailedResizeWritesNothing) {
  // Counts expected after the failure: appending builders keep 10 and 5, emptying ones end at 0
  // and 0, and the bridge adds no points.
  struct {
    const char* name;
    Bool (*run)(Wrapper&, MeshBlockInfo*);
    Int32 points, polygons;
  } const cases[] = {
      {"grid appending", [](Wrapper& w, MeshBlockInfo* o) { return w.AddRingGrid(1, 4, true, true, o); }, 10, 5},
      {"grid emptying", [](Wrapper& w, MeshBlockInfo* o) { return w.AddRingGrid(1, 4, true, false, o); }, 0, 0},
      {"start cap", [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapStart(2, 4, true, true, o); }, 10, 5},
      {"end cap emptying", [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapEnd(3, 12, true, false, o); }, 0, 0},
      {"bridge",
       [](Wrapper& w, MeshBlockInfo* o) {
         return w.BridgeRings(RingSet{0, 2, 4, true, -1, -1}, 0, RingSet{0, 2, 4, true, -1, -1}, 1, true, o);
       },
       10, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonObject* object = Holding(10, 5);
    Wrapper wrapper(object);
    MeshBlockInfo out = kUntouched;
    // The failure is armed only around the builder call and reset with 0 before the checks and
    // Free run.
    hostmem::FailAllocationAfter(1);
    EXPECT_FALSE(c.run(wrapper, &out));
    hostmem::FailAllocationAfter(0);
    // Out must keep the sentinel even where an emptying builder has already cleared the object.
    EXPECT_EQ(Fields(out), Fields(kUntouched));
    EXPECT_EQ(object->GetPointCount(), c.points);
    ASSERT_EQ(object->GetPolygonCount(), c.polygons);
    for (Int32 i = 0; i < c.polygons; ++i) EXPECT_EQ(object->GetPolygonR()[i], CPolygon(0, 1, 2));
    Free(object);
  }
}

// Counts below the builders' limits (segments and bridged rings of 3, pole-cap rings of 1, grid rows
// of 0) are refused before anything changes: a cap without rings would write its fan past the
// polygons it added, and negative counts would shrink the object.
TEST_F(RingGridTest, CountsBelowTheLimitsAreRefusedBeforeAnythingChanges) {
  struct {
    const char* name;
    Bool (*run)(Wrapper&, MeshBlockInfo*);
  } const cases[] = {
      {"start cap without rings", [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapStart(0, 4, true, false, o); }},
      {"end cap without rings", [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapEnd(0, 4, true, true, o); }},
      {"end cap, negative rings", [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapEnd(-2, 4, false, false, o); }},
      {"grid, negative rows", [](Wrapper& w, MeshBlockInfo* o) { return w.AddRingGrid(-1, 4, true, true, o); }},
      {"grid, 2 segments", [](Wrapper& w, MeshBlockInfo* o) { return w.AddRingGrid(1, 2, true, false, o); }},
      {"start cap, negative segments",
       [](Wrapper& w, MeshBlockInfo* o) { return w.AddPoleCapStart(2, -3, true, true, o); }},
      {"bridge of 2-point rings",
       [](Wrapper& w, MeshBlockInfo* o) {
         // The first set has 2 points per ring, below the bridge limit of 3; the second set is
         // valid, so only that count causes the refusal.
         return w.BridgeRings(RingSet{0, 2, 2, true, -1, -1}, 0, RingSet{0, 2, 4, true, -1, -1}, 1, false, o);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonObject* object = Holding(10, 5);
    Wrapper wrapper(object);
    MeshBlockInfo out = kUntouched;
    // Unlike a failed resize, a refused count leaves even the emptying builders' objects at 10
    // points and 5 polygons.
    EXPECT_FALSE(c.run(wrapper, &out));
    EXPECT_EQ(Fields(out), Fields(kUntouched));
    EXPECT_EQ(object->GetPointCount(), 10);
    ASSERT_EQ(object->GetPolygonCount(), 5);
    for (Int32 i = 0; i < 5; ++i) EXPECT_EQ(object->GetPolygonR()[i], CPolygon(0, 1, 2));
    Free(object);
  }
  // A grid of 0 rows is one ring and no polygons (the eyeball's iris of a single ring).
  PolygonObject* object = Holding(10, 5);
  Wrapper wrapper(object);
  MeshBlockInfo out = kUntouched;
  EXPECT_TRUE(wrapper.AddRingGrid(0, 4, true, true, &out));
  // One ring of 4 appended at point 10 and no polygons. firstPolygon still reports 5, the count
  // before the call, and polygonsPerRow stays 4.
  EXPECT_EQ(Fields(out), (std::array<Int32, 11>{10, 4, -1, -1, 10, 1, 4, 5, 0, 0, 4}));
  EXPECT_EQ(object->GetPointCount(), 14);
  EXPECT_EQ(object->GetPolygonCount(), 5);
  Free(object);
}

TEST(RingsOfBlock, ClosedWhenPointsPerRingEqualPolygonsPerRow) {
  const RingSet closed = RingsOfBlock({0, 37, -1, 36, 0, 3, 12, 0, 36, 3, 12});
  EXPECT_TRUE(closed.closed);
  EXPECT_EQ(closed.firstRingPoint, 0);
  EXPECT_EQ(closed.ringCount, 3);
  EXPECT_EQ(closed.pointsPerRing, 12);
  EXPECT_EQ(closed.startPole, -1);
  EXPECT_EQ(closed.endPole, 36);
  // The open-grid block from the table: 5 points per ring against 4 polygons per row, so the set
  // is open.
  EXPECT_FALSE(RingsOfBlock({10, 10, -1, -1, 10, 2, 5, 5, 4, 1, 4}).closed);
}

// The head's base grid: three closed rings of 12 and an end pole on a superellipsoid.
class SuperellipsoidTest : public LeakCheckedTest {
 protected:
  // Every test starts from the first table case's 37-point block: rings at points 0..35, end pole
  // at 36, no start pole.
  void SetUp() override {
    LeakCheckedTest::SetUp();
    object = PolygonObject::Alloc(0, 0);
    ASSERT_NE(object, nullptr);
    Wrapper wrapper(object);
    // An ASSERT failing in SetUp skips the test body.
    ASSERT_TRUE(wrapper.AddPoleCapEnd(3, 12, true, false, &block));
  }
  void TearDown() override {
    BaseObject* base = object;
    BaseObject::Free(base);
    LeakCheckedTest::TearDown();
  }
  void Build(const Vector& radii, const Float exponents[4], const Float rowAngles[2]) {
    Vector* points = object->GetPointW();
    // The view points into the object's own array, so Build writes the block in place. There is no
    // start pole, hence nullptr, and the end pole is addressed through block.endPole.
    const RingGridView view{points + block.firstRingPoint, block.ringCount, block.pointsPerRing, true, nullptr,
                            points + block.endPole};
    MdlEllipsoid2 model(view, radii, exponents);
    model.Build(rowAngles);
  }
  // 12 matches pointsPerRing of the block built in SetUp.
  Vector Ring(Int32 r, Int32 j) const { return object->GetPointR()[block.firstRingPoint + r * 12 + j]; }
  void ExpectAllFinite() const {
    for (Int32 i = 0; i < object->GetPointCount(); ++i) EXPECT_TRUE(object->GetPointR()[i].IsFinite()) << i;
  }

  PolygonObject* object = nullptr;
  MeshBlockInfo block{};
};

void ExpectNear(const Vector& actual, const Vector& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
  EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST_F(SuperellipsoidTest, EllipticRingsFromTheMiddlePlaneToThePole) {
  // Exponents of 1 make every quadrant a plain ellipse.
  const Float exponents[4] = {1, 1, 1, 1};
  const Float rowAngles[2] = {kPi / 6, kPi / 3};
  Build(Vector(2, 3, 4), exponents, rowAngles);
  // Ring 0 lies in the plane x = 0, with point j at azimuth phi = -pi + j·pi/6, placed at y = ry
  // sin phi, z = rz cos phi; e.g. j = 3 gives phi = -pi/2 and (0, -3, 0).
  ExpectNear(Ring(0, 0), Vector(0, 0, -4));
  ExpectNear(Ring(0, 3), Vector(0, -3, 0));
  ExpectNear(Ring(0, 6), Vector(0, 0, 4));
  ExpectNear(Ring(0, 9), Vector(0, 3, 0));
  // Ring 1 at latitude pi/6: x = rx sin, the ellipse scaled by cos.
  ExpectNear(Ring(1, 6), Vector(1, 0, 4 * std::cos(kPi / 6)));
  // Point 1 has phi = -5pi/6: sin -1/2 and cos -cos(pi/6), each multiplied by cos(pi/6) of the
  // ring's latitude.
  ExpectNear(Ring(1, 1), Vector(1, 3 * std::cos(kPi / 6) * -0.5, 4 * std::cos(kPi / 6) * -std::cos(kPi / 6)));
  // The last ring is expected to coincide with the end pole at x = rx = 2.
  for (Int32 j = 0; j < 12; ++j) ExpectNear(Ring(2, j), Vector(2, 0, 0));
  EXPECT_EQ(object->GetPointR()[block.endPole], Vector(2, 0, 0));
  ExpectAllFinite();
}

TEST_F(SuperellipsoidTest, EachQuadrantHasItsExponentAndKeepsItsSign) {
  // With 12 points per ring, quadrant q holds points 3q..3q+2 and uses exponents[q]; points 1, 4,
  // 7 and 10 sample one quadrant each.
  const Float exponents[4] = {2, 0.5, 3, 1};
  const Float rowAngles[2] = {kPi / 6, kPi / 3};
  Build(Vector(2, 3, 4), exponents, rowAngles);
  // Quadrant 0, point 1: phi = -5 pi/6, sin -1/2, cos -sqrt(3)/2, squared with their signs kept.
  ExpectNear(Ring(0, 1), Vector(0, -0.75, -3));
  // Quadrant 1, point 4: phi = -pi/3, exponent 1/2.
  ExpectNear(Ring(0, 4), Vector(0, -3 * std::sqrt(std::sqrt(3.0) / 2), 4 * std::sqrt(0.5)));
  // Quadrant 2, point 7: phi = pi/6, cubed.
  ExpectNear(Ring(0, 7), Vector(0, 3 * 0.125, 4 * std::pow(std::sqrt(3.0) / 2, 3)));
  // Quadrant 3, point 10: phi = 2 pi/3, plain.
  ExpectNear(Ring(0, 10), Vector(0, 3 * std::sqrt(3.0) / 2, -2));
  ExpectAllFinite();
}

// With 10 points per ring a quadrant has 2 points; each quadrant starts again at its own azimuth
// rather than continuing from the previous one.
TEST(MdlEllipsoid2, EachQuadrantStartsAtItsOwnAzimuth) {
  // Ten ring points followed by the end pole at index 10, all zero-initialised, viewed as one
  // closed ring with no start pole.
  std::array<Vector, 11> points{};
  const RingGridView view{points.data(), 1, 10, true, nullptr, &points[10]};
  const Float exponents[4] = {1, 1, 1, 1};
  MdlEllipsoid2 model(view, Vector(1, 1, 1), exponents);
  // With a single ring and no row angles, the ring is expected in the plane x = 0.
  model.Build(nullptr);
  const Float step = 2 * kPi / 10;
  // Continuing evenly would put point 2 at -pi + 2·(pi/5) = -3pi/5; the test expects -pi/2, the
  // start of quadrant 1.
  const Float starts[4] = {-kPi, -kPi / 2, 0, kPi / 2};
  for (Int32 q = 0; q < 4; ++q) {
    for (Int32 i = 0; i < 2; ++i) {
      const Float phi = starts[q] + i * step;
      ExpectNear(points[static_cast<size_t>(2 * q + i)], Vector(0, std::sin(phi), std::cos(phi)));
    }
  }
  // The end pole sits at x = rx = 1.
  EXPECT_EQ(points[10], Vector(1, 0, 0));
}

}  // namespace
