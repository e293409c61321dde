/*
 * Exercises the polygon object's allocation, its resizing through ResizeObject or the two
 * count-change messages, and the removal of n-gon records. The checks cover arrays kept, zeroed or
 * trimmed, selections and the n-gon table following the counts, and refused changes that leave
 * counts, array pointers and the live allocation count untouched. PentagonMesh supplies one n-gon
 * record next to a separate triangle, and SendCountChange packs a count change into a
 * VariableChanged. hostmem gives leak counts and failure injection, and CheckMesh reports
 * inconsistencies as a non-empty string.
 */
#include "host/pointobject.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/host.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
// Two quads and a triangle melted into one n-gon record: quad (0,1,2,3) + triangle (2,1,4).
PolygonObjectPtr PentagonMesh() {
  // Only polygons 0 and 1 are melted, so triangle (3,2,5) stays a plain polygon outside the single
  // record.
  PolygonObjectPtr op = MakeMesh(LinePoints(6), {CPolygon(0, 1, 2, 3), CPolygon(2, 1, 4), CPolygon(3, 2, 5)});
  SelectPolygons(op.get(), {0, 1});
  EXPECT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  EXPECT_EQ(op->GetNgonCount(), 1);
  return op;
}

// Both MSG_POINTS_CHANGED and MSG_POLYGONS_CHANGED carry the old and new counts this way; the
// result is Message's answer, false when the change is refused.
Bool SendCountChange(PolygonObject* op, Int32 message, Int32 oldCount, Int32 newCount) {
  VariableChanged vc;
  vc.old_cnt = oldCount;
  vc.new_cnt = newCount;
  return op->Message(message, &vc);
}
}  // namespace

TEST(PolygonObject, AllocGivesZeroedSharedArraysAndNoTags) {
  // Taken first so that, after freeing both objects and the refused negative Alloc, an equal count
  // shows nothing leaked.
  const Int live = hostmem::LiveCount();
  PolygonObject* op = PolygonObject::Alloc(3, 2);
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->GetType(), Opolygon);
  EXPECT_EQ(op->GetPointCount(), 3);
  EXPECT_EQ(op->GetPolygonCount(), 2);
  // Equal read and write pointers show that each array is one shared block.
  EXPECT_EQ(op->GetPointR(), op->GetPointW());
  EXPECT_EQ(op->GetPolygonR(), op->GetPolygonW());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(op->GetPointR()[i], Vector());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(op->GetPolygonR()[i], CPolygon());
  EXPECT_EQ(op->GetFirstTag(), nullptr);  // in particular no phong tag
  EXPECT_EQ(op->GetNgonCount(), 0);
  EXPECT_EQ(op->GetNgonBase()->GetNgons(), nullptr);
  HostDelete(op);

  // The generic allocator with Opolygon must also produce a PolygonObject.
  BaseObject* generic = BaseObject::Alloc(Opolygon);
  ASSERT_NE(dynamic_cast<PolygonObject*>(generic), nullptr);
  BaseObject::Free(generic);
  EXPECT_EQ(PolygonObject::Alloc(-1, 0), nullptr);
  EXPECT_EQ(hostmem::LiveCount(), live);
}

// Resizing and the count-change messages keep old entries, zero new ones and make all four
// selections and the n-gon table follow.
TEST(PolygonObject, CountChangesKeepEntriesAndSelectionsFollow) {
  enum class Via { Resize, Messages };
  for (Via via : {Via::Resize, Via::Messages}) {
    SCOPED_TRACE(via == Via::Resize ? "ResizeObject" : "messages 1 and 2");
    PolygonObjectPtr op = PentagonMesh();  // 6 points, 3 polygons, record over polygons 0 and 1
    for (int i = 0; i < 6; ++i) op->GetPointW()[i] = Vector(i + 1, 2 * i, -i);
    op->GetPointS()->SetIndices({1, 4});
    op->GetPointH()->SetIndices({0, 5});
    op->GetPolygonS()->SetIndices({0, 2});
    op->GetPolygonH()->SetIndices({1, 2});
    auto resize = [&](Int32 points, Int32 polygons) {
      // The message path changes points first, then polygons, each time passing the current count
      // as the old one.
      if (via == Via::Resize) return op->ResizeObject(points, polygons);
      return SendCountChange(op.get(), MSG_POINTS_CHANGED, op->GetPointCount(), points) &&
             SendCountChange(op.get(), MSG_POLYGONS_CHANGED, op->GetPolygonCount(), polygons);
    };

    // Point 5 was set to (i+1, 2i, -i) = (6, 10, -5) and must survive the growth from 6 to 8
    // points.
    ASSERT_TRUE(resize(8, 5));  // grow: old entries kept, new ones zero, record kept
    EXPECT_EQ(op->GetPointR()[5], Vector(6, 10, -5));
    EXPECT_EQ(op->GetPointR()[7], Vector());
    EXPECT_EQ(op->GetPolygonR()[2], CPolygon(3, 2, 5));
    EXPECT_EQ(op->GetPolygonR()[4], CPolygon());
    EXPECT_EQ(op->GetNgonCount(), 1);

    // With 4 points and 1 polygon left, point selection {1,4} becomes {1}, hidden {0,5} becomes
    // {0}, polygon selection {0,2} becomes {0}, and hidden {1,2} empties.
    ASSERT_TRUE(resize(4, 1));  // shrink: entries beyond the counts dropped everywhere
    EXPECT_EQ(op->GetPointCount(), 4);
    EXPECT_EQ(op->GetPointR()[3], Vector(4, 6, -3));
    EXPECT_EQ(op->GetPointS()->GetIndices(), std::vector<Int32>{1});
    EXPECT_EQ(op->GetPointH()->GetIndices(), std::vector<Int32>{0});
    EXPECT_EQ(op->GetPolygonS()->GetIndices(), std::vector<Int32>{0});
    EXPECT_EQ(op->GetPolygonH()->GetCount(), 0);
    EXPECT_EQ(op->GetNgonCount(), 0);  // its triangle is gone, so is the record
    EXPECT_EQ(op->GetPolygonR()[0], CPolygon(0, 1, 2, 3));

    ASSERT_TRUE(resize(0, 0));
    EXPECT_EQ(op->GetPointCount(), 0);
    EXPECT_EQ(op->GetPolygonCount(), 0);
    EXPECT_EQ(op->GetPointS()->GetCount(), 0);
  }
}

