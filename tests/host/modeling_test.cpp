/*
 * Exercises the host's modeling commands (melt, delete in point and in polygon mode, and
 * points-to-polygons) on small meshes, checking polygons, n-gon records, selections and the mesh
 * checker after each run. Melt either rewrites two triangles as one quad, or keeps its members and
 * adds one n-gon record whose outline is a single loop; groups that break these rules are refused.
 * Most cases are tables run under SCOPED_TRACE. A MeshSnapshot taken before a command is compared
 * after it, to prove that refusals and empty selections leave the object exactly as it was. The
 * last test makes allocation fail inside commands and checks that they still finish with no net
 * allocation.
 */
#include <gtest/gtest.h>

#include "host/host.h"
#include "host/pointobject.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"

namespace {
using Cycle = std::vector<Int32>;

// Selects the given polygons, then melts; the command's result is returned so setup steps can
// ASSERT on it.
Bool Melt(PolygonObject* op, const std::vector<Int32>& polygons) {
  SelectPolygons(op, polygons);
  return RunCommand(op, MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION);
}

Bool DeletePoints(PolygonObject* op, const std::vector<Int32>& points) {
  SelectPoints(op, points);
  return RunCommand(op, MCOMMAND_DELETE, MODELINGCOMMANDMODE::POINTSELECTION);
}

// The polygons (as corner cycles, index by index) and the n-gon outlines of op.
void ExpectMesh(const PolygonObject* op, const std::vector<Cycle>& polygons, const std::vector<Cycle>& outlines) {
  // Counts are asserted first so the index loops below never step past the object's arrays;
  // FindPolygon must return exactly i, so polygon order is part of the expectation.
  ASSERT_EQ(op->GetPolygonCount(), static_cast<Int32>(polygons.size()));
  for (size_t i = 0; i < polygons.size(); ++i)
    EXPECT_EQ(FindPolygon(op, polygons[i]), static_cast<int>(i)) << "polygon " << i;
  ASSERT_EQ(op->GetNgonCount(), static_cast<Int32>(outlines.size()));
  for (size_t r = 0; r < outlines.size(); ++r)
    EXPECT_TRUE(SameCycle(NgonOutline(op, static_cast<int>(r)), outlines[r])) << "n-gon " << r;
  // Every expected result must also pass the mesh checker, whose empty string means no violation.
  EXPECT_EQ(CheckMesh(op), "");
}
}  // namespace

