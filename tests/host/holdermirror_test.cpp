// The holder type's mirror: a half mesh shown with its image across the plane x = 0, joined at the
// plane; and what a document shows of the objects generated under a holder.
#include "host/holdermirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host.h"
#include "host/shownobjects.h"
#include "support/leakCheckedTest.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
class HolderMirror : public LeakCheckedTest {};

// A half modelled up to the plane: two quads melted into an n-gon from the plane outward (point 3
// lies just off the plane), a hidden triangle, and a triangle lying in the plane on its own.
PolygonObjectPtr MakeHalf() {
  PolygonObjectPtr op = MakeMesh({{0, 0, 0},
                                  {1, 0, 0},
                                  {1, 1, 0},
                                  {0.005, 1, 0},
                                  {2, 0, 0},
                                  {2, 1, 0},
                                  {0, 0, 5},
                                  {0, 1, 5},
                                  {0, 0.5, 6},
                                  {1.5, -1, 0}},
                                 {{0, 1, 2, 3}, {1, 4, 5, 2}, {6, 7, 8}, {1, 9, 4}});
  SelectPolygons(op.get(), {0, 1});
  EXPECT_TRUE(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION));
  EXPECT_EQ(op->GetNgonCount(), 1);
  op->GetPolygonH()->SetIndices({3});
  auto* tag = static_cast<SelectionTag*>(op->MakeTag(Tpolygonselection));
  tag->SetName("Rim");
  tag->GetBaseSelect()->SetIndices({0, 3});
  return op;
}

PolygonObjectPtr Mirror(const PolygonObject& half, Bool join, Float distance, const Matrix& toHolder = Matrix()) {
  return PolygonObjectPtr(MirrorAcrossPlane(half, toHolder, join, distance));
}

// Mirrored without a turn: the image of (x, y, z).
Vector Image(const Vector& p) { return Vector(-p.x, p.y, p.z); }
}  // namespace

// Joined at the plane: the points on it (and the one just off it, moved onto it) are shared, every
// other point and every face with a corner off the plane gets its image, faced the mirrored way;
// the face lying in the plane gets none. The whole is sound: each edge twice at most, in opposite
// directions, the n-gon's image a readable outline.
TEST_F(HolderMirror, JoinsTheHalvesAtThePlane) {
  PolygonObjectPtr half = MakeHalf();
  ASSERT_TRUE(half->SetPhong(true, true, 0.75));
  PolygonObjectPtr whole = Mirror(*half, true, 0.01);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(CheckMesh(whole.get()), "");

  const std::vector<Vector> points = PointsOf(whole.get());
  ASSERT_EQ(points.size(), 15u);
  const std::vector<Vector> own = PointsOf(half.get());
  for (size_t i = 0; i < own.size(); ++i) EXPECT_EQ(points[i], i == 3 ? Vector(0, 1, 0) : own[i]) << i;
  // Images of the points off the plane, in their order: 1, 2, 4, 5, 9.
  const size_t off[] = {1, 2, 4, 5, 9};
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(points[10 + k], Image(own[off[k]])) << off[k];

  const std::vector<Corners> expected = {{0, 1, 2, 3},   {1, 4, 5, 2},     {6, 7, 8},   {1, 9, 4},
                                         {0, 3, 11, 10}, {10, 11, 13, 12}, {10, 12, 14}};
  EXPECT_EQ(StoredPolygons(whole.get()), expected);

  ASSERT_EQ(whole->GetNgonCount(), 2);
  EXPECT_TRUE(SameCycle(NgonOutline(whole.get(), 0), NgonOutline(half.get(), 0)));
  EXPECT_TRUE(SameCycle(NgonOutline(whole.get(), 1), {0, 3, 11, 13, 12, 10}));
  EXPECT_EQ(whole->GetPolygonH()->GetIndices(), (std::vector<Int32>{3, 6}));
  const auto* rim = dynamic_cast<const SelectionTag*>(whole->GetTag(Tpolygonselection));
  ASSERT_NE(rim, nullptr);
  EXPECT_EQ(rim->GetName().Str(), "Rim");
  EXPECT_EQ(rim->GetBaseSelect()->GetIndices(), (std::vector<Int32>{0, 3, 4, 6}));
  // The whole is shaded as the half: its phong tag is copied.
  const BaseTag* phong = whole->GetTag(Tphong);
  ASSERT_NE(phong, nullptr);
  EXPECT_TRUE(phong->GetDataInstance()->GetBool(PHONGTAG_PHONG_ANGLELIMIT));
  EXPECT_EQ(phong->GetDataInstance()->GetFloat(PHONGTAG_PHONG_ANGLE), 0.75);
  EXPECT_EQ(half->GetPointR()[3], Vector(0.005, 1, 0)) << "the half itself is left as it was";
}

// Which points join: those within the distance (inclusive) when joining is on, none when it is off.
TEST_F(HolderMirror, JoinsOnlyWithinTheDistance) {
  PolygonObjectPtr half = MakeHalf();
  const struct {
    Bool join;
    Float distance;
    Int32 points;
    Int32 polygons;
  } cases[] = {
      {true, 0.005, 15, 7},  // the point at 0.005 joins
      {true, 0.001, 16, 7},  // it does not
      {false, 0.01, 20, 8},  // nothing joins; the face in the plane gets an image too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.join << " " << c.distance);
    PolygonObjectPtr whole = Mirror(*half, c.join, c.distance);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetPointCount(), c.points);
    EXPECT_EQ(whole->GetPolygonCount(), c.polygons);
    EXPECT_EQ(CheckMesh(whole.get()), "");
  }
}

