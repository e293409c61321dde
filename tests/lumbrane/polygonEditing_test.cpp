/*
 * Tests of the polygon editing layer, driven through the fixture's ex handle over op. Each test
 * builds a mesh with Make, usually from LinePoints(n), which puts point i at (i, 0, 0). It then
 * calls one lookup or editing method and compares the stored polygons, n-gon outlines, points or
 * selection with expected values; CheckMesh returns an empty string for a sound mesh. Failure
 * paths arm hostmem::FailAllocationAfter or give refused input, then compare a MeshSnapshot taken
 * before with one taken after, so a refused edit must leave the mesh exactly as it was. N-gons
 * come from MeltByHost or are written by hand with AppendRecord.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "globalEx.h"
#include "modelingCommands.h"
#include "ngonReader.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"
#include "wrappedMeshTest.h"

namespace {
// Gathers the outline of every n-gon record in record order, so a test can compare all outlines in
// one expectation; a mesh without records gives an empty list.
std::vector<Corners> Outlines(const PolygonObject* op) {
  std::vector<Corners> out;
  for (int r = 0; r < op->GetNgonCount(); ++r) out.push_back(NgonOutline(op, r));
  return out;
}

// A polygon object over hand-made points and polygons, wrapped; leaks are checked at the end and
// every test runs the mesh checker after each edit.
class PolygonEditing : public WrappedMeshTest {};

// ----- adding -----

TEST_F(PolygonEditing, AddPointsAppendsAndReturnsTheNewCount) {
  // Point 9 must still read (9, 0, 0) after the call, showing the three new points are appended at
  // indices 10 to 12 and nothing earlier moves.
  Make(LinePoints(10), {CPolygon(0, 1, 2, 3)});
  const Vector added[] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // The return is the point count after the append: 10 existing plus 3 added gives 13.
  EXPECT_EQ(ex->AddPoints(3, added), 13);
  ASSERT_EQ(op->GetPointCount(), 13);
  EXPECT_EQ(P(10), added[0]);
  EXPECT_EQ(P(11), added[1]);
  EXPECT_EQ(P(12), added[2]);
  EXPECT_EQ(P(9), Vector(9, 0, 0));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(PolygonEditing, AddPolygonReturnsItsIndex) {
  Make(LinePoints(6), {CPolygon(0, 1, 2, 3)});
  // The repeated last corner in (3, 2, 4, 4) is stored as the triangle {3, 2, 4}, as the list
  // check below shows; each call returns the new polygon's index, 1 and then 2.
  EXPECT_EQ(ex->AddPolygon(3, 2, 4, 4), 1);
  EXPECT_EQ(ex->AddPolygon(4, 2, 5, 5), 2);
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 1, 2, 3}, {3, 2, 4}, {4, 2, 5}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(PolygonEditing, RefusedGrowthAddsNothing) {
  Make(LinePoints(4), {CPolygon(0, 1, 2, 3)});
  const MeshSnapshot before = TakeSnapshot(op.get());
  const Vector added[] = {{1, 1, 1}};
  // A failing allocation is armed before each growth call; both calls must return -1, and the
  // snapshot comparison proves neither left a partial point or polygon behind.
  hostmem::FailAllocationAfter(1);
  EXPECT_EQ(ex->AddPoints(1, added), -1);
  hostmem::FailAllocationAfter(1);
  EXPECT_EQ(ex->AddPolygon(0, 2, 3, 3), -1);
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);
}

// ----- finders -----

enum class Finder { triangle, quad, quadByCorner };

// One finder call: the corners searched for, the index the search starts at, the index expected
// (-1 for none) and, for quadByCorner only, the fourth corner expected through the out parameter.
struct FindCase {
  const char* what;
  Finder finder;
  Corners corners;
  Int32 start;
  Int32 found;
  Int32 fourth;  // FindQuadByCorner only
};

// Runs the case's finder from its start and checks the index (and the fourth corner) it gives.
void ExpectFound(const PolygonObjectEx& ex, const FindCase& c) {
  SCOPED_TRACE(c.what);
  // Starting at -1 lets a case that expects no match pass whether the finder writes -1 or leaves
  // the variable alone.
  Int32 fourth = -1;
  switch (c.finder) {
    case Finder::triangle:
      EXPECT_EQ(ex.FindTriangle(c.corners[0], c.corners[1], c.corners[2], c.start), c.found);
      break;
    case Finder::quad:
      EXPECT_EQ(ex.FindQuad(c.corners[0], c.corners[1], c.corners[2], c.corners[3], c.start), c.found);
      break;
    case Finder::quadByCorner:
      EXPECT_EQ(ex.FindQuadByCorner(c.corners[0], c.corners[1], c.corners[2], &fourth, c.start), c.found);
      EXPECT_EQ(fourth, c.fourth);
      // The same search with nullptr checks that the fourth-corner output is optional and does not
      // change which polygon is found.
      EXPECT_EQ(ex.FindQuadByCorner(c.corners[0], c.corners[1], c.corners[2], nullptr, c.start), c.found);
      break;
  }
}

// A lookup-only fixture: its polygons overlap on purpose (the finders never look at neighbours).
TEST_F(PolygonEditing, FindersMatchCyclicallyAndNeverReversed) {
  Make(LinePoints(8), {
                          CPolygon(1, 2, 3, 4),  // 0: holds 1, 2, 3 in a row but is a quad
                          CPolygon(1, 3, 2),     // 1: the reverse of (1, 2, 3)
                          CPolygon(2, 3, 1),     // 2: (1, 2, 3) read from its second corner
                          CPolygon(7, 4, 5, 6),  // 3
                          CPolygon(5, 6, 7, 4),  // 4: the same cycle as 3
                      });
  // Matching is cyclic but keeps direction: (1, 2, 3) finds polygon 2, stored as (2, 3, 1), and
  // (3, 2, 1) finds only polygon 1. A triangle search ignores quad 0 though it holds 2, 3, 4 in a
  // row. For {5, 6, 7} the cycle of polygon 3 reads 5, 6, 7, 4, so the fourth corner is 4.
  const FindCase cases[] = {
      {"triangle read from another corner", Finder::triangle, {1, 2, 3}, 0, 2, -1},
      {"triangle reversed", Finder::triangle, {3, 2, 1}, 0, 1, -1},
      {"triangle after start", Finder::triangle, {1, 2, 3}, 3, -1, -1},
      {"triangle corners of a quad only", Finder::triangle, {2, 3, 4}, 0, -1, -1},
      {"quad", Finder::quad, {4, 1, 2, 3}, 0, 0, -1},
      {"quad reversed", Finder::quad, {4, 3, 2, 1}, 0, -1, -1},
      {"quad first of two", Finder::quad, {4, 5, 6, 7}, 0, 3, -1},
      {"quad from start", Finder::quad, {4, 5, 6, 7}, 4, 4, -1},
      {"quad past the last", Finder::quad, {4, 5, 6, 7}, 5, -1, -1},
      {"quad by corner", Finder::quadByCorner, {5, 6, 7}, 0, 3, 4},
      {"quad by corner wrapping", Finder::quadByCorner, {4, 1, 2}, 0, 0, 3},
      {"quad by corner reversed", Finder::quadByCorner, {7, 6, 5}, 0, -1, -1},
      {"quad by corner skips triangles", Finder::quadByCorner, {3, 1, 2}, 0, -1, -1},
  };
  for (const FindCase& c : cases) ExpectFound(*ex, c);
}

// The finders skip whole runs of polygons that lack the first corner; a long list with matches and
// near misses on either side of such runs must still give the lowest matching index from start.
TEST_F(PolygonEditing, FindersInLongListsGiveTheLowestMatchFromStart) {
  std::vector<CPolygon> polygons;
  // The filler polygons use corners 100 to 449, none of which any search names, so they form the
  // long runs the finders skip.
  for (Int32 i = 0; i < 50; ++i) polygons.push_back(CPolygon(100 + i, 200 + i, 300 + i, 400 + i));
  polygons[0] = CPolygon(5, 9, 9, 9);    // holds 5 only
  polygons[15] = CPolygon(9, 1, 9, 8);   // holds 1 but matches nothing
  polygons[16] = CPolygon(2, 3, 4, 1);   // (1, 2, 3, 4) from its last corner
  polygons[31] = CPolygon(1, 2, 3);      // (1, 2, 3) as a triangle
  polygons[40] = CPolygon(1, 2, 3, 4);
  polygons[49] = CPolygon(5, 6, 7, 8);   // the last polygon
  // 500 points keep every filler corner, up to 449, inside the point array.
  Make(LinePoints(500), polygons);
  // {2, 3, 4} by corner first meets polygon 16, stored (2, 3, 4, 1), so the fourth corner is 1.
  // From 17 it reaches polygon 40, (1, 2, 3, 4) read from its second corner, again giving 1. The
  // triangle search skips quad 16 and finds 31.
  const FindCase cases[] = {
      {"quad after a near miss", Finder::quad, {1, 2, 3, 4}, 0, 16, -1},
      {"quad from another corner", Finder::quad, {3, 4, 1, 2}, 0, 16, -1},
      {"quad from start on the match", Finder::quad, {1, 2, 3, 4}, 16, 16, -1},
      {"quad after start", Finder::quad, {1, 2, 3, 4}, 17, 40, -1},
      {"quad past the last match", Finder::quad, {1, 2, 3, 4}, 41, -1, -1},
      {"quad at the end", Finder::quad, {5, 6, 7, 8}, 0, 49, -1},
      {"quad nowhere", Finder::quad, {1, 2, 3, 5}, 0, -1, -1},
      {"triangle", Finder::triangle, {2, 3, 1}, 0, 31, -1},
      {"triangle after start", Finder::triangle, {1, 2, 3}, 32, -1, -1},
      {"quad by corner", Finder::quadByCorner, {2, 3, 4}, 0, 16, 1},
      {"quad by corner after start", Finder::quadByCorner, {2, 3, 4}, 17, 40, 1},
  };
  for (const FindCase& c : cases) ExpectFound(*ex, c);
}

// Appends an n-gon record over members whose outline sides are given as (polygon, side) pairs.
void AppendRecord(PolygonObject* op, const std::vector<std::pair<Int32, Int32>>& sides) {
  Pgon record;
  std::vector<Int32> seen;
  for (auto [polygon, side] : sides) {
    // The member polygon sits above kPolygonShift and the side number in the low bits.
    UInt32 e = (static_cast<UInt32>(polygon) << Pgon::kPolygonShift) | static_cast<UInt32>(side);
    // kNotFirstBit marks every entry whose polygon already appeared anywhere earlier in the
    // record, not only in the entry just before.
    if (std::find(seen.begin(), seen.end(), polygon) != seen.end()) e |= Pgon::kNotFirstBit;
    seen.push_back(polygon);
    record.edges.push_back(e);
  }
  // The record goes straight onto the base's list without any melt, so a test can plant a record,
  // such as a four-point outline, that a melt would not make.
  op->GetNgonBase()->Records().push_back(record);
}

// Three or four corners to search for, the record index the search starts at, and the record index
// expected or -1.
struct PentagonCase {
  const char* what;
  Corners corners;  // 3 for FindPentagon3, 4 for FindPentagon4
  Int32 start;
  Int32 found;
};

// N-gon 0 is the pentagon 1, 2, 3, 4, 5 (quad + triangle), n-gon 1 the pentagon 6, 7, 8, 9, 10.
TEST_F(PolygonEditing, PentagonFindersReadTheOutlineCyclically) {
  // Quad (1, 2, 3, 5) and triangle (3, 4, 5) share the edge 3-5, so their melt has the outline 1,
  // 2, 3, 4, 5; polygons 2 and 3 give 6 to 10 the same way.
  Make(LinePoints(11), {CPolygon(1, 2, 3, 5), CPolygon(3, 4, 5), CPolygon(6, 7, 8, 10), CPolygon(8, 9, 10)});
  MeltByHost({0, 1});
  MeltByHost({2, 3});
  ASSERT_EQ(Outlines(op.get()), (std::vector<Corners>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}));
  // FindPentagon4 wants the edges a-b and c-d along the outline, with zero or one point between b
  // and c. {1, 2, 4, 5} has 3 between 2 and 4 and is accepted. {1, 2, 5, 1} would need 3 and 4
  // between 2 and 5 and is refused.
  const PentagonCase cases[] = {
      {"three in a row", {3, 4, 5}, 0, 0},
      {"three wrapping", {5, 1, 2}, 0, 0},
      {"three not adjacent", {1, 3, 4}, 0, -1},
      {"three reversed", {3, 2, 1}, 0, -1},
      {"three in the second", {9, 10, 6}, 0, 1},
      {"three from start", {3, 4, 5}, 1, -1},
      {"c right after b", {1, 2, 3, 4}, 0, 0},
      {"one point between b and c", {1, 2, 4, 5}, 0, 0},
      {"both edges wrapping", {4, 5, 2, 3}, 0, 0},
      {"first edge reversed", {2, 1, 3, 4}, 0, -1},
      {"two points between b and c", {1, 2, 5, 1}, 0, -1},
      {"second pentagon", {10, 6, 8, 9}, 0, 1},
  };
  for (const PentagonCase& c : cases) {
    SCOPED_TRACE(c.what);
    Int32 outline[5] = {-1, -1, -1, -1, -1};
    const Int32 found =
        c.corners.size() == 3
            ? ex->FindPentagon3(c.corners[0], c.corners[1], c.corners[2], outline, c.start)
            : ex->FindPentagon4(c.corners[0], c.corners[1], c.corners[2], c.corners[3], outline, c.start);
    EXPECT_EQ(found, c.found);
    if (found >= 0) {
      // The outline written out equals the record's outline in its stored order, not one rotated
      // to begin at the searched corners.
      EXPECT_EQ(Corners(outline, outline + 5), NgonOutline(op.get(), found));
    }
    // Searching again with nullptr checks that the outline output is optional and does not change
    // the record found.
    const Int32 again =
        c.corners.size() == 3
            ? ex->FindPentagon3(c.corners[0], c.corners[1], c.corners[2], nullptr, c.start)
            : ex->FindPentagon4(c.corners[0], c.corners[1], c.corners[2], c.corners[3], nullptr, c.start);
    EXPECT_EQ(again, c.found);
  }
}

// The stand-in never leaves a four-point record; one is written by hand to show where the
// searches stop.
TEST_F(PolygonEditing, PentagonSearchStopsAtAnOutlineThatIsNotFivePoints) {
  // Triangles 0 and 1 split the square 11, 12, 13, 14 along 11-13; the hand-written record becomes
  // record 0 and the melt of polygons 2 and 3 becomes record 1.
  Make(LinePoints(16), {CPolygon(11, 12, 13), CPolygon(11, 13, 14), CPolygon(1, 2, 3, 5), CPolygon(3, 4, 5)});
  AppendRecord(op.get(), {{0, 0}, {0, 1}, {1, 1}, {1, 2}});  // the square 11, 12, 13, 14
  MeltByHost({2, 3});
  ASSERT_EQ(Outlines(op.get()), (std::vector<Corners>{{11, 12, 13, 14}, {1, 2, 3, 4, 5}}));
  ASSERT_EQ(CheckMesh(op.get()), "");
  // From record 0 both searches return -1 although record 1 holds the pentagon; only a start of 1
  // finds it, so the four-point outline ends the search instead of being passed over.
  EXPECT_EQ(ex->FindPentagon3(1, 2, 3, nullptr, 0), -1);
  EXPECT_EQ(ex->FindPentagon4(1, 2, 3, 4, nullptr, 0), -1);
  EXPECT_EQ(ex->FindPentagon3(1, 2, 3, nullptr, 1), 1);
  EXPECT_EQ(ex->FindPentagon4(1, 2, 3, 4, nullptr, 1), 1);
}

// ----- n-gon helpers -----

TEST_F(PolygonEditing, NgonReaderListsOutlineAndPolygons) {
  // Polygons 2, 3 and 4 share the edges 8-11 and 8-10, so their melt is the hexagon 6 to 11.
  Make(LinePoints(12),
       {CPolygon(1, 2, 3, 5), CPolygon(3, 4, 5), CPolygon(6, 7, 8, 11), CPolygon(8, 9, 10), CPolygon(8, 10, 11)});
  MeltByHost({0, 1});
  MeltByHost({2, 3, 4});
  const Pgon* ngons = op->GetNgonBase()->GetNgons();
  const NgonReader pentagon{&ngons[0], op.get()};
  const NgonReader hexagon{&ngons[1], op.get()};

  // Filling with -9 shows which slots each call writes.
  Int32 points[6] = {-9, -9, -9, -9, -9, -9};
  EXPECT_EQ(GetNgonPoints(pentagon, 5, points), 5);
  EXPECT_EQ(Corners(points, points + 5), (Corners{1, 2, 3, 4, 5}));
  EXPECT_EQ(GetNgonPoints(hexagon, 6, points), 6);
  EXPECT_EQ(Corners(points, points + 6), (Corners{6, 7, 8, 9, 10, 11}));
  // Asked for five corners, the six-corner hexagon gives 0, and the count check alone shows the
  // call refused.
  EXPECT_EQ(GetNgonPoints(hexagon, 5, points), 0);

  Int32 polygons[3] = {-9, -9, -9};
  EXPECT_EQ(GetNgonPolygons(pentagon, polygons), 2);
  // Unused slots of the three are written as -1: the pentagon's two members leave the third slot
  // -1 rather than -9.
  EXPECT_EQ(Corners(polygons, polygons + 3), (Corners{0, 1, -1}));
  EXPECT_EQ(GetNgonPolygons(hexagon, polygons), 3);
  EXPECT_EQ(Corners(polygons, polygons + 3), (Corners{2, 3, 4}));

  // An entry that is not an outline edge makes the outline unreadable.
  Pgon inner = ngons[0];
  // Marking one entry as an inner edge is enough for GetNgonPoints to give 0 for the whole
  // outline.
  inner.edges[2] |= Pgon::kInnerEdgeBit;
  EXPECT_EQ(GetNgonPoints(NgonReader{&inner, op.get()}, 5, points), 0);
}

TEST_F(PolygonEditing, NgonPolygonsRefusesMoreThanThree) {
  Make(LinePoints(8),
       {CPolygon(0, 1, 7), CPolygon(1, 2, 7), CPolygon(2, 3, 7), CPolygon(3, 4, 7), CPolygon(4, 5, 6, 7)});
  MeltByHost({0, 1, 2, 3, 4});
  Int32 polygons[3] = {-9, -9, -9};
  // Five members exceed the three slots, so the call returns -1 and still sets every slot to -1.
  EXPECT_EQ(GetNgonPolygons(NgonReader{&op->GetNgonBase()->GetNgons()[0], op.get()}, polygons), -1);
  EXPECT_EQ(Corners(polygons, polygons + 3), (Corners{-1, -1, -1}));
}

TEST(RotatePentagon, LeadsWithTheGivenPointOrLeavesTheOutput) {
  const Int32 in[5] = {4, 8, 1, 6, 3};
  Int32 out[5] = {0, 0, 0, 0, 0};
  // Point 1 sits at position 2 of {4, 8, 1, 6, 3}, so the output starts there and wraps: {1, 6, 3,
  // 4, 8}.
  RotatePentagon(1, in, out);
  EXPECT_EQ(Corners(out, out + 5), (Corners{1, 6, 3, 4, 8}));
  RotatePentagon(4, in, out);
  EXPECT_EQ(Corners(out, out + 5), (Corners{4, 8, 1, 6, 3}));
  Int32 untouched[5] = {9, 9, 9, 9, 9};
  // Point 5 is not in the outline, so the output array keeps its nines.
  RotatePentagon(5, in, untouched);
  EXPECT_EQ(Corners(untouched, untouched + 5), (Corners{9, 9, 9, 9, 9}));
  Int32 inPlace[5] = {4, 8, 1, 6, 3};
  // The input and output may be the same array: rotating to point 3 gives {3, 4, 8, 1, 6} in
  // place.
  RotatePentagon(3, inPlace, inPlace);
  EXPECT_EQ(Corners(inPlace, inPlace + 5), (Corners{3, 4, 8, 1, 6}));
}

// ----- converters -----

TEST_F(PolygonEditing, TriangleToQuadInsertsAfterCInStoredOrder) {
  struct Case {
    CPolygon stored;
    Corners expected;
  };
  // Point 9 always lands right after corner 3 wherever the stored triangle begins: stored (3, 1,
  // 2) becomes {3, 9, 1, 2}.
  const Case cases[] = {
      {CPolygon(3, 1, 2), {3, 9, 1, 2}},
      {CPolygon(2, 3, 1), {2, 3, 9, 1}},
      {CPolygon(1, 2, 3), {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    // Make rebuilds the mesh for each case, so every case starts from the same two polygons.
    Make(LinePoints(10), {CPolygon(5, 6, 7, 8), c.stored});
    EXPECT_TRUE(ex->TriangleToQuad(1, 2, 3, 9));
    EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{5, 6, 7, 8}, c.expected}));
    EXPECT_EQ(CheckMesh(op.get()), "");
    // The first call turned the triangle into a quad, so the same corners no longer match any
    // triangle.
    EXPECT_FALSE(ex->TriangleToQuad(1, 2, 3, 9)) << "the triangle is gone";
    EXPECT_FALSE(ex->TriangleToQuad(5, 6, 7, 9)) << "a quad is not a triangle";
  }
}

TEST_F(PolygonEditing, QuadToPentagonOverwritesAppendsAndMelts) {
  Make(LinePoints(10), {CPolygon(5, 6, 7), CPolygon(3, 4, 1, 2)});
  op->GetPolygonS()->Select(0);
  // The quad stored as (3, 4, 1, 2) is overwritten in place as (1, 2, 3, 9), and the triangle (9,
  // 3, 4) is appended. The two are melted into one record whose outline is cyclically 1, 2, 3, 4,
  // 9, and the polygon selection made before ends empty.
  EXPECT_TRUE(ex->QuadToPentagon(1, 2, 3, 4, 9));
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{5, 6, 7}, {1, 2, 3, 9}, {9, 3, 4}}));
  ASSERT_EQ(op->GetNgonCount(), 1);
  // SameCycle is used because only the cyclic order of the outline is fixed, not the corner it
  // starts from.
  EXPECT_TRUE(SameCycle(NgonOutline(op.get(), 0), {1, 2, 3, 4, 9}));
  EXPECT_EQ(op->GetPolygonS()->GetCount(), 0);
  EXPECT_EQ(CheckMesh(op.get()), "");
  // The pentagon is found again by its corners.
  EXPECT_EQ(ex->FindPentagon4(3, 4, 9, 1, nullptr, 0), 0);
}

TEST_F(PolygonEditing, QuadToPentagonFailuresChangeNothing) {
  Make(LinePoints(10), {CPolygon(1, 2, 3, 4)});
  const MeshSnapshot before = TakeSnapshot(op.get());
  // Corners in reversed order match no quad, so nothing is overwritten or added.
  EXPECT_FALSE(ex->QuadToPentagon(1, 4, 3, 2, 9)) << "reversed quad";
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);
  hostmem::FailAllocationAfter(1);
  // Here the quad is found but growing the polygon list fails, and the snapshot shows the quad was
  // not overwritten either.
  EXPECT_FALSE(ex->QuadToPentagon(1, 2, 3, 4, 9)) << "the triangle cannot be added";
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);
}

// ----- deleting points -----

// Checks that table still names the points it named before, by position (the fixture's points
// are all distinct), that deleted points are -1 and that nothing is left out of range.
void ExpectTableFollowsPoints(const PolygonObject* op, const std::vector<Vector>& oldPoints,
                              const std::vector<Int32>& oldTable, const std::vector<Int32>& table,
                              const std::vector<Int32>& deleted) {
  // Point indices change when a point is deleted, so each surviving entry is checked by the
  // position of the point it names, which is unique on the line.
  ASSERT_EQ(table.size(), oldTable.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i) + " was " + std::to_string(oldTable[i]));
    EXPECT_LT(table[i], op->GetPointCount());
    const bool wasDeleted = std::find(deleted.begin(), deleted.end(), oldTable[i]) != deleted.end();
    if (oldTable[i] < 0 || wasDeleted) {
      EXPECT_EQ(table[i], -1);
    } else {
      ASSERT_GE(table[i], 0);
      EXPECT_EQ(op->GetPointR()[table[i]], oldPoints[static_cast<size_t>(oldTable[i])]);
    }
  }
}

TEST_F(PolygonEditing, DeletePointsRemapsTheTableToTheLastPointsMove) {
  Make(LinePoints(101), {CPolygon(97, 98, 99, 100), CPolygon(39, 40, 41, 42)});
  std::vector<Int32> table(50, -1);
  table[18] = 40;
  table[3] = 100;
  table[44] = 100;
  table[7] = 99;
  table[8] = 0;
  const std::vector<Int32> oldTable = table;
  // Slots index into table, not into the points: slot 18 names point 40.
  const Int32 slots[] = {18};
  // Deleting point 40 moves the last point, 100, into index 40. So entries naming 100 now name 40,
  // entries naming 99 or 0 keep their values, and slot 18 becomes -1.
  ASSERT_TRUE(ex->DeletePoints(1, slots, 50, table.data()));
  EXPECT_EQ(op->GetPointCount(), 100);
  EXPECT_EQ(table[18], -1);
  EXPECT_EQ(table[3], 40);
  EXPECT_EQ(table[44], 40);
  EXPECT_EQ(table[7], 99);
  EXPECT_EQ(table[8], 0);
  ExpectTableFollowsPoints(op.get(), LinePoints(101), oldTable, table, {40});
  // Polygon (97, 98, 99, 100) follows the moved point to (97, 98, 99, 40), and (39, 40, 41, 42)
  // loses its deleted corner to become the triangle (39, 41, 42).
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{97, 98, 99, 40}, {39, 41, 42}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

struct DeletePointsCase {
  const char* what;
  std::vector<Int32> table;
  std::vector<Int32> slots;
  std::vector<Int32> deleted;  // the points the slots name
};

// Ten points, table entry i naming point i unless the case says otherwise.
TEST_F(PolygonEditing, DeletePointsKeepsEveryEntryValid) {
  const std::vector<Int32> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // In the second case entry 1 also names point 9 and must become -1 with slot 0. In the sixth,
  // slot 0 names no point, so only point 3 is deleted.
  const DeletePointsCase cases[] = {
      {"the last point", identity, {9}, {9}},
      {"the last point named twice", {9, 9, 3, 8}, {0}, {9}},
      {"a point named by another entry too", {4, 2, 4, 9}, {0}, {4}},
      {"two points listed high first", identity, {5, 1}, {5, 1}},
      {"points among the last ones", identity, {7, 2, 9}, {7, 2, 9}},
      {"a slot naming no point", {-1, 3, 9}, {0, 1}, {3}},
      {"nothing", identity, {}, {}},
  };
  for (const DeletePointsCase& c : cases) {
    SCOPED_TRACE(c.what);
    Make(LinePoints(10), {CPolygon(0, 1, 2, 3), CPolygon(4, 5, 6, 7), CPolygon(7, 6, 8, 9)});
    std::vector<Int32> table = c.table;
    ASSERT_TRUE(ex->DeletePoints(static_cast<Int32>(c.slots.size()), c.slots.data(), static_cast<Int32>(table.size()),
                                 table.data()));
    EXPECT_EQ(op->GetPointCount(), 10 - static_cast<Int32>(c.deleted.size()));
    ExpectTableFollowsPoints(op.get(), LinePoints(10), c.table, table, c.deleted);
    // Every listed slot ends -1, including one that already named no point.
    for (Int32 slot : c.slots) EXPECT_EQ(table[static_cast<size_t>(slot)], -1);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

TEST_F(PolygonEditing, DeletePointsFailureLeavesTableAndMesh) {
  Make(LinePoints(10), {CPolygon(0, 1, 2, 3)});
  std::vector<Int32> table = {0, 5, 9};
  const Int32 slots[] = {1};
  const MeshSnapshot before = TakeSnapshot(op.get());
  hostmem::FailAllocationAfter(1);  // the scratch list
  EXPECT_FALSE(ex->DeletePoints(1, slots, 3, table.data()));
  // The table is left as it was when the deletion fails, not half-remapped.
  EXPECT_EQ(table, (std::vector<Int32>{0, 5, 9}));
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);

  // The host refuses while a polygon names a point outside the array.
  op->GetPolygonW()[0].d = 12;
  // With corner 12 past the ten points the call fails, and table and point count are both
  // unchanged.
  EXPECT_FALSE(ex->DeletePoints(1, slots, 3, table.data()));
  EXPECT_EQ(table, (std::vector<Int32>{0, 5, 9}));
  EXPECT_EQ(op->GetPointCount(), 10);
}

TEST_F(PolygonEditing, DeletePointListDeletesExactlyTheListedPoints) {
  Make(LinePoints(6), {CPolygon(0, 1, 2, 3), CPolygon(3, 2, 4, 5)});
  op->GetPointS()->Select(0);
  const Int32 points[] = {4};
  // This form keeps the remaining points in order: point 5 shifts down to 4, so (3, 2, 4, 5) loses
  // corner 4 and reads (3, 2, 4). Only the listed point goes, not the selected point 0.
  EXPECT_TRUE(ex->DeletePointList(1, points));
  EXPECT_EQ(PointsOf(op.get()), (std::vector<Vector>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}}));
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 1, 2, 3}, {3, 2, 4}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// ----- deleting polygons -----

// A 2 x 2 strip of quads over a 3 x 3 grid of points, then a fan of triangles around point 9.
std::vector<CPolygon> StripAndFan() {
  // The quads are polygons 0 to 3 and the fan triangles 4 to 6; later tests name them by these
  // indices.
  return {CPolygon(0, 1, 4, 3), CPolygon(1, 2, 5, 4), CPolygon(3, 4, 7, 6), CPolygon(4, 5, 8, 7),
          CPolygon(9, 10, 11),  CPolygon(9, 11, 12),  CPolygon(9, 12, 13)};
}

struct DeleteCase {
  const char* what;
  Finder shape;
  Corners corners;
  bool ok;
  std::vector<Corners> polygons;  // after
};

TEST_F(PolygonEditing, DeleteTriangleAndQuadFindThenDelete) {
  const std::vector<Corners> all = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7},
                                    {9, 10, 11},  {9, 11, 12},  {9, 12, 13}};
  // Polygons after a successful delete keep their order, and the point count stays 14 in every
  // case, found or not.
  const DeleteCase cases[] = {
      {"quad by another start",
       Finder::quad,
       {4, 3, 0, 1},
       true,
       {{1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11}, {9, 11, 12}, {9, 12, 13}}},
      {"triangle in the middle",
       Finder::triangle,
       {12, 9, 11},
       true,
       {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11}, {9, 12, 13}}},
      {"reversed quad", Finder::quad, {3, 4, 1, 0}, false, all},
      {"reversed triangle", Finder::triangle, {11, 10, 9}, false, all},
      {"triangle corners of no polygon", Finder::triangle, {0, 1, 4}, false, all},
  };
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.what);
    Make(LinePoints(14), StripAndFan());
    // DeleteQuad and DeleteTriangle match corners cyclically and in one direction, as the finders
    // do: {4, 3, 0, 1} finds (0, 1, 4, 3), but {3, 4, 1, 0} matches nothing.
    const Bool ok = c.shape == Finder::quad ? ex->DeleteQuad(c.corners[0], c.corners[1], c.corners[2], c.corners[3])
                                            : ex->DeleteTriangle(c.corners[0], c.corners[1], c.corners[2]);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    EXPECT_EQ(op->GetPointCount(), 14);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

TEST_F(PolygonEditing, DeletePolygonsKeepsOrderAndDropsTouchedNgons) {
  Make(LinePoints(14), StripAndFan());
  MeltByHost({4, 5, 6});  // the fan: 9, 10, 11, 12, 13
  ASSERT_EQ(op->GetNgonCount(), 1);
  const Int32 doomed[] = {5, 1};
  // The indices are given out of order, and the record of the fan is dropped whole although two of
  // its three polygons remain.
  EXPECT_TRUE(ex->DeletePolygons(2, doomed));
  EXPECT_EQ(StoredPolygons(op.get()),
            (std::vector<Corners>{{0, 1, 4, 3}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11}, {9, 12, 13}}));
  EXPECT_EQ(op->GetNgonCount(), 0);
  EXPECT_EQ(op->GetPointCount(), 14);
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(PolygonEditing, DeletePentagonRemovesRecordAndPolygons) {
  // A quad, the pentagon 1, 2, 3, 4, 5 (polygons 1 and 2), a second pentagon (3 and 4).
  Make(LinePoints(16),
       {CPolygon(12, 13, 14, 15), CPolygon(1, 2, 3, 5), CPolygon(3, 4, 5), CPolygon(6, 7, 8, 10), CPolygon(8, 9, 10)});
  MeltByHost({1, 2});
  MeltByHost({3, 4});
  // Both member polygons go with record 0, and the remaining record becomes record 0, so asking
  // for record 1 then fails.
  EXPECT_TRUE(ex->DeletePentagon(0));
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{12, 13, 14, 15}, {6, 7, 8, 10}, {8, 9, 10}}));
  EXPECT_EQ(Outlines(op.get()), (std::vector<Corners>{{6, 7, 8, 9, 10}}));
  EXPECT_EQ(op->GetPointCount(), 16);
  EXPECT_EQ(CheckMesh(op.get()), "");
  EXPECT_FALSE(ex->DeletePentagon(1)) << "no such record";
  EXPECT_FALSE(ex->DeletePentagon(-1));
}

TEST_F(PolygonEditing, DeletePentagonRefusesMoreThanThreePolygons) {
  Make(LinePoints(8),
       {CPolygon(0, 1, 7), CPolygon(1, 2, 7), CPolygon(2, 3, 7), CPolygon(3, 4, 7), CPolygon(4, 5, 6, 7)});
  MeltByHost({0, 1, 2, 3, 4});
  const MeshSnapshot before = TakeSnapshot(op.get());
  // A record of five member polygons is refused, and the snapshot shows nothing was removed.
  EXPECT_FALSE(ex->DeletePentagon(0));
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);
}

// ----- melting -----

struct MeltCase {
  const char* what;
  std::vector<std::array<Int32, 4>> entries;
  bool ok;
  std::vector<Corners> polygons;  // after
  std::vector<Corners> outlines;  // n-gon outlines after, as stored
  Int32 selectedAfter;            // -1: not looked at
};

// The strip of four quads and the fan of three triangles: melting two triangles makes one plain
// quad (the host's rule for an outline of four corners), a larger group an n-gon.
TEST_F(PolygonEditing, MeltPolygonGroupsTable) {
  const std::vector<Corners> all = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7},
                                    {9, 10, 11},  {9, 11, 12},  {9, 12, 13}};
  // Each entry lists a polygon's corners, with -1 or a repeated corner as the fourth for a
  // triangle. An entry starting with -1 ends a group, and so does the end of the list. Melting the
  // triangles (9, 10, 11) and (11, 12, 9) gives the plain quad (9, 10, 11, 12) at index 4. A
  // successful run leaves no selection, while a missing entry stops with the polygons found so far
  // still selected.
  const MeltCase cases[] = {
      {"two triangles, then a quad alone",
       {{9, 10, 11, -1}, {11, 12, 9, 9}, {-1, 0, 0, 0}, {0, 1, 4, 3}},
       true,
       {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11, 12}, {9, 12, 13}},
       {},
       0},
      {"a quad group, then a triangle group",
       {{4, 3, 0, 1}, {1, 2, 5, 4}, {-1, 0, 0, 0}, {9, 11, 12, -1}, {9, 12, 13, 13}},
       true,
       {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11}, {9, 11, 12, 13}},
       {{0, 1, 2, 5, 4, 3}},
       0},
      {"an entry not found stops with the selection made so far",
       {{9, 10, 11, -1}, {11, 10, 9, -1}},
       false,
       all,
       {},
       1},
      {"a failed melt stops",
       {{0, 1, 4, 3}, {4, 5, 8, 7}, {-1, 0, 0, 0}, {9, 10, 11, -1}, {9, 11, 12, -1}},
       false,
       all,
       {},
       -1},
  };
  for (const MeltCase& c : cases) {
    SCOPED_TRACE(c.what);
    Make(LinePoints(14), StripAndFan());
    // The fixed eight-by-four array is filled from the case, and the size check keeps the copy
    // inside it.
    Int32 entries[8][4];
    ASSERT_LE(c.entries.size(), 8u);
    for (size_t i = 0; i < c.entries.size(); ++i) std::copy(c.entries[i].begin(), c.entries[i].end(), entries[i]);
    EXPECT_EQ(ex->MeltPolygonGroups(static_cast<Int32>(c.entries.size()), entries), c.ok);
    EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    EXPECT_EQ(Outlines(op.get()), c.outlines);
    if (c.selectedAfter >= 0) {
      EXPECT_EQ(op->GetPolygonS()->GetCount(), c.selectedAfter);
    }
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

// A failed melt is ignored by the index and triangle forms, which carry on with the next group.
TEST_F(PolygonEditing, MeltByIndexAndTrianglesIgnoreFailedMelts) {
  Make(LinePoints(14), StripAndFan());
  // -1 separates the groups. Quads 0 and 3 share only point 4, so their melt fails, yet the call
  // still returns true and goes on to melt the fan.
  const Int32 byIndex[] = {0, 3, -1, 4, 5, 6};  // two quads touching at a corner only, then the fan
  EXPECT_TRUE(ex->MeltPolygonGroupsByIndex(6, byIndex));
  EXPECT_EQ(Outlines(op.get()), (std::vector<Corners>{{9, 10, 11, 12, 13}}));
  EXPECT_EQ(op->GetPolygonS()->GetCount(), 0);
  EXPECT_EQ(CheckMesh(op.get()), "");

  Make(LinePoints(14), StripAndFan());
  // (9, 10, 11) and (12, 13, 9) share only point 9, so that melt fails and is passed over. The
  // next group, (11, 12, 9) and (10, 11, 9), becomes the quad (9, 10, 11, 12).
  const Int32 triangles[][3] = {{9, 10, 11}, {12, 13, 9}, {-1, 0, 0}, {11, 12, 9}, {10, 11, 9}};
  EXPECT_TRUE(ex->MeltTriangleGroups(5, triangles));
  EXPECT_EQ(
      StoredPolygons(op.get()),
      (std::vector<Corners>{{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}, {9, 10, 11, 12}, {9, 12, 13}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
  const Int32 missing[][3] = {{9, 12, 13}, {11, 10, 9}};
  // (11, 10, 9) is a reversed triangle that matches nothing, so the call fails and leaves the one
  // triangle found before it selected.
  EXPECT_FALSE(ex->MeltTriangleGroups(2, missing));
  EXPECT_EQ(op->GetPolygonS()->GetCount(), 1);
}

// ----- extruding -----

// The kept quad and its side quads run along the same directed edges, so the mesh checker would
// flag this result; it is what callers ask for when they keep the polygon.
TEST_F(PolygonEditing, ExtrudePolygonWithoutFlagsAddsFourPointsAndFivePolygons) {
  Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 5}}, {CPolygon(4, 1, 0), CPolygon(0, 1, 2, 3)});
  const Int32 corners[4] = {0, 1, 2, 3};
  Int32 added[4] = {-1, -1, -1, -1};
  // Each corner gets a new point at its position plus the offset, at 5 to 8. Each side quad runs
  // from edge i to i+1 over the new points, and the cap (5, 6, 7, 8) is appended last.
  EXPECT_TRUE(ex->ExtrudePolygon(corners, 1, Vector(0, 0, 2), nullptr, added));
  EXPECT_EQ(Corners(added, added + 4), (Corners{5, 6, 7, 8}));
  EXPECT_EQ(P(5), Vector(0, 0, 2));
  EXPECT_EQ(P(7), Vector(1, 1, 2));
  EXPECT_EQ(StoredPolygons(op.get()),
            (std::vector<Corners>{
                {4, 1, 0}, {0, 1, 2, 3}, {0, 1, 6, 5}, {1, 2, 7, 6}, {2, 3, 8, 7}, {3, 0, 5, 8}, {5, 6, 7, 8}}));
}

TEST_F(PolygonEditing, ExtrudePolygonFlagsDropPolygonSidesAndCap) {
  Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {6, 6, 5}},
       {CPolygon(4, 5, 6), CPolygon(0, 1, 2, 3)});
  const Int32 corners[4] = {0, 1, 2, 3};
  // A true flag drops a part: entry 0 is the extruded polygon, entries 1 to 4 the side quads in
  // edge order, and entry 5 the cap. Here polygon 1, the side over edge 1-2 and the cap go.
  const Bool flags[6] = {true, false, true, false, false, true};
  EXPECT_TRUE(ex->ExtrudePolygon(corners, 1, Vector(0, 0, -1), flags, nullptr));
  EXPECT_EQ(op->GetPointCount(), 11);
  // The new points are 7 to 10 for corners 0 to 3. Dropping the extruded quad removes the
  // duplicated directed edges, so this result passes CheckMesh.
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{4, 5, 6}, {0, 1, 8, 7}, {2, 3, 10, 9}, {3, 0, 7, 10}}));
  EXPECT_EQ(CheckMesh(op.get()), "");

  hostmem::FailAllocationAfter(1);
  // After the failed allocation the point count stays 11, so no new point is left behind.
  EXPECT_FALSE(ex->ExtrudePolygon(corners, 1, Vector(0, 0, -1), nullptr, nullptr));
  EXPECT_EQ(op->GetPointCount(), 11);
}

// ----- host commands -----

TEST_F(PolygonEditing, PointsToPolygonsSelectsPolygonsOfSelectedPoints) {
  Make(LinePoints(14), StripAndFan());
  SelectPoints(op.get(), {0, 1, 2, 3, 4, 5, 9, 10, 11});
  // Only polygons whose every corner is selected end up selected: 0, 1 and triangle 4; triangle 5
  // misses point 12.
  EXPECT_TRUE(SendCommandOnSelectedPoints(op.get()));
  EXPECT_EQ(op->GetPolygonS()->GetIndices(), (std::vector<Int32>{0, 1, 4}));
}

TEST_F(PolygonEditing, DeleteSelectedTakesTheModeItIsGiven) {
  Make(LinePoints(14), StripAndFan());
  SelectPolygons(op.get(), {2});
  SelectPoints(op.get(), {13});
  // In polygon mode only polygon 2 goes and all 14 points stay; in point mode point 13 goes with
  // the one polygon using it, (9, 12, 13).
  EXPECT_TRUE(DeleteSelected(op.get(), static_cast<Int32>(MODELINGCOMMANDMODE::POLYGONSELECTION)));
  EXPECT_EQ(op->GetPolygonCount(), 6);
  EXPECT_EQ(op->GetPointCount(), 14);
  EXPECT_TRUE(DeleteSelected(op.get(), static_cast<Int32>(MODELINGCOMMANDMODE::POINTSELECTION)));
  EXPECT_EQ(op->GetPointCount(), 13);
  EXPECT_EQ(op->GetPolygonCount(), 5);
  EXPECT_EQ(CheckMesh(op.get()), "");
  // A mode value of 7 is refused with false.
  EXPECT_FALSE(DeleteSelected(op.get(), 7));
}
}  // namespace
