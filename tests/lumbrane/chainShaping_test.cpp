/*
 * Tests the chain operations of PolygonObjectEx, which move the points named by a chain of indices
 * along an axis, along edges to neighbour points, by angle about a centre, or onto spline curves
 * through key points, reading offsets from curves. The ChainShaping fixture builds its seven test
 * curves once in SetUp, and each case calls Make to get a fresh PolygonObject wrapped in a
 * PolygonObjectEx. Make must run before ex, All, First or P are used. A case then runs one
 * operation and compares points. Comparisons with a tolerance of 0 prove that points were left
 * untouched. hostmem::FailAllocationAfter(k) makes a chosen host allocation fail.
 * FailAllocationAfter(0) turns that off again, and TearDown always does so before any cleanup.
 */
#include "chainShaping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "curveSlotsTest.h"
#include "host/memory.h"
#include "host/pointobject.h"
#include "objectEx.h"
#include "splineDataEx.h"
#include "support/fullCurveTable.h"

namespace {

// Default tolerance for results that are exact up to rounding, such as sums of a few simple
// fractions.
constexpr Float kNear = 1e-12;
// Degrees to radians, for the ring and angle fixtures that are laid out in degrees.
constexpr Float kDeg = std::numbers::pi / 180.0;

using Points = std::vector<Vector>;
using Chain = std::vector<Int32>;

void ExpectPoints(const Points& got, const Points& want, Float tol = kNear) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    // The trace adds the point index to every failing coordinate check below it.
    SCOPED_TRACE(testing::Message() << "point " << i);
    EXPECT_NEAR(got[i].x, want[i].x, tol);
    EXPECT_NEAR(got[i].y, want[i].y, tol);
    EXPECT_NEAR(got[i].z, want[i].z, tol);
  }
}

// A curve through the given (x, y) knots; y is read at an abscissa as the operations read it.
SplineDataDC Curve(std::initializer_list<Vector> knots) {
  // If SetFromPoints refuses, that is recorded as a test failure, but the curve is still returned,
  // so the cases that use it fail visibly too.
  SplineDataDC c;
  EXPECT_TRUE(c.SetFromPoints(static_cast<Int32>(knots.size()), knots.begin(), false));
  return c;
}

// The curves of the tables, by name.
enum CurveId { kFlat, kConst03, kLinear, kRising, kTiny, kSmall, kConst05 };

// Chain points C0..C3 at (i, 0, 0); U_i = (i, 1, 0) above, D_i = (i + 2, -2, 0) below and aside,
// Z_i = (i, 3, 4) at length 5, F = (9, 0, 0) at the chain's height.
constexpr Int32 kU = 4, kD = 8, kZ = 12, kF = 16;
// Indices 0..3 are the chain and 4..7 the U points. 8..11 are the D points, 12..15 the Z points
// and 16 is F, matching kU, kD, kZ and kF. Each D_i lies along (2, -2, 0) from C_i, so moving a
// distance of 0.5 toward it shifts x and y by kSlant each.
Points SlideFixture() {
  Points p;
  for (Int32 i = 0; i < 4; ++i) p.push_back(Vector(i, 0, 0));
  for (Int32 i = 0; i < 4; ++i) p.push_back(Vector(i, 1, 0));
  for (Int32 i = 0; i < 4; ++i) p.push_back(Vector(i + 2, -2, 0));
  for (Int32 i = 0; i < 4; ++i) p.push_back(Vector(i, 3, 4));
  p.push_back(Vector(9, 0, 0));
  return p;
}
// Row(kU) pairs each chain point C_i with its own U_i, and the same holds for kD and kZ.
Chain Row(Int32 first) { return {first, first + 1, first + 2, first + 3}; }
// Row(first) with entry i replaced.
Chain With(Chain c, Int32 i, Int32 v) {
  // The chain is taken by value, so the row a caller passed in is left intact. i must be 0..3.
  c[static_cast<size_t>(i)] = v;
  return c;
}

// The chain's four points after the call; the neighbours never move.
struct SlideCase {
  const char* name;
  CurveId curve;
  Bool negate;
  Chain toward1, toward2;  // towardPos/towardHigher, towardNeg/towardLower
  Int32 axis;              // axisParam, keepAxis or the target axis
  // The Bool the operation is expected to return.
  Bool ok;
  // Only the four chain points are listed here. RunSlides separately demands that every neighbour
  // stays bit for bit as it was.
  Points want;
};

// Fixture shared by all chain tests. It chains CurveSlotsTest's SetUp and TearDown around its own.
class ChainShaping : public CurveSlotsTest {
 protected:
  // The push order must follow the CurveId enum, because C() indexes curves by the enum value.
  void SetUp() override {
    CurveSlotsTest::SetUp();
    curves.push_back(Curve({{0, 0, 0}, {1, 0, 0}}));        // kFlat: 0 everywhere
    curves.push_back(Curve({{0, 0.3, 0}, {1, 0.3, 0}}));    // kConst03
    curves.push_back(Curve({{0, 0, 0}, {1, 1, 0}}));        // kLinear: t on [0, 1]
    curves.push_back(Curve({{0, 1, 0}, {1, 2, 0}}));        // kRising: 1 + t
    curves.push_back(Curve({{0, 1e-6, 0}, {1, 1e-6, 0}}));  // kTiny: exactly the tolerance
    curves.push_back(Curve({{0, 2e-6, 0}, {1, 2e-6, 0}}));  // kSmall: just above it
    curves.push_back(Curve({{0, 0.5, 0}, {1, 0.5, 0}}));    // kConst05
  }
  // Allocation failures are switched off first so the cleanup cannot fail. The curves are cleared
  // before the base TearDown runs. ex is reset before its object is freed, so the wrapper never
  // outlives what it wraps.
  void TearDown() override {
    hostmem::FailAllocationAfter(0);
    curves.clear();
    ex.reset();
    if (object) {
      // Free is called through a BaseObject* local rather than through the PolygonObject* member.
      BaseObject* base = object;
      BaseObject::Free(base);
    }
    CurveSlotsTest::TearDown();
  }

  // A fresh object holding points (any earlier one is freed).
  void Make(const Points& points) {
    // The old wrapper is dropped before the old object is freed, for the same reason as in
    // TearDown.
    ex.reset();
    if (object) {
      BaseObject* base = object;
      BaseObject::Free(base);
    }
    // One point per entry and no polygons. The chain operations here only read and write points.
    object = PolygonObject::Alloc(static_cast<Int32>(points.size()), 0);
    ASSERT_NE(object, nullptr);
    for (size_t i = 0; i < points.size(); ++i) object->GetPointW()[i] = points[i];
    // The wrapper is built in place over the new object. Every operation under test is called
    // through it.
    ex.emplace(object);
  }
  // Returns a snapshot copy, so it can be compared after later calls have moved points.
  Points All() const { return Points(object->GetPointR(), object->GetPointR() + object->GetPointCount()); }
  // The first n points.
  Points First(Int32 n) const { return Points(object->GetPointR(), object->GetPointR() + n); }
  Vector P(Int32 i) const { return object->GetPointR()[i]; }
  // Returns a pointer into curves. It stays valid because curves is not resized after SetUp.
  const SplineDataEx* C(CurveId id) const { return &curves[static_cast<size_t>(id)]; }