// The plane is the holder's: a mesh placed off the holder's origin is taken into its space first.
TEST_F(HolderMirror, MirrorsInTheHoldersSpace) {
  PolygonObjectPtr half = MakeMesh({{-0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {{0, 1, 2}});
  Matrix toHolder;
  toHolder.off = Vector(0.5, 2, 0);
  PolygonObjectPtr whole = Mirror(*half, true, 0.01, toHolder);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(PointsOf(whole.get()),
            (std::vector<Vector>{{0, 2, 0}, {1.5, 2, 0}, {1.5, 3, 0}, {-1.5, 2, 0}, {-1.5, 3, 0}}));
  EXPECT_EQ(StoredPolygons(whole.get()), (std::vector<Corners>{{0, 1, 2}, {0, 4, 3}}));
}

// Only a holder whose setting 1000 is 1 mirrors; the nearest one above an object counts.
TEST_F(HolderMirror, TheNearestHolderThatMirrors) {
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* outer = BaseObject::Alloc(Origholder);
  BaseObject* inner = BaseObject::Alloc(Origholder);
  BaseObject* null = BaseObject::Alloc(Onull);
  BaseObject* child = BaseObject::Alloc(Onull);
  ASSERT_TRUE(doc && outer && inner && null && child);
  doc->InsertObject(outer, nullptr, nullptr);
  inner->InsertUnder(outer);
  null->InsertUnder(inner);
  child->InsertUnder(null);
  EXPECT_EQ(MirroringHolder(child), nullptr) << "fresh holders do not mirror";
  outer->GetDataInstance()->SetInt32(ORIGHOLDER_MIRROR, 1);
  inner->GetDataInstance()->SetInt32(ORIGHOLDER_MIRROR, 2);
  EXPECT_EQ(MirroringHolder(child), outer);
  inner->GetDataInstance()->SetInt32(ORIGHOLDER_MIRROR, 1);
  EXPECT_EQ(MirroringHolder(child), inner);
  EXPECT_EQ(MirroringHolder(inner), outer);
  EXPECT_EQ(MirroringHolder(outer), nullptr);
  BaseDocument::Free(doc);
}

// A document shows each object's generated mesh where it stands; one under a mirroring holder shows
// as the holder's mirrored view, placed by the holder. Out of memory, the collection says so and
// keeps nothing it made.
TEST_F(HolderMirror, ADocumentShowsWhatIsUnderAHolderMirrored) {
  BaseDocument* doc = BaseDocument::Alloc();
  BaseObject* holder = BaseObject::Alloc(Origholder);
  BaseObject* inside = BaseObject::Alloc(Onull);
  BaseObject* outside = BaseObject::Alloc(Onull);
  ASSERT_TRUE(doc && holder && inside && outside);
  doc->InsertObject(outside, nullptr, nullptr);
  doc->InsertObject(holder, nullptr, outside);
  inside->InsertUnder(holder);
  holder->SetRelPos(Vector(10, 0, 0));
  inside->SetRelPos(Vector(0, 0, 3));
  BaseContainer* settings = holder->GetDataInstance();
  settings->SetInt32(ORIGHOLDER_MIRROR, 1);
  settings->SetBool(ORIGHOLDER_JOIN, true);
  settings->SetFloat(ORIGHOLDER_JOIN_DISTANCE, 0.01);
  PolygonObjectPtr half = MakeHalf();
  inside->StoreCache(half.release());
  outside->StoreCache(MakeMesh(LinePoints(3), {{0, 1, 2}}).release());

  {
    const ShownObjects shown(doc);
    EXPECT_TRUE(shown.Complete());
    ASSERT_EQ(shown.Entries().size(), 2u);
    const ShownObjects::Entry& plain = shown.Entries()[0];
    EXPECT_EQ(plain.generator, outside);
    EXPECT_EQ(plain.mesh, outside->GetCache());
    const ShownObjects::Entry& mirrored = shown.Entries()[1];
    EXPECT_EQ(mirrored.generator, inside);
    EXPECT_EQ(mirrored.world, holder->GetMg());
    EXPECT_EQ(mirrored.mesh->GetPointCount(), 15);
    EXPECT_EQ(mirrored.mesh->GetPointR()[12], Vector(-2, 0, 3)) << "point 4, raised by the child's place";
  }
  settings->SetInt32(ORIGHOLDER_MIRROR, 0);
  {
    const ShownObjects shown(doc);
    ASSERT_EQ(shown.Entries().size(), 2u);
    EXPECT_EQ(shown.Entries()[1].mesh, inside->GetCache());
    EXPECT_EQ(shown.Entries()[1].world, inside->GetMg());
  }
  settings->SetInt32(ORIGHOLDER_MIRROR, 1);
  // Each allocation the view takes fails in turn, until none is left to fail.
  Int n = 1;
  for (;; ++n) {
    hostmem::FailAllocationAfter(n);
    const ShownObjects shown(doc);
    hostmem::FailAllocationAfter(0);
    if (shown.Complete()) break;
    EXPECT_EQ(shown.Entries().size(), 1u) << n;
    ASSERT_LT(n, 50);
  }
  EXPECT_GT(n, 2) << "the view's object, its arrays and its tag each come from the host";
  BaseDocument::Free(doc);
}
