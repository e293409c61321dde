/*
 * Tests PolygonObjectEx and BaseObjectEx as wrappers over a host object that they do not own. A
 * wrapper reads and edits the object's points in place, changes nothing when it is destroyed, and
 * maps points between object spaces. WrapperTest builds a four-point object with a quad and a
 * triangle, frees it after each test, and lets LeakCheckedTest check host memory around it. Point
 * edits run from a table of cases that each start from the same two points. Point mapping runs
 * from a table of placements.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "globalEx.h"
#include "support/leakCheckedTest.h"

namespace {

// A builder-like wrapper: the most-derived class hands its object to the core.
class DerivedWrapper : public PolygonObjectEx {
 public:
  // Naming exBaseObjectCore in this initializer list is only legal for a virtual base, so here the
  // most-derived class is the one that hands the object to the shared core.
  explicit DerivedWrapper(PolygonObject* object) : exBaseObjectCore(object), PolygonObjectEx(object) {}
};

// Compares component by component with a tolerance, since rotations and inverses leave round-off
// that exact Vector equality would reject.
void ExpectNear(const Vector& actual, const Vector& expected, double tol = 1e-12) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Four points, one quad and a triangle; the object is freed and leaks are checked after each test.
class WrapperTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    // Four points and two polygons: the quad 0-1-2-3 and the triangle 0-2-3. The point-edit cases
    // only ever touch points 0 and 1.
    object = PolygonObject::Alloc(4, 2);
    ASSERT_NE(object, nullptr);
    const Vector points[] = {{3, 1, 2}, {1, -4, 5}, {0, 0, 0}, {-2, 7, 1}};
    for (Int32 i = 0; i < 4; ++i) object->GetPointW()[i] = points[i];
    object->GetPolygonW()[0] = CPolygon(0, 1, 2, 3);
    object->GetPolygonW()[1] = CPolygon(0, 2, 3);
  }
  void TearDown() override {
    BaseObject* base = object;
    BaseObject::Free(base);
    LeakCheckedTest::TearDown();
  }
  Vector Point(Int32 i) const { return object->GetPointR()[i]; }

  PolygonObject* object = nullptr;
};

TEST_F(WrapperTest, EveryWrapperHoldsItsObjectAndDestroyingOneLeavesTheObjectAsItWas) {
  // One point selected, one polygon selected and one polygon hidden, so the test can see that no
  // wrapper clears any of them.
  object->GetPointS()->Select(1);
  object->GetPolygonS()->Select(0);
  object->GetPolygonH()->Select(1);
  const std::vector<Vector> points(object->GetPointR(), object->GetPointR() + 4);
  const std::vector<CPolygon> polygons(object->GetPolygonR(), object->GetPolygonR() + 2);
  // Host blocks live with only the object; the wrappers must leave the count at this value.
  const Int liveWithObject = hostmem::LiveCount();
  {
    // Three kinds of wrapper over the same object at once; all must report that object and leave
    // it untouched when they go out of scope.
    PolygonObjectEx plain(object);
    DerivedWrapper derived(object);
    BaseObjectEx base(object);
    EXPECT_EQ(plain.PolygonOp(), object);
    EXPECT_EQ(derived.PolygonOp(), object);
    EXPECT_EQ(derived.PointOp(), object);
    EXPECT_EQ(base.BaseOp(), object);
    EXPECT_EQ(derived.GetPointX(0), 3.0);
  }
  EXPECT_EQ(hostmem::LiveCount(), liveWithObject);
  ASSERT_EQ(object->GetPointCount(), 4);
  ASSERT_EQ(object->GetPolygonCount(), 2);
  EXPECT_EQ(std::vector<Vector>(object->GetPointR(), object->GetPointR() + 4), points);
  EXPECT_EQ(std::vector<CPolygon>(object->GetPolygonR(), object->GetPolygonR() + 2), polygons);
  EXPECT_EQ(object->GetPointS()->GetIndices(), std::vector<Int32>{1});
  EXPECT_EQ(object->GetPolygonS()->GetIndices(), std::vector<Int32>{0});
  EXPECT_EQ(object->GetPolygonH()->GetIndices(), std::vector<Int32>{1});
}

// Each row edits the fixture's points 0 (3, 1, 2) and 1 (1, -4, 5) and names the results.
struct PointEditCase {
  const char* name;
  void (*edit)(PolygonObjectEx&);
  Vector point0;
  Vector point1;
};

// Worked example: MovePointZY(0, 1, 2) adds 1 to z and 2 to y, so (3, 1, 2) becomes (3, 3, 3).
// SetPointRelative(0, 1, (1, 1, 1)) sets point 0 to point 1 plus the offset, (2, -3, 6); on point
// 0 itself it adds to the point, giving (4, 2, 3).
const PointEditCase kPointEditCases[] = {
    {"SetPointX", [](PolygonObjectEx& w) { w.SetPointX(0, 9); }, {9, 1, 2}, {1, -4, 5}},
    {"SetPointY", [](PolygonObjectEx& w) { w.SetPointY(0, 9); }, {3, 9, 2}, {1, -4, 5}},
    {"SetPointZ", [](PolygonObjectEx& w) { w.SetPointZ(0, 9); }, {3, 1, 9}, {1, -4, 5}},
    {"SetPointXY keeps z", [](PolygonObjectEx& w) { w.SetPointXY(0, 8, 9); }, {8, 9, 2}, {1, -4, 5}},
    {"SetPointXZ keeps y", [](PolygonObjectEx& w) { w.SetPointXZ(0, 8, 9); }, {8, 1, 9}, {1, -4, 5}},
    {"AddPointX", [](PolygonObjectEx& w) { w.AddPointX(0, 0.5); }, {3.5, 1, 2}, {1, -4, 5}},
    {"AddPointY", [](PolygonObjectEx& w) { w.AddPointY(0, 0.5); }, {3, 1.5, 2}, {1, -4, 5}},
    {"AddPointZ", [](PolygonObjectEx& w) { w.AddPointZ(0, 0.5); }, {3, 1, 2.5}, {1, -4, 5}},
    {"MovePoint", [](PolygonObjectEx& w) { w.MovePoint(0, Vector(1, 2, 3)); }, {4, 3, 5}, {1, -4, 5}},
    {"MovePointXYZ", [](PolygonObjectEx& w) { w.MovePointXYZ(0, 1, 2, 3); }, {4, 3, 5}, {1, -4, 5}},
    {"MovePointZY takes z first", [](PolygonObjectEx& w) { w.MovePointZY(0, 1, 2); }, {3, 3, 3}, {1, -4, 5}},
    {"SetPointXMoveYZ", [](PolygonObjectEx& w) { w.SetPointXMoveYZ(0, 7, 1, 2); }, {7, 2, 4}, {1, -4, 5}},
    {"SetPointRelative", [](PolygonObjectEx& w) { w.SetPointRelative(0, 1, Vector(1, 1, 1)); }, {2, -3, 6}, {1, -4, 5}},
    {"SetPointRelative on itself",
     [](PolygonObjectEx& w) { w.SetPointRelative(0, 0, Vector(1, 1, 1)); },
     {4, 2, 3},
     {1, -4, 5}},
    {"SetPointRelativeXYZ", [](PolygonObjectEx& w) { w.SetPointRelativeXYZ(1, 0, 0, 0, -1); }, {3, 1, 2}, {3, 1, 1}},
    {"SetPointZRelative", [](PolygonObjectEx& w) { w.SetPointZRelative(0, 1, 1); }, {3, 1, 6}, {1, -4, 5}},
    {"SetPointZRelative on itself", [](PolygonObjectEx& w) { w.SetPointZRelative(1, 1, 1); }, {3, 1, 2}, {1, -4, 6}},
    {"CopyPointX", [](PolygonObjectEx& w) { w.CopyPointX(0, 1); }, {1, 1, 2}, {1, -4, 5}},
    {"CopyPointY", [](PolygonObjectEx& w) { w.CopyPointY(0, 1); }, {3, -4, 2}, {1, -4, 5}},
    {"CopyPointZ", [](PolygonObjectEx& w) { w.CopyPointZ(0, 1); }, {3, 1, 5}, {1, -4, 5}},
    {"CopyPointXZ keeps y", [](PolygonObjectEx& w) { w.CopyPointXZ(0, 1); }, {1, 1, 5}, {1, -4, 5}},
};

TEST_F(WrapperTest, PointEditsChangeOnlyTheirCoordinates) {
  const Vector p0 = Point(0), p1 = Point(1);
  for (const PointEditCase& c : kPointEditCases) {
    SCOPED_TRACE(c.name);
    // Points are restored before each case because every edit writes straight into the object.
    object->GetPointW()[0] = p0;
    object->GetPointW()[1] = p1;
    PolygonObjectEx wrapper(object);
    c.edit(wrapper);
    EXPECT_EQ(Point(0), c.point0);
    EXPECT_EQ(Point(1), c.point1);
    // Point 3 must never change, which shows that no edit spills past the points it names.
    EXPECT_EQ(Point(3), Vector(-2, 7, 1));
  }
}

TEST_F(WrapperTest, PointReadsAndDistances) {
  PolygonObjectEx wrapper(object);
  // The pointer reads return the object's own arrays offset by the index.
  EXPECT_EQ(wrapper.GetPointR(1), object->GetPointR() + 1);
  EXPECT_EQ(wrapper.GetPointW(3), object->GetPointW() + 3);
  EXPECT_EQ(Vector(wrapper.GetPointX(1), wrapper.GetPointY(1), wrapper.GetPointZ(1)), Vector(1, -4, 5));
  // Points 0 and 1 differ by (2, 5, -3), so the distance is the square root of 38.
  EXPECT_DOUBLE_EQ(wrapper.PointDistance(0, 1), std::sqrt(4.0 + 25.0 + 9.0));
  EXPECT_EQ(wrapper.PointDistance(2, 2), 0.0);

  struct {
    Int32 i, j;
    Bool signedResult;
    Float expected;
  } const distanceX[] = {{0, 1, true, -2}, {0, 1, false, 2}, {1, 0, true, 2}, {1, 0, false, 2}, {0, 0, true, 0}};
  for (const auto& c : distanceX) {
    EXPECT_EQ(wrapper.PointDistanceX(c.i, c.j, c.signedResult), c.expected)
        << c.i << " " << c.j << " " << c.signedResult;
  }
}

TEST_F(WrapperTest, PointAccessFollowsTheObjectThroughAResize) {
  PolygonObjectEx wrapper(object);
  // The object grows to 300 points after the wrapper is made, and the wrapper must reach the new
  // point array.
  ASSERT_TRUE(object->ResizeObject(300, 2));
  // Point 299 is set to point 0 plus (1, 0, 0), giving (4, 1, 2).
  wrapper.SetPointRelativeXYZ(299, 0, 1, 0, 0);
  EXPECT_EQ(object->GetPointR()[299], Vector(4, 1, 2));
  EXPECT_EQ(wrapper.GetPointY(299), 1.0);
}

TEST_F(WrapperTest, DeselectAllClearsPointAndPolygonSelectionsOnly) {
  // Fills the selections and also the hidden sets, which both deselect calls must leave alone.
  auto fill = [this] {
    object->GetPointS()->SelectAll(0, 3);
    object->GetPolygonS()->SelectAll(0, 1);
    object->GetPointH()->Select(2);
    object->GetPolygonH()->Select(1);
  };
  PolygonObjectEx wrapper(object);

  fill();
  // Clears points only: the two selected polygons stay selected.
  wrapper.DeselectAllPoints();
  EXPECT_EQ(object->GetPointS()->GetCount(), 0);
  EXPECT_EQ(object->GetPolygonS()->GetCount(), 2);

  fill();
  wrapper.DeselectAll();
  EXPECT_EQ(object->GetPointS()->GetCount(), 0);
  EXPECT_EQ(object->GetPolygonS()->GetCount(), 0);
  EXPECT_EQ(object->GetPointH()->GetIndices(), std::vector<Int32>{2});
  EXPECT_EQ(object->GetPolygonH()->GetIndices(), std::vector<Int32>{1});
}

// Placement of the wrapped object and of from, a point in from's space and where it lands in the
// wrapped object's space.
struct MappingCase {
  const char* name;
  Vector wrappedPos, wrappedRot, wrappedScale;
  Vector fromPos, fromScale;
  Vector p;
  Vector expected;
};

// Worked example for both moved: p at scale 2 from (10, 0, 0) is world (12, 2, 2), and taking away
// the wrapped position (1, 2, 3) gives (11, 0, -1). In the turned case, world (11, 0, 0) lies
// along the wrapped object's negative z axis, which gives (0, 0, -11).
const MappingCase kMappingCases[] = {
    {"both at rest", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
    {"both moved", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {10, 0, 0}, {2, 2, 2}, {1, 1, 1}, {11, 0, -1}},
    // Heading pi/2 turns the wrapped object's z axis onto world -x.
    {"wrapped turned",
     {0, 0, 0},
     {std::numbers::pi / 2, 0, 0},
     {1, 1, 1},
     {10, 0, 0},
     {1, 1, 1},
     {1, 0, 0},
     {0, 0, -11}},
    // A singular wrapped matrix maps like the identity: the result is p in world space.
    {"wrapped singular", {5, 5, 5}, {0, 0, 0}, {0, 1, 1}, {10, 0, 0}, {2, 2, 2}, {1, 1, 1}, {12, 2, 2}},
};

TEST(MapPointFromObject, MapsBetweenTheTwoLocalSpaces) {
  // Both objects are freed in every round, so after the loop the live count must match this
  // snapshot.
  const Int liveBefore = hostmem::LiveCount();
  for (const MappingCase& c : kMappingCases) {
    SCOPED_TRACE(c.name);
    BaseObject* wrapped = BaseObject::Alloc(Onull);
    BaseObject* from = BaseObject::Alloc(Onull);
    ASSERT_NE(wrapped, nullptr);
    ASSERT_NE(from, nullptr);
    wrapped->SetRelPos(c.wrappedPos);
    wrapped->SetRelRot(c.wrappedRot);
    wrapped->SetRelScale(c.wrappedScale);
    from->SetRelPos(c.fromPos);
    from->SetRelScale(c.fromScale);
    const BaseObjectEx wrapper(wrapped);
    ExpectNear(wrapper.MapPointFromObject(from, c.p), c.expected);
    BaseObject::Free(from);
    BaseObject::Free(wrapped);
  }
  EXPECT_EQ(hostmem::LiveCount(), liveBefore);
}

TEST(MapPointFromObject, FromTheWrappedObjectOrItsChild) {
  BaseObject* wrapped = BaseObject::Alloc(Onull);
  BaseObject* child = BaseObject::Alloc(Onull);
  ASSERT_NE(wrapped, nullptr);
  ASSERT_NE(child, nullptr);
  // child sits under wrapped, so its placement is relative to wrapped.
  child->InsertUnder(wrapped);
  wrapped->SetRelPos(Vector(4, -2, 7));
  wrapped->SetRelRot(Vector(0.3, -0.4, 1.1));
  wrapped->SetRelScale(Vector(2, 1, 0.5));
  child->SetRelPos(Vector(1, 0, 0));
  const BaseObjectEx wrapper(wrapped);
  const Vector p(1.5, -3, 8);
  // From the wrapped object itself the map is the identity. From its child it adds only the
  // child's offset (1, 0, 0), whatever wrapped's own position, rotation and scale. The looser
  // tolerance covers round-off through that rotation and scale.
  ExpectNear(wrapper.MapPointFromObject(wrapped, p), p, 1e-9);
  ExpectNear(wrapper.MapPointFromObject(child, p), p + Vector(1, 0, 0), 1e-9);
  BaseObject::Free(wrapped);
}

}  // namespace