  // For each case the object is rebuilt from SlideFixture, and call runs on the chain Row(0), that
  // is C0..C3. The call's result is checked against ok, the chain points against want within 1e-9,
  // and points 4..16 for exact equality.
  void RunSlides(const std::vector<SlideCase>& cases,
                 const std::function<Bool(PolygonObjectEx&, const SlideCase&, const Int32*)>& call) {
    const Points start = SlideFixture();
    const Chain chain = Row(0);
    for (const SlideCase& c : cases) {
      SCOPED_TRACE(c.name);
      Make(start);
      EXPECT_EQ(call(*ex, c, chain.data()), c.ok);
      Points all = All();
      // Slide results involve square roots such as kSlant, so the chain gets a looser tolerance
      // than kNear.
      ExpectPoints(Points(all.begin(), all.begin() + 4), c.want, 1e-9);
      ExpectPoints(Points(all.begin() + 4, all.end()), Points(start.begin() + 4, start.end()), 0.0);
    }
  }

  // Owned by the fixture and freed in Make and TearDown. It is null until the first Make.
  PolygonObject* object = nullptr;
  // Held in an optional so it can be destroyed and emplaced again for each Make.
  std::optional<PolygonObjectEx> ex;
  // Indexed by CurveId through C().
  std::vector<SplineDataDC> curves;
};

// The chords are 5 (a 3-4-5 triangle), 12 (along z) and 0 (two equal points). The cumulative array
// starts at 0 for the first entry, and the total is the last cumulative value.
TEST_F(ChainShaping, ChainLengthsAccumulateChords) {
  Make({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}, {3, 4, 12}});
  struct Case {
    Chain chain;
    std::vector<Float> cumulative;
    Float total;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 1, 2}, {0, 5, 17}, 17},
      {{2, 1, 0}, {0, 12, 17}, 17},
      {{1}, {0}, 0},
      {{2, 3}, {0, 0}, 0},  // coinciding points
      {{}, {-1}, 0},        // nothing written for an empty chain
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.chain.size());
    // Prefilled with -1, so any entry the call does not write still shows -1. The empty chain's
    // case relies on this.
    std::vector<Float> cumulative(c.cumulative.size(), -1.0);
    EXPECT_EQ(ex->ChainLengths(static_cast<Int32>(c.chain.size()), c.chain.data(), cumulative.data()), c.total);
    EXPECT_EQ(cumulative, c.cumulative);
  }
}

// Inner points are placed on the line between the chain's two ends, at the parameter given by
// their own y. For example, point 2 has y 1 on ends of y 0 and 2, so t = 0.5 and it goes to (2, 1,
// 1).
TEST_F(ChainShaping, StraightenChainByYPutsInnerPointsOnTheEndLineAtTheirHeight) {
  // Ends 0 and 1 with inner points 2..4; ends 5 and 6 at one height with inner points 7 and 8.
  Make({{0, 0, 0}, {4, 2, 2}, {9, 1, 9}, {9, 3, -5}, {7, 0, 7}, {0, 5, 0}, {4, 5, 4}, {1, 5, 9}, {2, 6, 2}});
  // First and last entries are the ends, and the middle entries are the points that move.
  const Chain sloped = {0, 2, 3, 4, 1};
  const Chain level = {5, 7, 8, 6};
  // Both entries are ends, so there are no inner points and nothing moves.
  const Chain two = {2, 3};
  ex->StraightenChainByY(5, sloped.data());
  ex->StraightenChainByY(4, level.data());
  ex->StraightenChainByY(2, two.data());
  // 2: halfway up; 3: above the last end, not clamped; 4: at the first end's height.
  // 7: at the ends' common height, onto the first end; 8: any other height, no cut, stays.
  ExpectPoints(All(),
               {{0, 0, 0}, {4, 2, 2}, {2, 1, 1}, {6, 3, 3}, {0, 0, 0}, {0, 5, 0}, {4, 5, 4}, {0, 5, 0}, {2, 6, 2}});
}

// Inner points get a new coordinate on the second axis, linear in their parameter along the first
// axis between the ends. The ends themselves stay.
TEST_F(ChainShaping, RemapChainCoordinateMapsInnerPointsLinearly) {
  Make({{0, 0, 0}, {0.5, 7, 9}, {-1, 7, 9}, {2, 0, 4}, {0, 3, 3}});
  // Points 0 and 4 both have x = 0, so there is no parameter and even point 1 keeps its z.
  const Chain degenerate = {0, 1, 4};  // ends at one x: no parameter
  ex->RemapChainCoordinate(3, degenerate.data(), 0, 2);
  const Chain two = {1, 2};
  ex->RemapChainCoordinate(2, two.data(), 0, 2);
  ExpectPoints(All(), {{0, 0, 0}, {0.5, 7, 9}, {-1, 7, 9}, {2, 0, 4}, {0, 3, 3}});

  // The ends have x 0 and 2 and z 0 and 4. Point 1 has x 0.5, so t = 0.25 and z = 1. Point 2 has x
  // -1, so t = -0.5 and z = -2; it is not clamped to the ends.
  const Chain chain = {0, 1, 2, 3};
  ex->RemapChainCoordinate(4, chain.data(), 0, 2);
  ExpectPoints(All(), {{0, 0, 0}, {0.5, 7, 1}, {-1, 7, -2}, {2, 0, 4}, {0, 3, 3}});
}