TEST(PolygonObject, ResizeToNothingClearsTheNgonTable) {
  PolygonObjectPtr op = PentagonMesh();
  ASSERT_TRUE(op->ResizeObject(0, 0));
  EXPECT_EQ(op->GetNgonCount(), 0);
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// A refused count change leaves everything as it was, and nothing leaks.
TEST(PolygonObject, FailedResizeChangesNothing) {
  PolygonObjectPtr op = MakeMesh(LinePoints(4), {CPolygon(0, 1, 2, 3)});
  op->GetPointS()->SetIndices({3});
  // Kept so that each refused case can show the arrays were neither reallocated nor moved.
  const Vector* points = op->GetPointR();
  const CPolygon* polygons = op->GetPolygonR();
  const Int live = hostmem::LiveCount();

  struct Case {
    const char* name;
    Int failAt;  // 0: no injection
    std::function<Bool()> resize;
  };
  // By their names, failAt 1 hits the points block and 2 the polygon block that follows; the cases
  // with 0 must be refused on their arguments alone.
  const std::vector<Case> cases = {
      {"points block", 1, [&] { return op->ResizeObject(10, 3); }},
      {"polygon block after the points block", 2, [&] { return op->ResizeObject(10, 3); }},
      {"shrink", 1, [&] { return op->ResizeObject(2, 1); }},
      {"message 1", 1, [&] { return SendCountChange(op.get(), MSG_POINTS_CHANGED, 4, 9); }},
      {"message 2", 1, [&] { return SendCountChange(op.get(), MSG_POLYGONS_CHANGED, 1, 9); }},
      {"negative points", 0, [&] { return op->ResizeObject(-1, 1); }},
      {"negative polygons", 0, [&] { return SendCountChange(op.get(), MSG_POLYGONS_CHANGED, 1, -2); }},
      {"message without data", 0, [&] { return op->Message(MSG_POINTS_CHANGED, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hostmem::FailAllocationAfter(c.failAt);
    EXPECT_FALSE(c.resize());
    // Injection is switched off before the checks so that they allocate normally.
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(op->GetPointCount(), 4);
    EXPECT_EQ(op->GetPolygonCount(), 1);
    EXPECT_EQ(op->GetPointR(), points);
    EXPECT_EQ(op->GetPolygonR(), polygons);
    EXPECT_EQ(op->GetPolygonR()[0], CPolygon(0, 1, 2, 3));
    EXPECT_EQ(op->GetPointS()->GetIndices(), std::vector<Int32>{3});
    EXPECT_EQ(hostmem::LiveCount(), live);
  }
  EXPECT_TRUE(op->Message(MSG_UPDATE));  // other messages are answered true

  for (Int failAt : {1, 2, 3}) {  // the object, its points, its polygons
    hostmem::FailAllocationAfter(failAt);
    EXPECT_EQ(PolygonObject::Alloc(5, 5), nullptr) << failAt;
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(hostmem::LiveCount(), live);
  }
}

TEST(NgonBase, RemovalKeepsThePolygonsAndTheOrderOfTheRest) {
  PolygonObjectPtr op = MakeMesh(LinePoints(10), {{0, 1, 2, 3}, {2, 1, 4}, {5, 6, 7, 8}, {7, 6, 9}});
  // Each pair is melted on its own, giving two separate records.
  for (const std::vector<Int32>& group : {std::vector<Int32>{0, 1}, {2, 3}}) {
    SelectPolygons(op.get(), group);
    ASSERT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  }
  ASSERT_EQ(op->GetNgonCount(), 2);
  const std::vector<Int32> second = NgonOutline(op.get(), 1);
  // Index 2 is past the last of the two records and is refused; removing record 0 keeps all four
  // polygons and moves the former second record to index 0 with its outline unchanged.
  EXPECT_FALSE(op->GetNgonBase()->Remove(2, true));
  EXPECT_TRUE(op->GetNgonBase()->Remove(0, true));
  ASSERT_EQ(op->GetNgonCount(), 1);
  EXPECT_EQ(NgonOutline(op.get(), 0), second);
  EXPECT_EQ(op->GetPolygonCount(), 4);
  EXPECT_EQ(CheckMesh(op.get()), "");
}
