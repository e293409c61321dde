/*
 * Checks how one polygon P is split between cuts on two of its edges, and how a mesh is cut along
 * a path of edges. A table drives combinations of start, end and inside cuts on quads, triangles
 * and pentagon n-gons. It compares the stored polygons and n-gon outlines on success, and a
 * snapshot of the mesh on failure. Further tests cover refused allocations, the New variants that
 * add their own cut points, the choice of case in SplitBetweenCuts, and CutAlongPath on open and
 * closed paths with existing points and skips. The fixture provides the mesh op and its wrapper
 * ex, and most tests end by requiring CheckMesh to report nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "cutSpec.h"
#include "globalEx.h"
#include "support/meshCheck.h"
#include "support/meshFixture.h"
#include "wrappedMeshTest.h"

namespace {
// Checks the n-gon count first. The ASSERT stops the helper on a mismatch, so outlines are
// compared index by index only when both lists have the same length.
void ExpectOutlines(const PolygonObject* op, const std::vector<Corners>& outlines) {
  ASSERT_EQ(op->GetNgonCount(), static_cast<Int32>(outlines.size()));
  for (size_t r = 0; r < outlines.size(); ++r)
    EXPECT_TRUE(SameCycle(NgonOutline(op, static_cast<int>(r)), outlines[r])) << "n-gon " << r;
}

// Tolerance for the interpolated positions of new points.
void ExpectNear(const Vector& got, const Vector& want) {
  EXPECT_NEAR(got.x, want.x, 1e-12);
  EXPECT_NEAR(got.y, want.y, 1e-12);
  EXPECT_NEAR(got.z, want.z, 1e-12);
}

class EdgeLoopCut : public WrappedMeshTest {};

// ----- the split cases -----
//
// Every fixture holds 26 points on a line (the cases look at topology only), a bystander triangle
// before P and one after it, so that P's slot (index 1) and the appended pieces (from index 3, or
// from 2 once a pentagon P is deleted) can be told apart. m1 = 10 and m2 = 11 are free points.

constexpr Int32 M1 = 10;
constexpr Int32 M2 = 11;
// The bystanders as built (kBefore, kAfter) and as expected in StoredPolygons (B0, B1). B0 sits
// before P's slot and B1 after it.
const CPolygon kBefore(20, 21, 22);
const CPolygon kAfter(23, 24, 25);
const Corners B0 = {20, 21, 22};
const Corners B1 = {23, 24, 25};

enum class Mesh {
  quad,                   // P = quad 0, 1, 2, 3 stored from corner 2
  quadSharedA,            // P = quad 0, 1, 2, 3 stored from corner 1 (a1 = a2 = 0)
  quadSharedB,            // P = quad 0, 1, 2, 3 stored from corner 3 (b1 = b2 = 1)
  triangle,               // P = triangle 0, 1, 2 stored from corner 1
  pentagon,               // P = quad (0, 1, 2, 3) + triangle (0, 3, 4): outline 0, 1, 2, 3, 4
  pentagonFan,            // triangle (0, 1, 4) + quad (1, 2, 3, 4): outline 0, 1, 2, 3, 4
  pentagonTriangleFirst,  // triangle (0, 1, 2) + quad (0, 2, 3, 4): outline 0, 1, 2, 3, 4
};

// Where each cut lies on its edge: at the start, at the end, or inside at an existing point, which
// is M1 on the first edge and M2 on the second.
enum class Cut { start, end, mid };

// The first cut edge is a1 -> b1 and the second is a2 -> b2. polygons and outlines are the
// expected stored polygons and n-gon outlines, and neither is read for failing rows. For example,
// in "mid mid quad" P's slot becomes 0, M1, M2, 3, and the piece 1, 2, M2, M1 is appended after
// B1.
struct SplitCaseRow {
  const char* what;
  Mesh mesh;
  Int32 a1, b1, a2, b2;
  Cut first, second;
  bool ok;
  std::vector<Corners> polygons;  // after; a failing case must leave the mesh as it was
  std::vector<Corners> outlines;
};

using enum Cut;

// clang-format off
const SplitCaseRow kSplitCases[] = {
    // Plain quad a1, b1, b2, a2 = 0, 1, 2, 3.
    {"start end quad", Mesh::quad, 0, 1, 3, 2, start, end, true, {B0, {0, 1, 2}, B1, {0, 2, 3}}, {}},
    {"end start quad", Mesh::quad, 0, 1, 3, 2, end, start, true, {B0, {0, 1, 3}, B1, {1, 2, 3}}, {}},
    {"start mid quad", Mesh::quad, 0, 1, 3, 2, start, mid, true, {B0, {0, 1, 2, M2}, B1, {0, M2, 3}}, {}},
    {"end mid quad", Mesh::quad, 0, 1, 3, 2, end, mid, true, {B0, {0, 1, M2, 3}, B1, {1, 2, M2}}, {}},
    {"mid start quad", Mesh::quad, 0, 1, 3, 2, mid, start, true, {B0, {M1, 1, 2, 3}, B1, {0, M1, 3}}, {}},
    {"mid end quad", Mesh::quad, 0, 1, 3, 2, mid, end, true, {B0, {0, M1, 2, 3}, B1, {M1, 1, 2}}, {}},
    {"mid mid quad", Mesh::quad, 0, 1, 3, 2, mid, mid, true, {B0, {0, M1, M2, 3}, B1, {1, 2, M2, M1}}, {}},
    {"start start has no quad row", Mesh::quad, 0, 1, 3, 2, start, start, false, {}, {}},
    {"end end has no quad row with a1 apart", Mesh::quad, 0, 1, 3, 2, end, end, false, {}, {}},
    // Quad a1, b1, x, b2 = 0, 1, 2, 3 with a1 = a2.
    {"end end quad a shared", Mesh::quadSharedA, 0, 1, 0, 3, end, end, true, {B0, {0, 1, 3}, B1, {1, 2, 3}}, {}},
    {"end mid quad a shared", Mesh::quadSharedA, 0, 1, 0, 3, end, mid, true,
     {B0, {M2, 1, 2, 3}, B1, {0, 1, M2}}, {}},
    {"mid end quad a shared", Mesh::quadSharedA, 0, 1, 0, 3, mid, end, true,
     {B0, {M1, 1, 2, 3}, B1, {0, M1, 3}}, {}},
    {"mid mid quad a shared", Mesh::quadSharedA, 0, 1, 0, 3, mid, mid, true,
     {B0, {M1, 1, 2, 3}, B1, {0, M1, M2}, {M1, 3, M2}}, {{M1, 1, 2, 3, M2}}},
    // Quad a1, b1, a2, y = 0, 1, 2, 3 with b1 = b2.
    {"start start quad b shared", Mesh::quadSharedB, 0, 1, 2, 1, start, start, true,
     {B0, {0, 1, 2}, B1, {0, 2, 3}}, {}},
    {"start mid quad b shared", Mesh::quadSharedB, 0, 1, 2, 1, start, mid, true,
     {B0, {0, M2, 2, 3}, B1, {0, 1, M2}}, {}},
    {"mid start quad b shared", Mesh::quadSharedB, 0, 1, 2, 1, mid, start, true,
     {B0, {0, M1, 2, 3}, B1, {M1, 1, 2}}, {}},
    {"mid mid quad b shared", Mesh::quadSharedB, 0, 1, 2, 1, mid, mid, true,
     {B0, {0, M1, 2, 3}, B1, {M1, 1, M2}, {M1, M2, 2}}, {{0, M1, M2, 2, 3}}},
    // Triangle a1, b1, b2 = 0, 1, 2 with a1 = a2.
    {"end mid triangle", Mesh::triangle, 0, 1, 0, 2, end, mid, true, {B0, {0, 1, M2}, B1, {1, 2, M2}}, {}},
    {"mid end triangle", Mesh::triangle, 0, 1, 0, 2, mid, end, true, {B0, {0, M1, 2}, B1, {M1, 1, 2}}, {}},
    {"mid mid triangle a shared", Mesh::triangle, 0, 1, 0, 2, mid, mid, true,
     {B0, {0, M1, M2}, B1, {1, 2, M2, M1}}, {}},
    // Triangle a1, b1, a2 = 0, 1, 2 with b1 = b2.
    {"start mid triangle", Mesh::triangle, 0, 1, 2, 1, start, mid, true, {B0, {0, 1, M2}, B1, {0, M2, 2}}, {}},
    {"mid start triangle", Mesh::triangle, 0, 1, 2, 1, mid, start, true, {B0, {0, M1, 2}, B1, {M1, 1, 2}}, {}},
    {"mid mid triangle b shared", Mesh::triangle, 0, 1, 2, 1, mid, mid, true,
     {B0, {M1, 1, M2}, B1, {0, M1, M2, 2}}, {}},
    // Pentagon a1, b1, b2, a2, x = 0, 1, 2, 3, 4 (b2 third after a1). P is deleted, so the
    // bystanders close up and every piece is appended.
    {"start start pentagon", Mesh::pentagon, 0, 1, 3, 2, start, start, true,
     {B0, B1, {0, 1, 2, 3}, {0, 3, 4}}, {}},
    {"start end pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, start, end, true,
     {B0, B1, {0, 1, 2}, {0, 2, 3, 4}}, {}},
    {"end start pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, end, start, true,
     {B0, B1, {0, 1, 3, 4}, {1, 2, 3}}, {}},
    {"start mid pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, start, mid, true,
     {B0, B1, {0, 1, 2, M2}, {0, M2, 3, 4}}, {}},
    {"end mid pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, end, mid, true,
     {B0, B1, {1, 2, M2}, {1, M2, 3}, {0, 1, 3, 4}}, {{0, 1, M2, 3, 4}}},
    {"mid start pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, mid, start, true,
     {B0, B1, {0, M1, 3, 4}, {M1, 1, 2, 3}}, {}},
    {"mid end pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, mid, end, true,
     {B0, B1, {M1, 1, 2}, {0, M1, 2}, {0, 2, 3, 4}}, {{0, M1, 2, 3, 4}}},
    {"mid mid pentagon b2 third", Mesh::pentagon, 0, 1, 3, 2, mid, mid, true,
     {B0, B1, {M1, 1, 2, M2}, {0, M1, M2, 3}, {0, 3, 4}}, {{0, M1, M2, 3, 4}}},
    {"end end pentagon b2 third fails", Mesh::pentagon, 0, 1, 3, 2, end, end, false, {}, {}},
    // Pentagon a1, b1, x, b2, a2 = 0, 1, 2, 3, 4 (b2 fourth after a1).
    {"start start pentagon b2 fourth fails", Mesh::pentagon, 0, 1, 4, 3, start, start, false, {}, {}},
    {"start end pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, start, end, true,
     {B0, B1, {0, 1, 2, 3}, {0, 3, 4}}, {}},
    {"end start pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, end, start, true,
     {B0, B1, {0, 1, 4}, {1, 2, 3, 4}}, {}},
    {"end end pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, end, end, true,
     {B0, B1, {0, 1, 3, 4}, {1, 2, 3}}, {}},
    {"start mid pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, start, mid, true,
     {B0, B1, {0, M2, 4}, {0, 3, M2}, {0, 1, 2, 3}}, {{0, 1, 2, 3, M2}}},
    {"end mid pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, end, mid, true,
     {B0, B1, {1, 2, 3, M2}, {1, M2, 4, 0}}, {}},
    {"mid start pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, mid, start, true,
     {B0, B1, {0, M1, 4}, {M1, 3, 4}, {M1, 1, 2, 3}}, {{M1, 1, 2, 3, 4}}},
    {"mid end pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, mid, end, true,
     {B0, B1, {0, M1, 3, 4}, {M1, 1, 2, 3}}, {}},
    {"mid mid pentagon b2 fourth", Mesh::pentagon, 0, 1, 4, 3, mid, mid, true,
     {B0, B1, {0, M1, M2, 4}, {M1, 1, 3, M2}, {1, 2, 3}}, {{M1, 1, 2, 3, M2}}},
    // Pentagons with a shared corner, found by three corners in a row.
    {"start start pentagon b shared", Mesh::pentagon, 0, 1, 2, 1, start, start, true,
     {B0, B1, {0, 1, 2}, {0, 2, 3, 4}}, {}},
    {"end end pentagon a shared", Mesh::pentagon, 0, 1, 0, 4, end, end, true,
     {B0, B1, {0, 1, 4}, {1, 2, 3, 4}}, {}},
    // Pre-tests that fail at once. The triangle 0, 1, 4 of the fan pentagon (inner edge 1 - 4) and
    // the triangle 0, 1, 2 of the other one would otherwise be split as plain triangles.
    {"start mid meets a pentagon's triangle", Mesh::pentagonFan, 0, 1, 4, 1, start, mid, false, {}, {}},
    {"end mid meets a pentagon's triangle", Mesh::pentagonFan, 0, 1, 0, 4, end, mid, false, {}, {}},
    {"mid end meets a pentagon's triangle", Mesh::pentagonFan, 0, 1, 0, 4, mid, end, false, {}, {}},
    {"mid mid meets a pentagon's triangle", Mesh::pentagonTriangleFirst, 0, 1, 0, 2, mid, mid, false, {}, {}},
    {"start start a shared", Mesh::quadSharedA, 0, 1, 0, 3, start, start, false, {}, {}},
    {"start end a shared", Mesh::quadSharedA, 0, 1, 0, 3, start, end, false, {}, {}},
    {"start end b shared", Mesh::quadSharedB, 0, 1, 2, 1, start, end, false, {}, {}},
    {"end start b shared", Mesh::quadSharedB, 0, 1, 2, 1, end, start, false, {}, {}},
    {"end end b shared", Mesh::quadSharedB, 0, 1, 2, 1, end, end, false, {}, {}},
    {"start mid a shared", Mesh::triangle, 0, 1, 0, 2, start, mid, false, {}, {}},
    {"end mid b shared", Mesh::triangle, 0, 1, 2, 1, end, mid, false, {}, {}},
    {"mid start a shared", Mesh::triangle, 0, 1, 0, 2, mid, start, false, {}, {}},
    {"mid end b shared", Mesh::triangle, 0, 1, 2, 1, mid, end, false, {}, {}},
};
// clang-format on

class SplitCases : public EdgeLoopCut {
 protected:
  // Each mesh puts P between the bystanders on the same 26 points. The quad variants store the
  // cycle 0, 1, 2, 3 starting at different corners. The pentagon variants build two polygons at
  // indices 1 and 2 and hand those indices to MeltByHost, giving the pentagon the Mesh comments
  // describe.
  void MakeMesh(Mesh mesh) {
    switch (mesh) {
      case Mesh::quad:
        Make(LinePoints(26), {kBefore, CPolygon(2, 3, 0, 1), kAfter});
        break;
      case Mesh::quadSharedA:
        Make(LinePoints(26), {kBefore, CPolygon(1, 2, 3, 0), kAfter});
        break;
      case Mesh::quadSharedB:
        Make(LinePoints(26), {kBefore, CPolygon(3, 0, 1, 2), kAfter});
        break;
      case Mesh::triangle:
        Make(LinePoints(26), {kBefore, CPolygon(1, 2, 0), kAfter});
        break;
      case Mesh::pentagon:
        Make(LinePoints(26), {kBefore, CPolygon(0, 1, 2, 3), CPolygon(0, 3, 4), kAfter});
        MeltByHost({1, 2});
        break;
      case Mesh::pentagonFan:
        Make(LinePoints(26), {kBefore, CPolygon(0, 1, 4), CPolygon(1, 2, 3, 4), kAfter});
        MeltByHost({1, 2});
        break;
      case Mesh::pentagonTriangleFirst:
        Make(LinePoints(26), {kBefore, CPolygon(0, 1, 2), CPolygon(0, 2, 3, 4), kAfter});
        MeltByHost({1, 2});
        break;
    }
    // Each case starts from a mesh that passes CheckMesh, so a later complaint comes from the
    // split.
    ASSERT_EQ(CheckMesh(op.get()), "");
  }

  // Chooses one of the nine Split functions from the two cut kinds. An inside cut passes M1 as its
  // existing point on the first edge, or M2 on the second.
  Bool Run(const SplitCaseRow& c) {
    const Int32 a1 = c.a1, b1 = c.b1, a2 = c.a2, b2 = c.b2;
    switch (c.first) {
      case start:
        return c.second == start ? ex->SplitStartStart(a1, b1, a2, b2)
               : c.second == end ? ex->SplitStartEnd(a1, b1, a2, b2)
                                 : ex->SplitStartMid(a1, b1, a2, b2, M2);
      case end:
        return c.second == start ? ex->SplitEndStart(a1, b1, a2, b2)
               : c.second == end ? ex->SplitEndEnd(a1, b1, a2, b2)
                                 : ex->SplitEndMid(a1, b1, a2, b2, M2);
      case mid:
        return c.second == start ? ex->SplitMidStart(a1, b1, M1, a2, b2)
               : c.second == end ? ex->SplitMidEnd(a1, b1, M1, a2, b2)
                                 : ex->SplitMidMid(a1, b1, M1, a2, b2, M2);
    }
    // Reached only for a Cut value outside the three enumerators.
    return false;
  }
};

// For pentagon rows P is deleted, so B0 and B1 close up and every piece follows them. Where a
// piece is a pentagon again, polygons lists it as a quad plus a triangle and outlines gives its
// five corners. For example, "end mid pentagon b2 third" keeps 0, 1, M2, 3, 4 as one n-gon.
TEST_F(SplitCases, EachRowOfTheTable) {
  for (const SplitCaseRow& c : kSplitCases) {
    SCOPED_TRACE(c.what);
    MakeMesh(c.mesh);
    // Taken after the mesh is built and before the split, so a failing row can be compared against
    // it.
    const MeshSnapshot before = TakeSnapshot(op.get());
    EXPECT_EQ(Run(c), c.ok);
    if (c.ok) {
      EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
      ExpectOutlines(op.get(), c.outlines);
    } else {
      // A failing row must leave the mesh equal to this snapshot: nothing half split.
      EXPECT_TRUE(TakeSnapshot(op.get()) == before);
    }
    // No split here adds or removes points, since M1 and M2 already exist among the 26.
    EXPECT_EQ(op->GetPointCount(), 26);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

// A refused piece fails the case and leaves the edits before it: where a row appends a piece
// before it writes P's slot, P stays whole.
TEST_F(SplitCases, RefusedPieceKeepsTheEditsBeforeIt) {
  struct Case {
    const char* what;
    Mesh mesh;
    Int32 a1, b1, a2, b2;
    std::vector<Corners> polygons;
  };
  // In the shared-corner quads the refused piece would be appended before P's slot is written, so
  // P is still stored whole. In the triangle the slot already holds M1, 1, M2 when the append is
  // refused, and that edit stays.
  const Case cases[] = {
      {"append before slot, a shared", Mesh::quadSharedA, 0, 1, 0, 3, {B0, {1, 2, 3, 0}, B1}},
      {"append before slot, b shared", Mesh::quadSharedB, 0, 1, 2, 1, {B0, {3, 0, 1, 2}, B1}},
      {"slot before append", Mesh::triangle, 0, 1, 2, 1, {B0, {M1, 1, M2}, B1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeMesh(c.mesh);
    hostmem::FailAllocationAfter(1);  // the first AddPolygon
    EXPECT_FALSE(ex->SplitMidMid(c.a1, c.b1, M1, c.a2, c.b2, M2));
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    // No row leaves an n-gon behind after the refusal.
    EXPECT_EQ(op->GetNgonCount(), 0);
  }
}

// The New cases add their point first (the next index, 26), then run the matching Mid case.
TEST_F(SplitCases, NewCasesAddThePointAndSplitWithIt) {
  // The positions given for new points: v1 for a cut on the first edge, v2 for a cut on the
  // second.
  const Vector v1(0.5, 7, 0), v2(2.5, 7, 0);
  struct NewCase {
    const char* what;
    // Each run gets the output slots for the first and second new index. A variant that adds one
    // point is handed only its own slot.
    std::function<Bool(PolygonObjectEx&, Int32*, Int32*)> run;
    std::vector<Vector> added;
    std::vector<Corners> polygons;
  };
  // Each New case matches the Mid row of the same shape, with 26 in place of M1 or M2. For
  // example, "start new" puts 26 on edge 3 -> 2 and yields 0, 1, 2, 26 and 0, 26, 3, as "start mid
  // quad" does with M2.
  const NewCase cases[] = {
      {"start new",
       [&](PolygonObjectEx& e, Int32*, Int32* n2) { return e.SplitStartNew(0, 1, 3, 2, v2, n2); },
       {v2},
       {B0, {0, 1, 2, 26}, B1, {0, 26, 3}}},
      {"end new",
       [&](PolygonObjectEx& e, Int32*, Int32* n2) { return e.SplitEndNew(0, 1, 3, 2, v2, n2); },
       {v2},
       {B0, {0, 1, 26, 3}, B1, {1, 2, 26}}},
      {"new start",
       [&](PolygonObjectEx& e, Int32* n1, Int32*) { return e.SplitNewStart(0, 1, v1, 3, 2, n1); },
       {v1},
       {B0, {26, 1, 2, 3}, B1, {0, 26, 3}}},
      {"new end",
       [&](PolygonObjectEx& e, Int32* n1, Int32*) { return e.SplitNewEnd(0, 1, v1, 3, 2, n1); },
       {v1},
       {B0, {0, 26, 2, 3}, B1, {26, 1, 2}}},
      {"new mid",
       [&](PolygonObjectEx& e, Int32* n1, Int32*) { return e.SplitNewMid(0, 1, v1, 3, 2, M2, n1); },
       {v1},
       {B0, {0, 26, M2, 3}, B1, {1, 2, M2, 26}}},
      {"mid new",
       [&](PolygonObjectEx& e, Int32*, Int32* n2) { return e.SplitMidNew(0, 1, M1, 3, 2, v2, n2); },
       {v2},
       {B0, {0, M1, 26, 3}, B1, {1, 2, 26, M1}}},
      {"new new",
       [&](PolygonObjectEx& e, Int32* n1, Int32* n2) { return e.SplitNewNew(0, 1, v1, 3, 2, v2, n1, n2); },
       {v1, v2},
       {B0, {0, 26, 27, 3}, B1, {1, 2, 27, 26}}},
  };
  for (const NewCase& c : cases) {
    SCOPED_TRACE(c.what);
    MakeMesh(Mesh::quad);
    Int32 added[2] = {-1, -1};
    EXPECT_TRUE(c.run(*ex, &added[0], &added[1]));
    // New points go after the 26 existing ones, in the order first edge then second.
    ASSERT_EQ(op->GetPointCount(), 26 + static_cast<Int32>(c.added.size()));
    for (size_t i = 0; i < c.added.size(); ++i) EXPECT_EQ(P(26 + static_cast<Int32>(i)), c.added[i]);
    if (c.added.size() == 2) {
      EXPECT_EQ(added[0], 26);
      EXPECT_EQ(added[1], 27);
    } else {
      // With one new point, its own slot holds 26 and the slot it was not handed keeps the seed of
      // -1.
      EXPECT_EQ(std::max(added[0], added[1]), 26);
      EXPECT_EQ(std::min(added[0], added[1]), -1);
    }
    EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

TEST_F(SplitCases, NewCaseFailures) {
  MakeMesh(Mesh::quad);
  const MeshSnapshot before = TakeSnapshot(op.get());
  hostmem::FailAllocationAfter(1);
  // The host refuses the new points, and the call fails with the snapshot intact. It also accepts
  // null output pointers.
  EXPECT_FALSE(ex->SplitNewNew(0, 1, Vector(), 3, 2, Vector(), nullptr, nullptr)) << "host refuses the points";
  EXPECT_TRUE(TakeSnapshot(op.get()) == before);

  // No shape is found for reversed edges: the points were added first and stay.
  Int32 added[2] = {-1, -1};
  EXPECT_FALSE(ex->SplitNewNew(1, 0, Vector(), 2, 3, Vector(), &added[0], &added[1]));
  // Both points, 26 and 27, are in the mesh and reported through the outputs, although no split
  // shape was found.
  EXPECT_EQ(op->GetPointCount(), 28);
  EXPECT_EQ(added[0], 26);
  EXPECT_EQ(added[1], 27);
  // Only the polygons are compared, since the point count grew.
  EXPECT_EQ(PolygonsOf(op.get()), before.polygons);
}

// SplitBetweenCuts picks the case from the two positions; an inside cut with an index is Mid, one
// with -1 is New, and any code besides start and end counts as inside.
TEST_F(SplitCases, SplitBetweenCutsSelectsTheCaseAndListsNewPoints) {
  // newCountBefore entries already sit in newPoints, and their -5 seeds must survive. capacity
  // bounds the count after any new points are listed. In "mid new" one point is added to a count
  // of 1 with capacity 2, so 26 follows -5. In "no room for one" a count of 2 with capacity 2
  // leaves no room, and the call fails.
  struct Dispatch {
    const char* what;
    Int32 existing1, position1, existing2, position2;
    Int32 newCountBefore, capacity;
    bool ok;
    std::vector<Int32> listed;  // newPoints[0 .. newCount - 1] after
    std::vector<Corners> polygons;
  };
  // clang-format off
  const Dispatch cases[] = {
      {"start end", -1, CUTPOS_START, -1, CUTPOS_END, 1, 1, true, {-5}, {B0, {0, 1, 2}, B1, {0, 2, 3}}},
      {"mid new", M1, CUTPOS_INSIDE, -1, CUTPOS_INSIDE, 1, 2, true, {-5, 26},
       {B0, {0, M1, 26, 3}, B1, {1, 2, 26, M1}}},
      {"another code is inside", -1, 7, -1, CUTPOS_END, 0, 1, true, {26}, {B0, {0, 26, 2, 3}, B1, {26, 1, 2}}},
      {"new new", -1, CUTPOS_INSIDE, -1, CUTPOS_INSIDE, 1, 3, true, {-5, 26, 27},
       {B0, {0, 26, 27, 3}, B1, {1, 2, 27, 26}}},
      {"mid mid adds nothing", M1, CUTPOS_INSIDE, M2, CUTPOS_INSIDE, 0, 0, true, {},
       {B0, {0, M1, M2, 3}, B1, {1, 2, M2, M1}}},
      {"no room for one", M1, CUTPOS_INSIDE, -1, CUTPOS_INSIDE, 2, 2, false, {-5, -5}, {}},
      {"no room for two", -1, CUTPOS_INSIDE, -1, CUTPOS_INSIDE, 1, 2, false, {-5}, {}},
  };
  // clang-format on
  const Vector v1(0.5, 7, 0), v2(2.5, 7, 0);
  for (const Dispatch& c : cases) {
    SCOPED_TRACE(c.what);
    MakeMesh(Mesh::quad);
    const MeshSnapshot before = TakeSnapshot(op.get());
    // Seeded with -5 so the listed prefix shows which entries the call wrote.
    Int32 newPoints[4] = {-5, -5, -5, -5};
    Int32 newCount = c.newCountBefore;
    EXPECT_EQ(ex->SplitBetweenCuts(0, 1, c.existing1, v1, c.position1, 3, 2, c.existing2, v2, c.position2, c.capacity,
                                   newPoints, &newCount),
              c.ok);
    // Compares only the first newCount entries: on failure the count and the listed entries must
    // stay as they were.
    EXPECT_EQ(Corners(newPoints, newPoints + newCount), c.listed);
    if (c.ok)
      EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    else
      EXPECT_TRUE(TakeSnapshot(op.get()) == before);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}

// ----- cutting along paths -----

const CutSpec kHalf{0.5, CUTKIND_FRACTION};
// Computes no point; used to test how paths treat skipped edges.
const CutSpec kSkip{0.0, CUTKIND_SKIP};
// A y offset of zero, which the cut-point table places at the edge's start and reports as
// CUTPOS_START.
const CutSpec kAtStartY{0.0, CUTKIND_OFFSET_Y};
// Builds a spec naming an existing point by index, which the cut kinds read from the value.
CutSpec Existing(Int32 point) { return {static_cast<Float>(point), CUTKIND_EXISTING_POINT}; }

// The unit square 0 (0, 0), 1 (0, 1), 2 (1, 1), 3 (1, 0); the path crosses 0 -> 1, then 3 -> 2.
TEST_F(EdgeLoopCut, TwoEdgesAcrossOneQuad) {
  Make({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {CPolygon(0, 1, 2, 3)});
  const Int32 edges[] = {0, 1, 3, 2};
  Int32 newPoints[4] = {-1, -1, -1, -1};
  Int32 newCount = 9;
  // One spec serves both edges. newCount starts at 9 and ends at 2, so the count from before the
  // call is not kept. The midpoints (0, 0.5) and (1, 0.5) become points 4 and 5, and the quad
  // splits into 0, 4, 5, 3 and 1, 2, 5, 4.
  ASSERT_TRUE(ex->CutAlongPath(2, edges, 1, &kHalf, 4, newPoints, &newCount, false));
  ASSERT_EQ(newCount, 2);
  EXPECT_EQ(newPoints[0], 4);
  EXPECT_EQ(newPoints[1], 5);
  ExpectNear(P(4), {0, 0.5, 0});
  ExpectNear(P(5), {1, 0.5, 0});
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 4, 5, 3}, {1, 2, 5, 4}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(EdgeLoopCut, StartCutThenInsideCutAddsOnePoint) {
  Make({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {CPolygon(0, 1, 2, 3)});
  const Int32 edges[] = {0, 1, 3, 2};
  const CutSpec specs[] = {kAtStartY, kHalf};
  Int32 newPoints[2] = {-1, -1};
  Int32 newCount = 0;
  // The start cut lands on point 0 and adds nothing. Only the second edge's midpoint becomes point
  // 4, and the quad splits into 0, 1, 2, 4 and the triangle 0, 4, 3.
  ASSERT_TRUE(ex->CutAlongPath(2, edges, 2, specs, 2, newPoints, &newCount, false));
  ASSERT_EQ(newCount, 1);
  EXPECT_EQ(newPoints[0], 4);
  ExpectNear(P(4), {1, 0.5, 0});
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 1, 2, 4}, {0, 4, 3}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// A ring of 16 quads between a lower and an upper circle, crossed along its 16 vertical edges.
TEST_F(EdgeLoopCut, ClosedRingSplitsEveryQuadAndReusesTheFirstPoint) {
  constexpr Int32 n = 16;
  std::vector<Vector> points;
  for (Int32 level = 0; level < 2; ++level)
    for (Int32 k = 0; k < n; ++k) {
      const double angle = 2 * std::numbers::pi * k / n;
      points.emplace_back(std::cos(angle), level, std::sin(angle));
    }
  std::vector<CPolygon> quads;
  std::vector<Int32> edges;
  for (Int32 k = 0; k < n; ++k) {
    // Quad k joins lower k, upper k, upper k + 1 and lower k + 1, wrapping at n. The path crosses
    // each vertical edge from lower k to upper k.
    quads.emplace_back(k, n + k, n + (k + 1) % n, (k + 1) % n);
    edges.push_back(k);
    edges.push_back(n + k);
  }
  Make(points, quads);
  Int32 newPoints[n];
  Int32 newCount = 0;
  // Closed: the last quad's split returns to the first new point, so n edges give n new points,
  // not n + 1.
  ASSERT_TRUE(ex->CutAlongPath(n, edges.data(), 1, &kHalf, n, newPoints, &newCount, true));
  ASSERT_EQ(newCount, n);
  ASSERT_EQ(op->GetPointCount(), 3 * n);
  ASSERT_EQ(op->GetPolygonCount(), 2 * n);
  std::vector<Corners> expected(2 * n);
  for (Int32 k = 0; k < n; ++k) {
    const Int32 next = (k + 1) % n;
    // New points follow the 2n originals in path order.
    EXPECT_EQ(newPoints[k], 2 * n + k);
    ExpectNear(P(newPoints[k]), (points[static_cast<size_t>(k)] + points[static_cast<size_t>(n + k)]) * 0.5);
    // Quad k keeps its slot with the lower half. Each upper half is appended after all n slots,
    // hence index n + k.
    expected[static_cast<size_t>(k)] = {k, newPoints[k], newPoints[next], next};
    expected[static_cast<size_t>(n + k)] = {n + k, n + next, newPoints[next], newPoints[k]};
  }
  EXPECT_EQ(StoredPolygons(op.get()), expected);
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(EdgeLoopCut, ClosedRingWithoutRoomStopsAfterTheEarlierSplits) {
  constexpr Int32 n = 4;
  Make({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}},
       {CPolygon(0, 4, 5, 1), CPolygon(1, 5, 6, 2), CPolygon(2, 6, 7, 3), CPolygon(3, 7, 4, 0)});
  const Int32 edges[] = {0, 4, 1, 5, 2, 6, 3, 7};
  Int32 newPoints[n] = {-1, -1, -1, -1};
  Int32 newCount = 0;
  // Room for three of the four points: 8, 9 and 10 are added and quads 0 and 1 are split. The call
  // then fails, leaving quads 2 and 3 whole and the earlier splits in place.
  EXPECT_FALSE(ex->CutAlongPath(n, edges, 1, &kHalf, 3, newPoints, &newCount, true));
  EXPECT_EQ(newCount, 3);
  EXPECT_EQ(op->GetPointCount(), 11);
  EXPECT_EQ(
      StoredPolygons(op.get()),
      (std::vector<Corners>{{0, 8, 9, 1}, {1, 9, 10, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}, {4, 5, 9, 8}, {5, 6, 10, 9}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(EdgeLoopCut, TriangleWithSharedFirstPointKeepsItsSlot) {
  Make({{0, 0, 0}, {0, 2, 0}, {2, 0, 0}}, {CPolygon(0, 1, 2)});
  Int32 newPoints[2] = {-1, -1};
  Int32 newCount = 5;
  // The two edges share point 0, as in the "mid mid triangle a shared" row. The slot keeps point 0
  // as 0, 3, 4 and the quad 1, 2, 4, 3 is appended. newCount is reset, 5 becoming 2.
  ASSERT_TRUE(ex->CutPolygonBetweenEdges(0, 1, kHalf, 0, 2, kHalf, 2, newPoints, &newCount));
  ASSERT_EQ(newCount, 2);
  ExpectNear(P(3), {0, 1, 0});
  ExpectNear(P(4), {1, 0, 0});
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 3, 4}, {1, 2, 4, 3}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

struct FailingPath {
  const char* what;
  std::vector<CutSpec> specs;
  Int32 capacity;
  Int32 nEdges;
};

// The unit square again: each of these fails before anything is added.
TEST_F(EdgeLoopCut, FailuresBeforeAnythingIsAdded) {
  // Existing(4) names index 4 on a mesh of four points, which the cut-point table expects to fail.
  // Skip and unknown kinds compute no point, and here they fail the path. A single edge gives no
  // pair to cut between, and an empty spec list gives no cut.
  const FailingPath cases[] = {
      {"no room for the first two points", {kHalf}, 1, 2},
      {"second cut parallel to its edge", {kHalf, {10000, CUTKIND_LINE_SLOPE_XY}}, 4, 2},
      {"first cut names no point", {Existing(4), kHalf}, 4, 2},
      {"skip on edge 0", {kSkip, kHalf}, 4, 2},
      {"skip on edge 1", {kHalf, kSkip}, 4, 2},
      {"unknown kind computes nothing", {kHalf, {0.5, 27}}, 4, 2},
      {"one edge", {kHalf}, 4, 1},
      {"no spec", {}, 4, 2},
  };
  for (const FailingPath& c : cases) {
    SCOPED_TRACE(c.what);
    Make({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {CPolygon(0, 1, 2, 3)});
    const MeshSnapshot before = TakeSnapshot(op.get());
    const Int32 edges[] = {0, 1, 3, 2};
    Int32 newPoints[4] = {-1, -1, -1, -1};
    Int32 newCount = 0;
    // Each row must fail with newCount still 0 and the mesh equal to its snapshot.
    EXPECT_FALSE(ex->CutAlongPath(c.nEdges, edges, static_cast<Int32>(c.specs.size()), c.specs.data(), c.capacity,
                                  newPoints, &newCount, false));
    EXPECT_EQ(newCount, 0);
    EXPECT_TRUE(TakeSnapshot(op.get()) == before);
    newCount = 0;
    // Rows with two specs also go through CutPolygonBetweenEdges on the same two edges, which must
    // fail without changing the mesh.
    if (c.specs.size() == 2) {
      EXPECT_FALSE(ex->CutPolygonBetweenEdges(0, 1, c.specs[0], 3, 2, c.specs[1], c.capacity, newPoints, &newCount));
      EXPECT_TRUE(TakeSnapshot(op.get()) == before);
    }
  }
}

// A strip of two quads between the vertical edges 0 -> 3, 1 -> 4 and 2 -> 5 (x = 0, 1, 2; y from 0
// to 1); points 6 and 7 are free points lying on edges, to be named as existing cuts.
class Strip : public EdgeLoopCut {
 protected:
  // Builds eight points, so points 6 and 7 stand outside both quads, and only the two quads as
  // polygons.
  void MakeStrip(const Vector& free6, const Vector& free7) {
    Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, free6, free7},
         {CPolygon(0, 3, 4, 1), CPolygon(1, 4, 5, 2)});
  }
  // Crosses the three vertical edges 0 -> 3, 1 -> 4 and 2 -> 5 with room for four new points, as
  // an open path.
  Bool Cut(const std::vector<CutSpec>& specs, Int32* newPoints, Int32* newCount) {
    const Int32 edges[] = {0, 3, 1, 4, 2, 5};
    return ex->CutAlongPath(3, edges, static_cast<Int32>(specs.size()), specs.data(), 4, newPoints, newCount, false);
  }
};

TEST_F(Strip, ExistingInsidePointsAtBothEndsAddNothing) {
  // Points 6 and 7 lie on the first and last edges at y 0.25 and 0.75. Only the middle edge's
  // midpoint is added, as 8.
  MakeStrip({0, 0.25, 0}, {2, 0.75, 0});
  Int32 newPoints[4];
  Int32 newCount = 0;
  ASSERT_TRUE(Cut({Existing(6), kHalf, Existing(7)}, newPoints, &newCount));
  ASSERT_EQ(newCount, 1);
  EXPECT_EQ(newPoints[0], 8);
  ExpectNear(P(8), {1, 0.5, 0});
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 6, 8, 1}, {1, 8, 7, 2}, {3, 4, 8, 6}, {4, 5, 7, 8}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// The existing point on the middle edge carries its own index into the next split.
TEST_F(Strip, ExistingInsidePointOnAMiddleEdgeKeepsItsIndex) {
  // Point 6 lies on the middle edge and serves both splits. Point 7 is off every edge and goes
  // unused.
  MakeStrip({1, 0.25, 0}, {9, 9, 9});
  Int32 newPoints[4];
  Int32 newCount = 0;
  // The midpoints of the outer edges become 8 and 9. Both quads meet at 6, so their halves share
  // the existing point.
  ASSERT_TRUE(Cut({kHalf, Existing(6), kHalf}, newPoints, &newCount));
  ASSERT_EQ(newCount, 2);
  EXPECT_EQ(newPoints[0], 8);
  EXPECT_EQ(newPoints[1], 9);
  ExpectNear(P(8), {0, 0.5, 0});
  ExpectNear(P(9), {2, 0.5, 0});
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 8, 6, 1}, {1, 6, 9, 2}, {3, 4, 6, 8}, {4, 5, 9, 6}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// Nothing is added before the existing point on the middle edge is handed on.
TEST_F(Strip, ExistingMiddlePointAfterAStartCut) {
  MakeStrip({1, 0.25, 0}, {9, 9, 9});
  Int32 newPoints[4];
  Int32 newCount = 0;
  // The first quad splits from point 0 to 6, giving 0, 3, 4, 6 in its slot and the triangle 0, 6,
  // 1. Point 6 then starts the second split, where only the midpoint 8 is new.
  ASSERT_TRUE(Cut({kAtStartY, Existing(6), kHalf}, newPoints, &newCount));
  ASSERT_EQ(newCount, 1);
  EXPECT_EQ(newPoints[0], 8);
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 3, 4, 6}, {1, 6, 8, 2}, {0, 6, 1}, {4, 5, 8, 6}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// A ring of four quads whose first cut is an existing inside point: the closing split returns to it.
TEST_F(EdgeLoopCut, ClosedPathReturnsToAnExistingFirstCut) {
  // Point 8 at (0, 0.3, 0) lies on edge 0 -> 4, the first edge of the path.
  Make({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}, {0, 0.3, 0}},
       {CPolygon(0, 4, 5, 1), CPolygon(1, 5, 6, 2), CPolygon(2, 6, 7, 3), CPolygon(3, 7, 4, 0)});
  const Int32 edges[] = {0, 4, 1, 5, 2, 6, 3, 7};
  const CutSpec specs[] = {Existing(8), kHalf, kHalf, kHalf};
  Int32 newPoints[4];
  Int32 newCount = 0;
  ASSERT_TRUE(ex->CutAlongPath(4, edges, 4, specs, 4, newPoints, &newCount, true));
  ASSERT_EQ(newCount, 3);
  // Three new points: the first cut is existing, and the closing split of the fourth quad returns
  // to 8.
  EXPECT_EQ(Corners(newPoints, newPoints + 3), (Corners{9, 10, 11}));
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{0, 8, 9, 1},
                                                            {1, 9, 10, 2},
                                                            {2, 10, 11, 3},
                                                            {3, 11, 8, 0},
                                                            {4, 5, 9, 8},
                                                            {5, 6, 10, 9},
                                                            {6, 7, 11, 10},
                                                            {7, 4, 8, 11}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// Three quads: Q0 between 0 -> 1 and 2 -> 3, Q1 fanning around point 2 between 2 -> 3 and 2 -> 4,
// Q2 between 2 -> 4 and 6 -> 7. A cut at point 2 stands for both edges that start there, so the
// second of them is skipped and Q1 is left whole.
class SkipPath : public EdgeLoopCut {
 protected:
  // Builds the three quads once per test; the failure test builds them again for each row.
  void SetUp() override {
    EdgeLoopCut::SetUp();
    Build();
  }
  void Build() {
    Make({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {1.5, 1.5, 0}, {3, 0, 0}, {3, 1, 0}},
         {CPolygon(0, 1, 3, 2), CPolygon(2, 3, 5, 4), CPolygon(2, 4, 7, 6)});
  }
  // Five edge pairs: 0 -> 1, 2 -> 3, 2 -> 4, 6 -> 7 and 6 -> 7 again, so a path of up to five
  // edges can be read from it.
  static constexpr Int32 kEdges[] = {0, 1, 2, 3, 2, 4, 6, 7, 6, 7};
};

TEST_F(SkipPath, SkippedEdgeHandsOnThePreviousCut) {
  Int32 newPoints[4];
  Int32 newCount = 0;
  const CutSpec specs[] = {kHalf, kAtStartY, kSkip, kHalf};
  // The midpoint of 0 -> 1 becomes 8, the start cut lands on point 2, the edge 2 -> 4 is skipped,
  // and the midpoint of 6 -> 7 becomes 9.
  ASSERT_TRUE(ex->CutAlongPath(4, kEdges, 4, specs, 4, newPoints, &newCount, false));
  ASSERT_EQ(newCount, 2);
  EXPECT_EQ(newPoints[0], 8);
  EXPECT_EQ(newPoints[1], 9);
  ExpectNear(P(9), {3, 0.5, 0});
  // Q0 splits at 8 and point 2. Q1 stays whole. Q2 splits between point 2, handed on past the
  // skip, and 9.
  EXPECT_EQ(StoredPolygons(op.get()),
            (std::vector<Corners>{{8, 1, 3, 2}, {2, 3, 5, 4}, {2, 4, 7, 9}, {0, 8, 2}, {2, 9, 6}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

TEST_F(SkipPath, SkipOnTheLastEdgeEndsThePath) {
  Int32 newPoints[4];
  Int32 newCount = 0;
  const CutSpec specs[] = {kHalf, kAtStartY, kSkip};
  // Ending on a skip succeeds: only the first split and its one new point remain.
  ASSERT_TRUE(ex->CutAlongPath(3, kEdges, 3, specs, 4, newPoints, &newCount, false));
  ASSERT_EQ(newCount, 1);
  EXPECT_EQ(op->GetPointCount(), 9);
  EXPECT_EQ(StoredPolygons(op.get()), (std::vector<Corners>{{8, 1, 3, 2}, {2, 3, 5, 4}, {2, 4, 7, 6}, {0, 8, 2}}));
  EXPECT_EQ(CheckMesh(op.get()), "");
}

// Each of these keeps the first split and stops at the skip.
TEST_F(SkipPath, SkipsThatCannotStandFail) {
  struct Case {
    const char* what;
    std::vector<CutSpec> specs;
    Int32 nEdges;
    std::vector<Corners> polygons;
  };
  // A second skip after the first, or a skip after an inside cut rather than a start cut, fails
  // once the first quad's split is already stored.
  const Case cases[] = {
      {"two skips in a row",
       {kHalf, kAtStartY, kSkip, kSkip, kHalf},
       5,
       {{8, 1, 3, 2}, {2, 3, 5, 4}, {2, 4, 7, 6}, {0, 8, 2}}},
      {"a skip after an inside cut",
       {kHalf, kHalf, kSkip, kHalf},
       4,
       {{0, 8, 9, 2}, {2, 3, 5, 4}, {2, 4, 7, 6}, {1, 3, 9, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Int32 newPoints[4];
    Int32 newCount = 0;
    EXPECT_FALSE(ex->CutAlongPath(c.nEdges, kEdges, static_cast<Int32>(c.specs.size()), c.specs.data(), 4, newPoints,
                                  &newCount, false));
    EXPECT_EQ(StoredPolygons(op.get()), c.polygons);
    // Points added before the failure stay in the mesh, and newCount reports them.
    EXPECT_EQ(op->GetPointCount(), 8 + newCount);
    EXPECT_EQ(CheckMesh(op.get()), "");
  }
}
}  // namespace