TEST(Melt, CasesTable) {
  struct Case {
    const char* name;
    std::vector<CPolygon> polygons;  // over 9 points
    // Groups melted before the selection is set, to build the n-gon records the case starts from;
    // each melt must succeed.
    std::vector<std::vector<Int32>> premelted;
    std::vector<Int32> selection;
    bool ok;
    // ok is the command's return value. When unchanged is set, the snapshot must match the one
    // taken before; otherwise the polygons and outlines after are checked.
    bool unchanged;
    std::vector<Cycle> polygonsAfter;
    std::vector<Cycle> outlinesAfter;
  };
  // Quad (0, 1, 2, 3) walks 1→2 and triangle (2, 1, 4) walks 2→1, so they are wound alike and
  // their outline is 0, 1, 4, 2, 3. Groups that walk a shared edge the same way, meet only at a
  // corner, or leave a hole are refused. In the compaction case the two triangles become one quad,
  // so the record over polygons 2 and 3 moves to 1 and 2.
  const std::vector<Case> cases = {
      {"two triangles sharing an edge -> one quad",
       {{0, 1, 2}, {0, 2, 3}},
       {},
       {0, 1},
       true,
       false,
       {{0, 1, 2, 3}},
       {}},
      {"quad and triangle -> pentagon record",
       {{0, 1, 2, 3}, {2, 1, 4}},
       {},
       {0, 1},
       true,
       false,
       {{0, 1, 2, 3}, {2, 1, 4}},
       {{0, 1, 4, 2, 3}}},
      {"three triangles -> pentagon record",
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}},
       {},
       {0, 1, 2},
       true,
       false,
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}},
       {{0, 1, 2, 3, 4}}},
      {"a selected member brings its n-gon in",
       {{0, 1, 2, 3}, {2, 1, 4}, {3, 2, 5}},
       {{0, 1}},
       {1, 2},
       true,
       false,
       {{0, 1, 2, 3}, {2, 1, 4}, {3, 2, 5}},
       {{0, 1, 4, 2, 5, 3}}},
      {"records renumbered after compaction",
       {{0, 1, 2}, {0, 2, 3}, {4, 5, 6, 7}, {6, 5, 8}},
       {{2, 3}},
       {0, 1},
       true,
       false,
       {{0, 1, 2, 3}, {4, 5, 6, 7}, {6, 5, 8}},
       {{4, 5, 8, 6, 7}}},
      {"empty selection", {{0, 1, 2}, {0, 2, 3}}, {}, {}, true, true, {}, {}},
      {"single polygon", {{0, 1, 2}, {0, 2, 3}}, {}, {1}, true, true, {}, {}},
      {"exactly one n-gon stays as it is", {{0, 1, 2, 3}, {2, 1, 4}}, {{0, 1}}, {0}, true, true, {}, {}},
      {"disconnected (corner contact only)", {{0, 1, 2}, {0, 3, 4}}, {}, {0, 1}, false, true, {}, {}},
      {"neighbours wound the same way", {{0, 1, 2}, {1, 2, 3}}, {}, {0, 1}, false, true, {}, {}},
      {"outline through one corner twice", {{0, 1, 2}, {0, 3, 4}, {2, 1, 4, 3}}, {}, {0, 1, 2}, false, true, {}, {}},
      {"ring around a hole: two loops",
       {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}},
       {},
       {0, 1, 2, 3},
       false,
       true,
       {},
       {}},
      {"member without an outline side",
       {{0, 1, 2}, {1, 0, 3}, {2, 1, 4}, {0, 2, 5}},
       {},
       {0, 1, 2, 3},
       false,
       true,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonObjectPtr op = MakeMesh(LinePoints(9), c.polygons);
    for (const auto& group : c.premelted) ASSERT_TRUE(Melt(op.get(), group));
    // Set after the premelts, which select their own groups, so the command sees only the case's
    // selection.
    op->GetPolygonS()->SetIndices(c.selection);
    const MeshSnapshot before = TakeSnapshot(op.get());
    // An empty or one-polygon selection, or one n-gon on its own, counts as success with nothing
    // to do, not as a refusal.
    EXPECT_EQ(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION), c.ok);
    if (c.unchanged)
      EXPECT_TRUE(TakeSnapshot(op.get()) == before);
    else
      ExpectMesh(op.get(), c.polygonsAfter, c.outlinesAfter);
  }
}