// Chain {0, 1, 2, 3} with t on x of 0, 0.25, -0.25 (beyond the first end) and 1.
TEST_F(ChainShaping, CurvesByNormalisedCoordinate) {
  // t = x / 4 from the ends at x 0 and 4. Shape puts a point on the end line at signed t, then
  // adds curve(|t|). For linear, point 2 gets -0.5 + 0.25 = -0.25. Offset only adds curve(|t|),
  // and does so only when its size exceeds 1e-6.
  const Points start = {{0, 0, 0}, {1, 5, 0}, {-1, 5, 0}, {4, 2, 0}};
  const Chain chain = {0, 1, 2, 3};
  enum Op { kShape, kOffset };
  struct Case {
    const char* name;
    Op op;
    CurveId curve;
    Bool negate;
    // t is read on axisFrom and the result is written on axisTo.
    Int32 axisFrom, axisTo;
    Points want;
  };
  // clang-format off
  const Case cases[] = {
      {"shape flat: the line between the ends", kShape, kFlat, false, 0, 1,
       {{0, 0, 0}, {1, 0.5, 0}, {-1, -0.5, 0}, {4, 2, 0}}},
      {"shape constant moves the ends too", kShape, kConst03, false, 0, 1,
       {{0, 0.3, 0}, {1, 0.8, 0}, {-1, -0.2, 0}, {4, 2.3, 0}}},
      {"shape linear: signed t for the line, |t| for the curve", kShape, kLinear, false, 0, 1,
       {{0, 0, 0}, {1, 0.75, 0}, {-1, -0.25, 0}, {4, 3, 0}}},
      {"shape linear negated", kShape, kLinear, true, 0, 1, {{0, 0, 0}, {1, 0.25, 0}, {-1, -0.75, 0}, {4, 1, 0}}},
      {"shape applies every offset", kShape, kTiny, false, 0, 1,
       {{0, 1e-6, 0}, {1, 0.5 + 1e-6, 0}, {-1, -0.5 + 1e-6, 0}, {4, 2 + 1e-6, 0}}},
      {"shape on its own axis reads the ends first", kShape, kRising, false, 0, 0,
       {{1, 0, 0}, {2.25, 5, 0}, {0.25, 5, 0}, {6, 2, 0}}},
      {"offset flat moves nothing", kOffset, kFlat, false, 0, 1, start},
      {"offset linear at |t|", kOffset, kLinear, false, 0, 1, {{0, 0, 0}, {1, 5.25, 0}, {-1, 5.25, 0}, {4, 3, 0}}},
      {"offset linear negated onto z", kOffset, kLinear, true, 0, 2,
       {{0, 0, 0}, {1, 5, -0.25}, {-1, 5, -0.25}, {4, 2, -1}}},
      {"offset of exactly 1e-6 skipped", kOffset, kTiny, false, 0, 1, start},
      {"offset above 1e-6 applied", kOffset, kSmall, false, 0, 1,
       {{0, 2e-6, 0}, {1, 5 + 2e-6, 0}, {-1, 5 + 2e-6, 0}, {4, 2 + 2e-6, 0}}},
      {"offset on its own axis reads the ends first", kOffset, kRising, false, 0, 0,
       {{1, 0, 0}, {2.25, 5, 0}, {0.25, 5, 0}, {6, 2, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts from the same start points, so no case sees another case's moves.
    SCOPED_TRACE(c.name);
    Make(start);
    if (c.op == kShape)
      ex->ShapeChainByCurve(4, chain.data(), c.axisFrom, c.axisTo, C(c.curve), c.negate);
    else
      ex->OffsetChainByCurve(4, chain.data(), c.axisFrom, c.axisTo, C(c.curve), c.negate);
    ExpectPoints(All(), c.want);
  }
}

// With only two points both are ends, so Straighten and Remap leave them. Shape still adds the
// rising curve at t 0 and 1: 0 + 1 = 1 and 2 + 2 = 4.
TEST_F(ChainShaping, TwoPointChains) {
  Make({{0, 0, 0}, {4, 2, 0}});
  const Chain chain = {0, 1};
  ex->StraightenChainByY(2, chain.data());
  ex->RemapChainCoordinate(2, chain.data(), 0, 1);
  ExpectPoints(All(), {{0, 0, 0}, {4, 2, 0}});
  ex->ShapeChainByCurve(2, chain.data(), 0, 1, C(kRising), false);
  ExpectPoints(All(), {{0, 1, 0}, {4, 4, 0}});
}

// Ends at one coordinate on the parameter axis give no parameter: nothing moves, and the operations
// with a result answer false rather than writing non-finite coordinates.
TEST_F(ChainShaping, EndsWithoutExtentLeaveThePointsInPlace) {
  // Point 2's x of 1e-7 makes the ends' x extent small enough to count as none. Chain up repeats
  // point 3 as every neighbour.
  const Points start = {{0, 0, 0}, {1, 5, 0}, {1e-7, 2, 0}, {0, 9, 9}, {0, 5, 0}};
  const Chain chain = {0, 1, 2};
  const Chain up = {3, 3, 3};
  // Points 0 and 4 both lie straight below the centre in the xy plane, so the angles of the ends
  // are equal.
  const Chain sameAngle = {0, 1, 4};
  Make(start);
  ex->ShapeChainByCurve(3, chain.data(), 0, 1, C(kConst03), false);
  ex->OffsetChainByCurve(3, chain.data(), 0, 1, C(kConst03), false);
  ex->RemapChainCoordinate(3, chain.data(), 0, 1);
  // A true result here would mean coordinates had been written from an undefined parameter.
  EXPECT_FALSE(
      ex->MoveChainAlongEdgesByCurve(3, chain.data(), up.data(), up.data(), 0, CUTKIND_OFFSET_Y, C(kConst03), false));
  EXPECT_FALSE(ex->ShapeChainAlongEdgesByCurve(3, chain.data(), up.data(), up.data(), 0, 1, C(kConst03), false));
  const Vector centre(0, 9, 0);  // both ends straight below it: one angle
  ex->OffsetChainByCurveAngle(3, sameAngle.data(), centre, 2, C(kConst03), false);
  // Tolerance 0 shows that none of the six calls wrote anything.
  ExpectPoints(All(), start, 0.0);
}

// First end at -170 degrees, last at 170: the clockwise sweep is 20 degrees across +-180.
TEST_F(ChainShaping, OffsetChainByCurveAngleSweepsClockwiseInTheAxisPlane) {
  // The clockwise sweep from -170 to -175 degrees covers 5 of the 20 degrees, giving t = 0.25.
  // Reaching 180 gives 10 of 20, so 0.5.
  const Float angles[] = {-170, -175, 180, 170};  // parameter 0, 0.25, 0.5, 1
  const Float want[] = {0, 0.25, 0.5, 1};
  const Chain chain = {0, 1, 2, 3};
  struct Case {
    Int32 axis, u, v;
    Bool negate;
  };
  // u and v name the two coordinates that form the angle plane for each axis. The angle is
  // measured from u toward v.
  const Case cases[] = {{0, 2, 1, false}, {1, 0, 2, false}, {2, 0, 1, false}, {2, 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << (c.negate ? " negated" : ""));
    // The centre's coordinate along the axis is 100 and the points' is 7. The cases still pass,
    // which shows that the axis coordinate plays no part.
    Vector centre(100, 100, 100);  // its coordinate along the axis plays no part
    (c.u == 0 ? centre.x : c.u == 1 ? centre.y : centre.z) = 1;
    (c.v == 0 ? centre.x : c.v == 1 ? centre.y : centre.z) = 2;
    Points start;
    for (Float a : angles) {
      // Points sit on a circle of radius 3 about (u, v) = (1, 2).
      Vector p(7, 7, 7);
      (c.u == 0 ? p.x : c.u == 1 ? p.y : p.z) = 1 + 3 * std::cos(a * kDeg);
      (c.v == 0 ? p.x : c.v == 1 ? p.y : p.z) = 2 + 3 * std::sin(a * kDeg);
      start.push_back(p);
    }
    Make(start);
    ex->OffsetChainByCurveAngle(4, chain.data(), centre, c.axis, C(kLinear), c.negate);
    // With the linear curve each point just gains t, or loses it when negated, along the axis.
    Points expected = start;
    for (size_t i = 0; i < 4; ++i)
      (c.axis == 0 ? expected[i].x : c.axis == 1 ? expected[i].y : expected[i].z) += (c.negate ? -1 : 1) * want[i];
    ExpectPoints(All(), expected, 1e-9);
  }
}

// Chain {0, 1, 2, 3} with chords 5, 5 and 10: arc parameters 0, 0.25, 0.5 and 1.
TEST_F(ChainShaping, CurvesByArcLength) {
  // Points 4 and 5 coincide, so the chain still has zero length. The direction vectors are not
  // unit length. The (1, 1, 1) direction for point 3 moves it by the full curve value on every
  // axis.
  const Points start = {{0, 0, 0}, {3, 4, 0}, {3, 4, 5}, {3, 4, 15}, {1, 1, 1}, {1, 1, 1}};
  const Chain chain = {0, 1, 2, 3};
  const Chain still = {4, 5};
  // One direction per chain entry. Point i moves by curve(t_i) times directions[i].
  const Vector directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
  enum Op { kOffsetArc, kShapeArc, kVectorsArc };
  struct Case {
    const char* name;
    Op op;
    CurveId curve;
    Bool negate;
    Int32 axis;
    const Chain* chain;
    Points want;
  };
  // clang-format off
  const Case cases[] = {
      {"offset linear", kOffsetArc, kLinear, false, 2, &chain,
       {{0, 0, 0}, {3, 4, 0.25}, {3, 4, 5.5}, {3, 4, 16}, {1, 1, 1}, {1, 1, 1}}},
      {"offset of exactly 1e-6 skipped", kOffsetArc, kTiny, true, 1, &chain, start},
      {"offset above 1e-6 negated", kOffsetArc, kSmall, true, 1, &chain,
       {{0, -2e-6, 0}, {3, 4 - 2e-6, 0}, {3, 4 - 2e-6, 5}, {3, 4 - 2e-6, 15}, {1, 1, 1}, {1, 1, 1}}},
      {"offset of a chain without length: every t is 0", kOffsetArc, kRising, false, 1, &still,
       {{0, 0, 0}, {3, 4, 0}, {3, 4, 5}, {3, 4, 15}, {1, 2, 1}, {1, 2, 1}}},
      {"shape flat: between the ends", kShapeArc, kFlat, false, 0, &chain,
       {{0, 0, 0}, {0.75, 4, 0}, {1.5, 4, 5}, {3, 4, 15}, {1, 1, 1}, {1, 1, 1}}},
      {"shape linear", kShapeArc, kLinear, false, 0, &chain,
       {{0, 0, 0}, {1, 4, 0}, {2, 4, 5}, {4, 4, 15}, {1, 1, 1}, {1, 1, 1}}},
      {"shape applies every offset", kShapeArc, kTiny, false, 0, &chain,
       {{1e-6, 0, 0}, {0.75 + 1e-6, 4, 0}, {1.5 + 1e-6, 4, 5}, {3 + 1e-6, 4, 15}, {1, 1, 1}, {1, 1, 1}}},
      {"along vectors", kVectorsArc, kLinear, false, 0, &chain,
       {{0, 0, 0}, {3, 4.25, 0}, {3, 4, 5.5}, {4, 5, 16}, {1, 1, 1}, {1, 1, 1}}},
      {"along vectors negated", kVectorsArc, kConst03, true, 0, &chain,
       {{-0.3, 0, 0}, {3, 3.7, 0}, {3, 4, 4.7}, {2.7, 3.7, 14.7}, {1, 1, 1}, {1, 1, 1}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(start);
    // Each case runs on its own chain's length. This is 2 for the still chain and 4 otherwise.
    const Int32 n = static_cast<Int32>(c.chain->size());
    Bool ok = false;
    if (c.op == kOffsetArc) ok = ex->OffsetChainByCurveArc(n, c.chain->data(), c.axis, C(c.curve), c.negate);
    if (c.op == kShapeArc) ok = ex->ShapeChainByCurveArc(n, c.chain->data(), c.axis, C(c.curve), c.negate);
    if (c.op == kVectorsArc)
      ok = ex->MoveChainAlongVectorsByCurveArc(n, c.chain->data(), directions, C(c.curve), c.negate);
    // Every case here is expected to succeed, including the skipped offset and the zero-length
    // chain.
    EXPECT_TRUE(ok);
    ExpectPoints(All(), c.want);
  }
}

// The edge toward D_i has unit direction (1, -1, 0) / sqrt(2). A distance of 0.5 along it shifts
// each of x and y by about 0.3536.
const Float kSlant = 0.5 / std::sqrt(2.0);  // 0.5 along a (2, -2, 0) edge, per axis

// With CUTKIND_OFFSET_Y the curve value is a change in y. A point slides along its edge to U for a
// positive value and to D for a negative one. It is written before the next point's edge is read,
// so a failing point leaves the earlier ones moved. The U edge gives y +0.5, and for negation the
// D edge reaches y -0.5 at x + 0.5.
TEST_F(ChainShaping, MoveChainAlongEdgesByCurveCutsByOffsetAndWritesAtOnce) {
  // clang-format off
  const std::vector<SlideCase> cases = {
      {"toward pos", kConst05, false, Row(kU), Row(kD), 0, true, {{0, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"negated: toward neg", kConst05, true, Row(kU), Row(kD), 0, true,
       {{.5, -.5, 0}, {1.5, -.5, 0}, {2.5, -.5, 0}, {3.5, -.5, 0}}},
      {"linear in x, |t|", kLinear, false, Row(kU), Row(kD), 0, true,
       {{0, 0, 0}, {1, 1. / 3, 0}, {2, 2. / 3, 0}, {3, 1, 0}}},
      {"pos -1: the neg edge, the offset keeping its sign", kConst05, false, With(Row(kU), 1, -1), Row(kD), 0, true,
       {{0, .5, 0}, {.5, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"both -1: stays", kConst05, false, With(Row(kU), 2, -1), With(Row(kD), 2, -1), 0, true,
       {{0, .5, 0}, {1, .5, 0}, {2, 0, 0}, {3, .5, 0}}},
      {"undefined cut: earlier points stay moved", kConst05, false, With(Row(kU), 2, kF), Row(kD), 0, false,
       {{0, .5, 0}, {1, .5, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"a later cut sees an earlier move", kConst05, false, With(Row(kU), 1, 0), Row(kD), 0, true,
       {{0, .5, 0}, {0, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
  };
  // clang-format on
  RunSlides(cases, [this](PolygonObjectEx& x, const SlideCase& c, const Int32* chain) {
    // Axis 0 supplies the parameter t, on the ends at x 0 and 3, giving t = 0, 1/3, 2/3 and 1.
    return x.MoveChainAlongEdgesByCurve(4, chain, c.toward1.data(), c.toward2.data(), c.axis, CUTKIND_OFFSET_Y,
                                        C(c.curve), c.negate);
  });
}

// Here the curve value is a distance along the edge, not a change in y. All edges are read from
// the points before any point moves. In the last case C1 slides toward C0's original place, giving
// (0.5, 0, 0). In the non-arc test it went to C0's moved place.
TEST_F(ChainShaping, MoveChainAlongEdgesByCurveArcSlidesByDistanceAfterAllCuts) {
  // clang-format off
  const std::vector<SlideCase> cases = {
      {"toward pos", kConst05, false, Row(kU), Row(kD), 0, true, {{0, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"negated: toward neg", kConst05, true, Row(kU), Row(kD), 0, true,
       {{kSlant, -kSlant, 0}, {1 + kSlant, -kSlant, 0}, {2 + kSlant, -kSlant, 0}, {3 + kSlant, -kSlant, 0}}},
      {"linear by arc length; a point without offset is not written", kLinear, false, Row(kU), Row(kD), 0, true,
       {{0, 0, 0}, {1, 1. / 3, 0}, {2, 2. / 3, 0}, {3, 1, 0}}},
      {"pos -1: away from the neg neighbour", kConst05, false, With(Row(kU), 0, -1), Row(kD), 0, true,
       {{-kSlant, kSlant, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"both -1: stays", kConst05, false, With(Row(kU), 3, -1), With(Row(kD), 3, -1), 0, true,
       {{0, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, 0, 0}}},
      {"cuts see the points before any move", kConst05, false, With(Row(kU), 1, 0), Row(kD), 0, true,
       {{0, .5, 0}, {.5, 0, 0}, {2, .5, 0}, {3, .5, 0}}},
  };
  // clang-format on
  RunSlides(cases, [this](PolygonObjectEx& x, const SlideCase& c, const Int32* chain) {
    // The arc parameter over unit chords is 0, 1/3, 2/3 and 1. U edges are vertical and 1 long, so
    // the distance equals the rise.
    return x.MoveChainAlongEdgesByCurveArc(4, chain, c.toward1.data(), c.toward2.data(), C(c.curve), c.negate);
  });
}

// Each point slides 0.5 along its edge toward Z_i, which is 5 away, arriving at (i, 0.3, 0.4). The
// chosen axis's coordinate is then restored. Keeping z gives y 0.3, and keeping y gives z 0.4.
TEST_F(ChainShaping, MoveChainAlongEdgesKeepAxisRestoresOneCoordinate) {
  const Vector c0(0, .3, 0);  // C0 after its slide toward Z0, z kept
  // C1 slides 0.5 along the unit vector toward the already moved C0. Its z is 0 and stays so.
  const Vector c1 = Vector(1, 0, 0) + (c0 - Vector(1, 0, 0)) * (0.5 / (c0 - Vector(1, 0, 0)).GetLength());
  // clang-format off
  const std::vector<SlideCase> cases = {
      {"keep z", kConst05, false, Row(kZ), Row(kD), 2, true, {{0, .3, 0}, {1, .3, 0}, {2, .3, 0}, {3, .3, 0}}},
      {"keep y", kConst05, false, Row(kZ), Row(kD), 1, true, {{0, 0, .4}, {1, 0, .4}, {2, 0, .4}, {3, 0, .4}}},
      {"pos -1: away from the neg neighbour", kConst05, false, With(Row(kZ), 2, -1), Row(kD), 2, true,
       {{0, .3, 0}, {1, .3, 0}, {2 - kSlant, kSlant, 0}, {3, .3, 0}}},
      {"both -1: stays", kConst05, false, With(Row(kZ), 0, -1), With(Row(kD), 0, -1), 2, true,
       {{0, 0, 0}, {1, .3, 0}, {2, .3, 0}, {3, .3, 0}}},
      {"a later cut sees an earlier move", kConst05, false, With(Row(kZ), 1, 0), Row(kD), 2, true,
       {c0, c1, {2, .3, 0}, {3, .3, 0}}},
  };
  // clang-format on
  RunSlides(cases, [this](PolygonObjectEx& x, const SlideCase& c, const Int32* chain) {
    // Here axis holds keepAxis, 2 or 1, the coordinate put back after the slide.
    return x.MoveChainAlongEdgesKeepAxis(4, chain, c.toward1.data(), c.toward2.data(), c.axis, C(c.curve), c.negate);
  });
}

// The target y on axis 1 is the line between the ends plus the curve value. With both ends at y 0
// that is just curve(t). All cuts are found before any point moves, so the undefined cut at F
// leaves every point unmoved and the call returns false.
TEST_F(ChainShaping, ShapeChainAlongEdgesByCurveArcSlidesToTargetsAfterAllCuts) {
  // clang-format off
  const std::vector<SlideCase> cases = {
      {"up to the target", kConst05, false, Row(kU), Row(kD), 1, true,
       {{0, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"negated: down", kConst05, true, Row(kU), Row(kD), 1, true,
       {{.5, -.5, 0}, {1.5, -.5, 0}, {2.5, -.5, 0}, {3.5, -.5, 0}}},
      {"linear; a point at its target is not written", kLinear, false, Row(kU), Row(kD), 1, true,
       {{0, 0, 0}, {1, 1. / 3, 0}, {2, 2. / 3, 0}, {3, 1, 0}}},
      {"higher -1: the lower edge's line", kConst05, false, With(Row(kU), 0, -1), Row(kD), 1, true,
       {{-.5, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"both -1: stays", kConst05, false, With(Row(kU), 1, -1), With(Row(kD), 1, -1), 1, true,
       {{0, .5, 0}, {1, 0, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"undefined cut: no point moved", kConst05, false, With(Row(kU), 2, kF), Row(kD), 1, false,
       {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
  };
  // clang-format on
  RunSlides(cases, [this](PolygonObjectEx& x, const SlideCase& c, const Int32* chain) {
    // Axis 1 is the target axis. The arc parameter comes from the chain's chord lengths.
    return x.ShapeChainAlongEdgesByCurveArc(4, chain, c.toward1.data(), c.toward2.data(), c.axis, C(c.curve), c.negate);
  });
}

// This variant writes each point at once, so an undefined cut leaves C0 and C1 moved. With higher
// -1 and a positive target the point stays. The arc variant instead slides along the lower edge's
// line, giving x -0.5.
TEST_F(ChainShaping, ShapeChainAlongEdgesByCurveSlidesAtOnceWithoutFallback) {
  // clang-format off
  const std::vector<SlideCase> cases = {
      {"up to the target", kConst05, false, Row(kU), Row(kD), 0, true,
       {{0, .5, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"negated: down", kConst05, true, Row(kU), Row(kD), 0, true,
       {{.5, -.5, 0}, {1.5, -.5, 0}, {2.5, -.5, 0}, {3.5, -.5, 0}}},
      {"linear in x", kLinear, false, Row(kU), Row(kD), 0, true, {{0, 0, 0}, {1, 1. / 3, 0}, {2, 2. / 3, 0}, {3, 1, 0}}},
      {"higher -1: stays", kConst05, false, With(Row(kU), 0, -1), Row(kD), 0, true,
       {{0, 0, 0}, {1, .5, 0}, {2, .5, 0}, {3, .5, 0}}},
      {"undefined cut: earlier points stay moved", kConst05, false, With(Row(kU), 2, kF), Row(kD), 0, false,
       {{0, .5, 0}, {1, .5, 0}, {2, 0, 0}, {3, 0, 0}}},
  };
  // clang-format on
  RunSlides(cases, [this](PolygonObjectEx& x, const SlideCase& c, const Int32* chain) {
    // t is read on axis 0 and the target is written on axis 1.
    return x.ShapeChainAlongEdgesByCurve(4, chain, c.toward1.data(), c.toward2.data(), c.axis, 1, C(c.curve), c.negate);
  });
}

// Ends (0, 0, 0) and (3, 3, 0); point (-1, 0, 0) lies beyond the first end at t = -1/3.
TEST_F(ChainShaping, ShapeChainAlongEdgesByCurveUsesSignedTForTheLineAndItsMagnitudeForTheCurve) {
  // Point 1's neighbours (-1, +-5) make its edges vertical, so x stays -1. The line value at t =
  // -1/3 is y -1, plus curve(1/3), gives y -2/3. The last end reaches 3 + 1 = 4 along its edge to
  // (3, 9).
  Make({{0, 0, 0}, {-1, 0, 0}, {3, 3, 0}, {-1, 5, 0}, {-1, -5, 0}, {3, 9, 0}, {3, -9, 0}});
  const Chain chain = {0, 1, 2};
  const Chain higher = {3, 3, 5};
  const Chain lower = {4, 4, 6};
  EXPECT_TRUE(ex->ShapeChainAlongEdgesByCurve(3, chain.data(), higher.data(), lower.data(), 0, 1, C(kLinear), false));
  ExpectPoints(All(), {{0, 0, 0}, {-1, -2. / 3, 0}, {3, 4, 0}, {-1, 5, 0}, {-1, -5, 0}, {3, 9, 0}, {3, -9, 0}});
}

TEST_F(ChainShaping, MoveChainToCoordinatesMovesOnlyTowardTargetsWithinTheEdge) {
  Make(SlideFixture());
  const Chain chain = Row(0);
  // These are targets on axis 1 (y) for C0..C3 in turn.
  const Float targets[] = {.5, 1.5, -1, 0};
  Chain higher = Row(kU), lower = Row(kD);
  // C1's target of 1.5 lies beyond U1's y of 1, so it stays. C2 reaches y -1 halfway along its
  // edge to D2 at (4, -2).
  EXPECT_TRUE(ex->MoveChainToCoordinates(4, chain.data(), higher.data(), lower.data(), 1, targets));
  ExpectPoints(First(4), {{0, .5, 0},   // inside its upper edge
                          {1, 0, 0},    // beyond its upper neighbour
                          {3, -1, 0},   // along its lower edge
                          {3, 0, 0}});  // already there

  Make(SlideFixture());
  // Without its lower edge C2 cannot go down. Without its upper edge C0 cannot go up. Both stay,
  // and the call still returns true.
  lower[2] = -1;
  higher[0] = -1;
  EXPECT_TRUE(ex->MoveChainToCoordinates(4, chain.data(), higher.data(), lower.data(), 1, targets));
  ExpectPoints(First(4), {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
}

// Keys at 170, -170 and -160 degrees in processing order (the array is taken last first) become
// knots at 170, 190 and 200 degrees.
class SmoothRing : public ChainShaping {
 protected:
  // A point on the circle of the given radius about the z axis, at the given height.
  static Vector At(Float degrees, Float radius, Float z) {
    return Vector(radius * std::cos(degrees * kDeg), radius * std::sin(degrees * kDeg), z);
  }
  void MakeRing() {
    Make({At(-160, 1, 4), At(-170, 1, 2), At(170, 1, 1),                   // keys 0..2
          At(-160, 2, 0), At(-170, 2, 0), At(180, 2, 0), At(170, 2, 0)});  // points 3..6
  }
  // The keys and points are given as chains, with the centre (0, 0) in the plane of axes 0 and 1.
  // Flag bits 1, 2 and 4 keep x, y and z.
  Bool Smooth(UInt32 flags) { return ex->SmoothRingBySpline(3, keys.data(), 4, points.data(), centre, 0, 1, flags); }

  const Chain keys = {0, 1, 2};
  // Point 6 matches key 2 at 170 degrees. Point 4 matches key 1 at 190, and point 3 matches key 0
  // at 200. Point 5 at 180 lies between keys.
  const Chain points = {3, 4, 5, 6};  // taken last first: 170, 180, 190, 200 degrees
  const Float centre[2] = {0, 0};
};

TEST_F(SmoothRing, PointsAtKeyAnglesTakeTheKeysPlaces) {
  MakeRing();
  ASSERT_TRUE(Smooth(0));
  // The points lie at radius 2, but the ones at key angles end up exactly on the keys at radius 1,
  // z included.
  ExpectPoints({P(3), P(4), P(6)}, {P(0), P(1), P(2)}, 1e-12);
  const Vector between = P(5);                     // 180 degrees: between the keys at 170 and 190
  EXPECT_NEAR(between.x, At(170, 1, 0).x, 1e-12);  // both keys share x
  EXPECT_GT(between.y, At(-170, 1, 0).y);
  EXPECT_LT(between.y, At(170, 1, 0).y);
  // The z values of the neighbouring keys are 1 at 170 degrees and 2 at 190 degrees.
  EXPECT_GT(between.z, 1.0);
  EXPECT_LT(between.z, 2.0);
}

// Outside the keys' angles a curve only repeats its end knot: the point would land on a key.
TEST_F(SmoothRing, APointOutsideTheKeysAnglesFailsAndMovesNothing) {
  // Point 3 moved to 210 lies past the last key at 200. Point 6 at 160 lies short of the first key
  // at 170.
  struct Case {
    const char* what;
    Int32 point;  // the point of MakeRing that moves out
    Float degrees;
  } cases[] = {
      {"past the last key", 3, 210},
      {"before the first key: one turn later", 6, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeRing();
    object->GetPointW()[c.point] = At(c.degrees, 2, 0);
    const Points before = All();
    // The other points could still be placed, yet none of them moves. The call fails as a whole.
    EXPECT_FALSE(Smooth(0));
    ExpectPoints(All(), before, 0.0);
  }
}

TEST_F(SmoothRing, FlagsKeepCoordinates) {
  struct Case {
    UInt32 flags;
    Bool keepX, keepY, keepZ;
  };
  // Only the points at key angles are checked. For each of them every coordinate is either its old
  // value or the key's value.
  const Case cases[] = {
      {1, true, false, false}, {2, false, true, false}, {4, false, false, true}, {7, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    MakeRing();
    const Points before = All();
    ASSERT_TRUE(Smooth(c.flags));
    // Pairs of a point index and the key at its angle.
    const Int32 pointAtKey[3][2] = {{3, 0}, {4, 1}, {6, 2}};  // point 5 lies between keys
    for (const auto& [i, k] : pointAtKey) {
      const Vector& was = before[size_t(i)];
      const Vector key = P(k);
      ExpectPoints({P(i)}, {Vector(c.keepX ? was.x : key.x, c.keepY ? was.y : key.y, c.keepZ ? was.z : key.z)});
    }
  }
}

TEST_F(SmoothRing, AFailedListOrCurveMovesNothingAndReleasesTheCurves) {
  // The three host curves (the knot lists of three keys are on the stack).
  for (Int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    MakeRing();
    const Points before = All();
    hostmem::FailAllocationAfter(k);
    EXPECT_FALSE(Smooth(0));
    hostmem::FailAllocationAfter(0);
    ExpectPoints(All(), before, 0.0);
  }

  // Only two curve slots left and no memory to grow the table: the third curve cannot be had.
  MakeRing();
  const Points before = All();
  {
    // While others lives, exactly two curve slots report a use count of 0. That is one fewer than
    // the three curves the smoothing needs.
    const FullCurveTable others(2);
    std::vector<Int32> freed;
    for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s)
      if (SplineDataEx::UseCount(s) == 0) freed.push_back(s);
    ASSERT_EQ(freed.size(), 2u);
    EXPECT_FALSE(Smooth(0));
    ExpectPoints(All(), before, 0.0);
    // The two slots the failed call could take are free again afterwards.
    EXPECT_EQ(SplineDataEx::UseCount(freed[0]), 0u);
    EXPECT_EQ(SplineDataEx::UseCount(freed[1]), 0u);
  }
}

// Chords of 5: arc positions 0, 5, 10, 15, 20. The keys 0, 2, 4 lie on one line at even spacing, so
// the three curves are linear: a non-key point goes to 0.6 s on x.
class SmoothChain : public ChainShaping {
 protected:
  // Point 1 sits 4 above the line and point 3 sits 4 out along z. Flags 2 and 4 keep those
  // offsets.
  void MakeChain() { Make({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}, {9, 0, 4}, {12, 0, 0}}); }
  const Chain chain = {0, 1, 2, 3, 4};
  // Key positions index into the chain array, not into the object's points.
  const Int32 keys[3] = {0, 2, 4};
};

TEST_F(SmoothChain, NonKeyPointsGoOntoTheCurvesThroughTheKeys) {
  struct Case {
    UInt32 flags;
    Points want;
  };
  // clang-format off
  const Case cases[] = {
      {0, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}}},
      {1, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}}},
      {2, {{0, 0, 0}, {3, 4, 0}, {6, 0, 0}, {9, 0, 0}, {12, 0, 0}}},
      {4, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 4}, {12, 0, 0}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    MakeChain();
    // Point 1 at arc 5 and point 3 at arc 15 go to x = 0.6 s, that is 3 and 9. The linear curves
    // through the keys give y and z 0.
    ASSERT_TRUE(ex->SmoothChainBySpline(5, chain.data(), 3, keys, c.flags));
    ExpectPoints(All(), c.want);
  }
}

TEST_F(SmoothChain, KeyPointsKeepTheirPlaceExactly) {
  // Keys 1 and 3 off the line of the others: the curves bend, and the keys stay where they were.
  MakeChain();
  const Points before = All();
  // Keys at chain positions 1, 3 and 4 bend the curves through (3, 4, 0) and (9, 0, 4).
  const Int32 bent[3] = {1, 3, 4};
  ASSERT_TRUE(ex->SmoothChainBySpline(5, chain.data(), 3, bent, 0));
  // Tolerance 0: key points are not rewritten from the curves, even by rounding.
  ExpectPoints({P(1), P(3), P(4)}, {before[1], before[3], before[4]}, 0.0);
  EXPECT_NE(P(2).y, before[2].y);
}

TEST_F(SmoothChain, RefusedInputsMoveNothing) {
  // Position 5 is one past the five-entry chain.
  const Int32 outside[3] = {0, 2, 5};
  const Int32 negative[3] = {-1, 2, 4};
  struct Case {
    const char* name;
    Int32 n, nKeys;
    const Int32* keyPositions;
    Int failAfter;
  };
  // clang-format off
  const Case cases[] = {
      {"key past the chain", 5, 3, outside, 0},
      {"negative key", 5, 3, negative, 0},
      {"no keys", 5, 0, keys, 0},
      {"empty chain", 0, 3, keys, 0},
      {"no first curve", 5, 3, keys, 1},  // the lengths and knot lists of a short chain are on the stack
      {"no second curve", 5, 3, keys, 2},
      {"no third curve", 5, 3, keys, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeChain();
    const Points before = All();
    // A failAfter of 0 means no failure is set, so only the bad arguments refuse those cases.
    hostmem::FailAllocationAfter(c.failAfter);
    EXPECT_FALSE(ex->SmoothChainBySpline(c.n, chain.data(), c.nKeys, c.keyPositions, 0));
    hostmem::FailAllocationAfter(0);
    ExpectPoints(All(), before, 0.0);
  }
}

// Edge A (0, 0, 0) -> (2, 0, 2) has z = x at y 0; edge B (0, 2, 4) -> (2, 2, 6) has z = 4 + x at y 2.
TEST_F(ChainShaping, FillDepthBilinearInterpolatesBetweenTwoEdges) {
  // The parameter along an edge comes from x and the blend between edges from y, and neither is
  // clamped. For (1, 3), A gives z 1 and B gives z 5. At y 3, 1.5 of the way from A to B, that is
  // z 1 + 1.5 * 4 = 7.
  struct Case {
    const char* name;
    Points edges;   // a0, a1, b0, b1
    Points listed;  // the listed points before
    std::vector<Float> z;
  };
  // clang-format off
  const Case cases[] = {
      {"between and beyond",
       {{0, 0, 0}, {2, 0, 2}, {0, 2, 4}, {2, 2, 6}},
       {{1, 1, 99}, {1, 0, 99}, {1, 3, 99}, {3, 1, 99}},
       {3, 1, 7, 5}},
      {"edges at one height", {{0, 0, 0}, {2, 0, 2}, {0, 0, 4}, {2, 0, 6}}, {{1, 1, 99}}, {99}},
      {"an edge without x extent", {{0, 0, 0}, {0, 0, 2}, {0, 2, 4}, {2, 2, 6}}, {{1, 1, 99}}, {99}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Points start = c.edges;
    start.insert(start.end(), c.listed.begin(), c.listed.end());
    Make(start);
    Chain listed;
    // Listed points follow the four edge points, from index 4 on.
    for (size_t k = 0; k < c.listed.size(); ++k) listed.push_back(4 + static_cast<Int32>(k));
    // The corners are passed as 0, 1, 3, 2.
    ex->FillDepthBilinear(0, 1, 3, 2, static_cast<Int32>(listed.size()), listed.data());
    for (size_t k = 0; k < c.listed.size(); ++k) {
      const Vector p = P(listed[k]);
      // Only z is written. x and y stay exactly as they were.
      EXPECT_EQ(p.x, c.listed[k].x);
      EXPECT_EQ(p.y, c.listed[k].y);
      EXPECT_NEAR(p.z, c.z[k], kNear);
    }
    ExpectPoints(First(4), c.edges, 0.0);
  }
}

TEST_F(ChainShaping, EmptyChainsDoNothingAndReportFailure) {
  Make(SlideFixture());
  const Points start = All();
  // n is 0 with a valid one-entry array behind every pointer, so only the count can make the calls
  // refuse.
  const Int32 one = 0;
  const Float target = 5;
  const Float centre[2] = {0, 0};
  const Vector direction(1, 1, 1);
  const SplineDataEx* c = C(kConst05);
  // The operations with no result must simply do nothing.
  ex->StraightenChainByY(0, &one);
  ex->RemapChainCoordinate(0, &one, 0, 1);
  ex->ShapeChainByCurve(0, &one, 0, 1, c, false);
  ex->OffsetChainByCurve(0, &one, 0, 1, c, false);
  ex->OffsetChainByCurveAngle(0, &one, Vector(), 2, c, false);
  ex->FillDepthBilinear(0, 1, 2, 3, 0, &one);
  EXPECT_FALSE(ex->OffsetChainByCurveArc(0, &one, 1, c, false));
  EXPECT_FALSE(ex->ShapeChainByCurveArc(0, &one, 1, c, false));
  EXPECT_FALSE(ex->MoveChainAlongVectorsByCurveArc(0, &one, &direction, c, false));
  EXPECT_FALSE(ex->MoveChainAlongEdgesByCurve(0, &one, &one, &one, 0, CUTKIND_OFFSET_Y, c, false));
  EXPECT_FALSE(ex->MoveChainAlongEdgesByCurveArc(0, &one, &one, &one, c, false));
  EXPECT_FALSE(ex->MoveChainAlongEdgesKeepAxis(0, &one, &one, &one, 2, c, false));
  EXPECT_FALSE(ex->ShapeChainAlongEdgesByCurveArc(0, &one, &one, &one, 1, c, false));
  EXPECT_FALSE(ex->ShapeChainAlongEdgesByCurve(0, &one, &one, &one, 0, 1, c, false));
  EXPECT_FALSE(ex->MoveChainToCoordinates(0, &one, &one, &one, 1, &target));
  // A ring with no points fails, and so does a ring with no keys.
  EXPECT_FALSE(ex->SmoothRingBySpline(1, &one, 0, &one, centre, 0, 1, 0));
  EXPECT_FALSE(ex->SmoothRingBySpline(0, &one, 1, &one, centre, 0, 1, 0));
  EXPECT_FALSE(ex->SmoothChainBySpline(0, &one, 1, &one, 0));
  ExpectPoints(All(), start, 0.0);
}

// The arc-length operations on a chain longer than their stack scratch take host memory; when it
// cannot be had they move nothing. A chain that fits the stack needs no host memory at all.
TEST_F(ChainShaping, ScratchBuffersThatCannotBeHadMoveNothing) {
  // The chain C0..C3 and its neighbours, run round ten times: longer than the stack scratch.
  constexpr Int32 kLaps = 10, n = 4 * kLaps;
  // The long chain must really exceed the inline scratch. Otherwise the failing allocations would
  // never be reached.
  static_assert(n > ChainScratch<Float>::kInline);
  // The same four indices are repeated ten times, so each point appears ten times in the chain.
  Chain chain, up, down;
  for (Int32 lap = 0; lap < kLaps; ++lap)
    for (Int32 i = 0; i < 4; ++i) {
      chain.push_back(i);
      up.push_back(kU + i);
      down.push_back(kD + i);
    }
  // One direction per entry of the long chain.
  const std::vector<Vector> directions(static_cast<size_t>(n), Vector(1, 0, 0));
  const SplineDataEx* c = C(kConst05);
  using Call = std::function<Bool(PolygonObjectEx&, Int32)>;
  struct Case {
    const char* name;
    Int buffers;  // scratch allocations the operation makes for the long chain
    Call call;
  };
  // clang-format off
  const Case cases[] = {
      {"offset arc", 1, [&](PolygonObjectEx& x, Int32 m) { return x.OffsetChainByCurveArc(m, chain.data(), 1, c, false); }},
      {"shape arc", 1, [&](PolygonObjectEx& x, Int32 m) { return x.ShapeChainByCurveArc(m, chain.data(), 1, c, false); }},
      {"vectors arc", 1,
       [&](PolygonObjectEx& x, Int32 m) {
         return x.MoveChainAlongVectorsByCurveArc(m, chain.data(), directions.data(), c, false);
       }},
      {"edges arc", 3,
       [&](PolygonObjectEx& x, Int32 m) {
         return x.MoveChainAlongEdgesByCurveArc(m, chain.data(), up.data(), down.data(), c, false);
       }},
      {"keep axis", 1,
       [&](PolygonObjectEx& x, Int32 m) {
         return x.MoveChainAlongEdgesKeepAxis(m, chain.data(), up.data(), down.data(), 2, c, false);
       }},
      {"shape edges arc", 3,
       [&](PolygonObjectEx& x, Int32 m) {
         return x.ShapeChainAlongEdgesByCurveArc(m, chain.data(), up.data(), down.data(), 1, c, false);
       }},
  };
  // clang-format on
  for (const Case& cs : cases) {
    // Failing each of the operation's allocations in turn makes the call return false and leaves
    // every point exactly in place.
    for (Int k = 1; k <= cs.buffers; ++k) {
      SCOPED_TRACE(testing::Message() << cs.name << ", allocation " << k);
      Make(SlideFixture());
      const Points start = All();
      hostmem::FailAllocationAfter(k);
      // Each call runs on all n entries of the long chain.
      EXPECT_FALSE(cs.call(*ex, n));
      hostmem::FailAllocationAfter(0);
      ExpectPoints(All(), start, 0.0);
    }
    SCOPED_TRACE(testing::Message() << cs.name << ", short chain");
    Make(SlideFixture());
    hostmem::FailAllocationAfter(1);
    // The first four entries are C0..C3. With the first allocation set to fail the call still
    // succeeds, so a chain that fits the stack takes no host memory.
    EXPECT_TRUE(cs.call(*ex, 4));
    hostmem::FailAllocationAfter(0);
  }
}

}  // namespace