// Groups with many sides take another way to pair their sides than a melt of a few polygons; the
// rules are the same. Quads over a grid of 6 x 4 points, cell (x, y) wound counter-clockwise.
TEST(Melt, ManySidedGroupsFollowTheSameRules) {
  // Rows hold six points, so cell(1, 0) is (1, 2, 8, 7), counter-clockwise.
  constexpr Int32 kWidth = 6;
  const auto cell = [](Int32 x, Int32 y) {
    const Int32 p = y * kWidth + x;
    return CPolygon(p, p + 1, p + 1 + kWidth, p + kWidth);
  };
  // Reverses a quad's winding: (a, b, c, d) becomes (d, c, b, a).
  const auto reversed = [](const CPolygon& q) { return CPolygon(q.d, q.c, q.b, q.a); };
  struct Case {
    const char* name;
    std::vector<CPolygon> polygons;  // all selected
    bool ok;
    Cycle outlineAfter;
  };
  // The strip's outline runs along the bottom row from 0 to 5 and back along the top row from 11
  // to 6.
  const std::vector<Case> cases = {
      {"a strip of five quads -> one record",
       {cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0), cell(4, 0)},
       true,
       {0, 1, 2, 3, 4, 5, 11, 10, 9, 8, 7, 6}},
      {"the last quad of the strip wound the other way",
       {cell(0, 0), cell(1, 0), cell(2, 0), cell(3, 0), reversed(cell(4, 0))},
       false,
       {}},
      {"a ring of eight quads around a hole: two loops",
       {cell(0, 0), cell(1, 0), cell(2, 0), cell(0, 1), cell(2, 1), cell(0, 2), cell(1, 2), cell(2, 2)},
       false,
       {}},
      {"seven quads round a hole that meets the outline at one corner",
       {cell(0, 1), cell(0, 0), cell(1, 0), cell(2, 0), cell(2, 1), cell(2, 2), cell(1, 2)},
       false,
       {}},
      {"a block of nine quads: the middle one has no outline side",
       {cell(0, 0), cell(1, 0), cell(2, 0), cell(0, 1), cell(1, 1), cell(2, 1), cell(0, 2), cell(1, 2), cell(2, 2)},
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PolygonObjectPtr op = MakeMesh(LinePoints(kWidth * 4), c.polygons);
    std::vector<Int32> all(c.polygons.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Int32>(i);
    op->GetPolygonS()->SetIndices(all);
    const MeshSnapshot before = TakeSnapshot(op.get());
    EXPECT_EQ(RunCommand(op.get(), MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION), c.ok);
    if (!c.ok) {
      EXPECT_TRUE(TakeSnapshot(op.get()) == before);
      continue;
    }
    // Melting many quads keeps every polygon as it was and only adds the record.
    EXPECT_EQ(PolygonsOf(op.get()), c.polygons);
    ASSERT_EQ(op->GetNgonCount(), 1);
    EXPECT_EQ(NgonOutline(op.get(), 0), c.outlineAfter);  // from the lowest member's first outline side
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

// The melted quad is found by its corners from any starting corner; the pentagon's record starts at
// the lowest polygon's first outline side and counts its polygons by bit 31.
TEST(Melt, ResultsAreReadableAndDeterministic) {
  PolygonObjectPtr quad = MakeMesh(LinePoints(4), {{0, 1, 2}, {0, 2, 3}});
  ASSERT_TRUE(Melt(quad.get(), {0, 1}));
  EXPECT_EQ(FindPolygon(quad.get(), {0, 1, 2, 3}), 0);
  EXPECT_EQ(FindPolygon(quad.get(), {2, 3, 0, 1}), 0);
  EXPECT_EQ(FindPolygon(quad.get(), {3, 2, 1, 0}), -1);  // never reversed
  EXPECT_EQ(quad->GetPolygonR()[0], CPolygon(0, 1, 2, 3));

  // The triangle is listed first so it is the lowest member; its side 2→1 is shared, so its first
  // outline side is 1→4.
  PolygonObjectPtr pentagon = MakeMesh(LinePoints(5), {{2, 1, 4}, {0, 1, 2, 3}});
  ASSERT_TRUE(Melt(pentagon.get(), {0, 1}));
  const Pgon& record = pentagon->GetNgonBase()->GetNgons()[0];
  EXPECT_EQ(NgonOutline(pentagon.get(), 0), (Cycle{1, 4, 2, 3, 0}));  // from the triangle's side 1 -> 4
  EXPECT_EQ(record.GetPolygonCount(), 2);
  for (UInt32 e : record.edges) EXPECT_EQ(e & Pgon::kInnerEdgeBit, 0u);
  // The first entry belongs to polygon 0 and starts its member's run, so the not-first bit is
  // clear.
  EXPECT_EQ(Pgon::EdgePolygon(record.GetEdge(0)), 0);
  EXPECT_EQ(record.GetEdge(0) & Pgon::kNotFirstBit, 0u);
}

// Stage 11 of the head: a quad and a triangle melted into a pentagon, then one of its corners
// deleted: one quad in the pentagon's place, no record, the last point moved into the hole.
TEST(DeletePoints, PentagonCornerDeletedLeavesOneQuad) {
  std::vector<Vector> points = LinePoints(8);
  for (auto& p : points) p.y = p.x * 0.5;
  // 0 L7, 1 L17, 2 L18, 3 L8, 4 L38; polygons beside them also use L18.
  PolygonObjectPtr op = MakeMesh(points, {{0, 1, 2, 3}, {1, 4, 2}, {3, 2, 5, 6}, {6, 5, 7}});
  ASSERT_TRUE(Melt(op.get(), {0, 1}));
  ASSERT_EQ(op->GetNgonCount(), 1);
  // Point 2 is a corner of the pentagon and of quad (3, 2, 5, 6).
  ASSERT_TRUE(DeletePoints(op.get(), {2}));
  EXPECT_EQ(op->GetPointCount(), 7);
  // Eight points become seven, and the last point, 7, is moved into index 2.
  EXPECT_EQ(op->GetPointR()[2], points[7]);
  // The outline 0, 1, 4, 2, 3 without corner 2 becomes the quad (0, 1, 4, 3); quad (3, 2, 5, 6)
  // loses a corner, and (6, 5, 7) is renumbered to (6, 5, 2).
  ExpectMesh(op.get(), {{0, 1, 4, 3}, {3, 5, 6}, {6, 5, 2}}, {});
  EXPECT_EQ(op->GetPolygonR()[1], CPolygon(3, 5, 6));  // a triangle keeps c == d
}

TEST(DeletePoints, CasesTable) {
  struct Case {
    const char* name;
    int pointCount;
    std::vector<CPolygon> polygons;
    std::vector<std::vector<Int32>> premelted;
    std::vector<Int32> deleted;
    std::vector<Int32> survivorOf;  // new point k is old point survivorOf[k]
    std::vector<Cycle> polygonsAfter;
    std::vector<Cycle> outlinesAfter;
  };
  // Deleting 2, 5 and 8 of 10 points leaves 7. The survivors past index 6, points 7 and 9, fill
  // holes 2 and 5 in that order, so (7, 8, 9, 6) drops 8 and becomes (2, 5, 6).
  const std::vector<Case> cases = {
      {"survivors at the end fill the holes in order",
       10,
       {{7, 8, 9, 6}, {0, 1, 3}},
       {},
       {2, 5, 8},
       {0, 1, 7, 3, 4, 9, 6},
       {{2, 5, 6}, {0, 1, 3}},
       {}},
      {"deleted points among the last ones", 6, {{0, 1, 5, 4}}, {}, {1, 5}, {0, 4, 2, 3}, {}, {}},
      {"quad becomes triangle, triangle goes", 5, {{0, 1, 2, 3}, {1, 4, 2}}, {}, {1}, {0, 4, 2, 3}, {{0, 2, 3}}, {}},
      {"hexagon keeps five corners: record rewritten",
       6,
       {{0, 1, 2, 3}, {0, 3, 4, 5}},
       {{0, 1}},
       {1},
       {0, 5, 2, 3, 4},
       {{0, 2, 3}, {0, 3, 4, 1}},
       {{0, 2, 3, 4, 1}}},
      {"hexagon whose members part: record dropped",
       6,
       {{0, 1, 2, 3}, {0, 3, 4, 5}},
       {{0, 1}},
       {3},
       {0, 1, 2, 5, 4},
       {{0, 1, 2}, {0, 4, 3}},
       {}},
      {"pentagon left with two corners goes",
       5,
       {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}},
       {{0, 1, 2}},
       {1, 2, 3},
       {0, 4},
       {},
       {}},
      {"untouched record renumbered",
       9,
       {{0, 1, 8}, {2, 3, 4, 5}, {4, 3, 6}},
       {{1, 2}},
       {8, 0},
       {7, 1, 2, 3, 4, 5, 6},
       {{2, 3, 4, 5}, {4, 3, 6}},
       {{2, 3, 6, 4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector> points;
    // Each point gets its own position, so the survivor check below can tell which old point
    // landed at each new index.
    for (int i = 0; i < c.pointCount; ++i) points.emplace_back(i, 1.0 / (i + 1), -i);
    PolygonObjectPtr op = MakeMesh(points, c.polygons);
    for (const auto& group : c.premelted) ASSERT_TRUE(Melt(op.get(), group));
    // Deleting corner 1 of the hexagon keeps its members joined along 0-3. Deleting corner 3
    // leaves them without a shared edge, so the record is dropped.
    ASSERT_TRUE(DeletePoints(op.get(), c.deleted));
    ASSERT_EQ(op->GetPointCount(), static_cast<Int32>(c.survivorOf.size()));
    for (size_t k = 0; k < c.survivorOf.size(); ++k)
      EXPECT_EQ(op->GetPointR()[k], points[static_cast<size_t>(c.survivorOf[k])]) << "point " << k;
    ExpectMesh(op.get(), c.polygonsAfter, c.outlinesAfter);
  }
}

TEST(DeletePoints, AllFourSelectionsAreRenumbered) {
  PolygonObjectPtr op = MakeMesh(LinePoints(6), {{0, 1, 2}, {3, 4, 5}, {5, 4, 2, 1}});
  op->GetPointH()->SetIndices({0, 1, 5});
  op->GetPolygonS()->SetIndices({1, 2});
  op->GetPolygonH()->SetIndices({0, 2});
  SelectPoints(op.get(), {1});
  ASSERT_TRUE(RunCommand(op.get(), MCOMMAND_DELETE, MODELINGCOMMANDMODE::POINTSELECTION));
  // Point 5 takes index 1; polygon 0 is left with two corners and goes.
  EXPECT_EQ(op->GetPointS()->GetCount(), 0);
  // Hidden points {0, 1, 5} lose 1, and 5 becomes 1; the point selection held only the deleted
  // point.
  EXPECT_EQ(op->GetPointH()->GetIndices(), (std::vector<Int32>{0, 1}));
  // (5, 4, 2, 1) loses corner 1 and becomes (1, 4, 2), and (3, 4, 5) becomes (3, 4, 1).
  ExpectMesh(op.get(), {{3, 4, 1}, {1, 4, 2}}, {});
  // Polygons 1 and 2 move down to 0 and 1, so the selection {1, 2} becomes {0, 1}. Hidden {0, 2}
  // loses the removed polygon and keeps 2 as 1.
  EXPECT_EQ(op->GetPolygonS()->GetIndices(), (std::vector<Int32>{0, 1}));
  EXPECT_EQ(op->GetPolygonH()->GetIndices(), (std::vector<Int32>{1}));
}

// Polygon mode: points stay (even unused ones), the array compacts, a record that loses a member
// is dropped and the others are renumbered, the polygon selections follow.
TEST(DeletePolygons, KeepsPointsAndRenumbersRecords) {
  PolygonObjectPtr op = MakeMesh(LinePoints(12), {{9, 10, 11}, {0, 1, 2, 3}, {2, 1, 4}, {5, 6, 7, 8}, {7, 6, 9}});
  // Two records result: polygons 1 and 2 as one pentagon, and 3 and 4 as another.
  ASSERT_TRUE(Melt(op.get(), {1, 2}));
  ASSERT_TRUE(Melt(op.get(), {3, 4}));
  op->GetPolygonH()->SetIndices({2, 3});
  op->GetPointS()->SetIndices({10});
  SelectPolygons(op.get(), {0, 4});
  // Deleting 0 and 4 drops the second record, which loses a member. The first record moves from
  // polygons 1, 2 to 0, 1, and hidden {2, 3} becomes {1, 2}.
  ASSERT_TRUE(RunCommand(op.get(), MCOMMAND_DELETE, MODELINGCOMMANDMODE::POLYGONSELECTION));
  EXPECT_EQ(op->GetPointCount(), 12);
  ExpectMesh(op.get(), {{0, 1, 2, 3}, {2, 1, 4}, {5, 6, 7, 8}}, {{0, 1, 4, 2, 3}});
  EXPECT_EQ(op->GetPolygonS()->GetCount(), 0);
  EXPECT_EQ(op->GetPolygonH()->GetIndices(), (std::vector<Int32>{1, 2}));
  // Point 10 is now unused but stays, and so does its selection.
  EXPECT_EQ(op->GetPointS()->GetIndices(), std::vector<Int32>{10});

  SelectPolygons(op.get(), {});
  const MeshSnapshot before = TakeSnapshot(op.get());
  // An empty selection is a success that changes nothing.
  EXPECT_TRUE(RunCommand(op.get(), MCOMMAND_DELETE, MODELINGCOMMANDMODE::POLYGONSELECTION));
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);
}

TEST(PointsToPolygons, SelectsPolygonsWhoseCornersAreAllSelected) {
  // 0 1 2 3
  // 4 5 6 7 and a triangle (3, 7, 8)
  PolygonObjectPtr op = MakeMesh(LinePoints(9), {{0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 8}});
  op->GetPolygonS()->SetIndices({0});
  op->GetPolygonH()->SetIndices({0});
  // Polygon 0 has corners 0 and 4 unselected, so only polygons 1 to 3 qualify.
  SelectPoints(op.get(), {1, 2, 3, 5, 6, 7, 8});
  EXPECT_TRUE(RunCommand(op.get(), MCOMMAND_POINTS_TO_POLYGONS, MODELINGCOMMANDMODE::POINTSELECTION));
  // The polygon selection is replaced, not added to; hidden polygons and the points are left
  // alone.
  EXPECT_EQ(op->GetPolygonS()->GetIndices(), (std::vector<Int32>{1, 2, 3}));
  EXPECT_EQ(op->GetPolygonH()->GetIndices(), std::vector<Int32>{0});
  EXPECT_EQ(op->GetPointCount(), 9);
}

// Refusals leave the object exactly as it was.
TEST(ModelingCommands, RefusalsChangeNothing) {
  PolygonObjectPtr op = MakeMesh(LinePoints(5), {{0, 1, 2, 3}, {2, 1, 4}});
  // Polygons and a point are both selected, so every command and mode has something to act on.
  SelectPolygons(op.get(), {0, 1});
  SelectPoints(op.get(), {1});
  const MeshSnapshot before = TakeSnapshot(op.get());
  struct Case {
    const char* name;
    Int32 command;
    MODELINGCOMMANDMODE mode;
  };
  const std::vector<Case> cases = {
      {"delete in edge mode", MCOMMAND_DELETE, MODELINGCOMMANDMODE::EDGESELECTION},
      {"melt in point mode", MCOMMAND_MELT, MODELINGCOMMANDMODE::POINTSELECTION},
      {"206 in polygon mode", MCOMMAND_POINTS_TO_POLYGONS, MODELINGCOMMANDMODE::POLYGONSELECTION},
      {"unknown command", 12345, MODELINGCOMMANDMODE::POLYGONSELECTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each command in a mode it does not take, and an unknown command number, returns false
    // without touching the mesh.
    EXPECT_FALSE(RunCommand(op.get(), c.command, c.mode));
    EXPECT_TRUE(TakeSnapshot(op.get()) == before);
  }

  // An object of type Onull is not a polygon object, and a null op is refused too.
  BaseObject* null = BaseObject::Alloc(Onull);
  ModelingCommandData data;
  data.op = null;
  data.mode = MODELINGCOMMANDMODE::POLYGONSELECTION;
  EXPECT_FALSE(SendModelingCommand(MCOMMAND_DELETE, data));
  data.op = nullptr;
  EXPECT_FALSE(SendModelingCommand(MCOMMAND_MELT, data));
  BaseObject::Free(null);

  // Corners c and d are set to 7 on a five-point object; delete must refuse and leave this state
  // exactly as it is.
  op->GetPolygonW()[1].c = 7;  // names a point the object does not have
  op->GetPolygonW()[1].d = 7;
  const MeshSnapshot broken = TakeSnapshot(op.get());
  EXPECT_FALSE(RunCommand(op.get(), MCOMMAND_DELETE, MODELINGCOMMANDMODE::POINTSELECTION));
  EXPECT_TRUE(TakeSnapshot(op.get()) == broken);
}

// A command only removes polygons and points: its result is written over the blocks the object
// has, so an allocation failure does not reach it, and the blocks keep their room for the polygons
// the modeling code adds next.
TEST(ModelingCommands, CommandsWriteOverTheBlocksTheObjectHas) {
  struct Case {
    const char* name;
    Int32 command;
    MODELINGCOMMANDMODE mode;
  };
  const std::vector<Case> cases = {
      {"melt to a quad", MCOMMAND_MELT, MODELINGCOMMANDMODE::POLYGONSELECTION},
      {"delete polygons", MCOMMAND_DELETE, MODELINGCOMMANDMODE::POLYGONSELECTION},
      {"delete points", MCOMMAND_DELETE, MODELINGCOMMANDMODE::POINTSELECTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the same mesh and selections each time, so a run with failing allocation can be
    // compared with one without.
    auto make = [] {
      PolygonObjectPtr op = MakeMesh(LinePoints(5), {{0, 1, 2}, {0, 2, 3}, {3, 2, 4}});
      SelectPolygons(op.get(), {0, 1});
      SelectPoints(op.get(), {1});
      return op;
    };
    PolygonObjectPtr expected = make();
    ASSERT_TRUE(RunCommand(expected.get(), c.command, c.mode));
    PolygonObjectPtr op = make();
    const Int live = hostmem::LiveCount();
    // Allocation failure is armed only around the command; the result must still equal the run
    // without failure, and the live allocation count must not change.
    hostmem::FailAllocationAfter(1);
    EXPECT_TRUE(RunCommand(op.get(), c.command, c.mode));
    hostmem::FailAllocationAfter(0);
    EXPECT_TRUE(TakeSnapshot(op.get()) == TakeSnapshot(expected.get()));
    EXPECT_EQ(hostmem::LiveCount(), live);
    // Growing by one polygon must not allocate. Melt leaves 2 polygons, deleting polygons 0 and 1
    // leaves 1, and deleting point 1 leaves 2; each count plus one fits within the 3 polygons the
    // block first held.
    hostmem::ResetCounter();
    VariableChanged grow;
    grow.old_cnt = op->GetPolygonCount();
    grow.new_cnt = grow.old_cnt + 1;
    EXPECT_TRUE(op->Message(MSG_POLYGONS_CHANGED, &grow));
    EXPECT_EQ(hostmem::AllocationCalls(), 0);
  }
}
