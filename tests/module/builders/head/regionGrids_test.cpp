// The region grids M0..M12 made alone from a landmark table of made-up indices: every shape,
// capacity and listed cell, the lip-grid cells unset by design, an unset landmark, and grid
// allocations that fail.
#include "regionGrids.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "headBuildFixture.h"
#include "support/leakCheckedTest.h"
#include "support/meshFixture.h"

namespace {
// Made-up point indices: landmark k is 1000 + k, point j of base ring r is 500 + 12 r + j, the pole 900.
constexpr Int32 L(Int32 k) { return 1000 + k; }
constexpr Int32 B(Int32 r, Int32 j) { return 500 + 12 * r + j; }
constexpr Int32 E = 900;
constexpr Int32 _ = -1;
constexpr Int32 kGrids = 13;

bool LipCellUnset(Int32 r, Int32 c) {
  if (r == 5) return c == 0 || c == 3 || c == 5 || c == 8;
  if (r == 6) return c != 4;
  if (r == 7) return c != 0 && c != 4 && c != 8;
  return false;
}

// A head whose landmark table and base grid hold the made-up indices; the lip grid's cells that
// the mouth stages never set are unset.
struct MadeUpHead {
  PolygonObjectPtr op{PolygonObject::Alloc(0, 0)};
  HeadParamSet params{1};
  HeadObject head{op.get(), params};
  MadeUpHead() {
    for (Int32 k = 0; k < HeadObject::kLandmarkCount; ++k) head.landmarks[k] = L(k);
    for (Int32 r = 0; r < 8; ++r)
      for (Int32 c = 0; c < 9; ++c)
        if (LipCellUnset(r, c)) head.landmarks[227 + 9 * r + c] = -1;
    head.baseRings = RingSet{500, 3, 12, true, -1, E};
  }
};

struct ExpectedGrid {
  Int32 rowCapacity;
  Int32 columnCapacity;  // 0: each row's capacity is its width
  std::vector<std::vector<Int32>> rows;
};

std::vector<Int32> Repeat(Int32 value, Int32 n) { return std::vector<Int32>(static_cast<size_t>(n), value); }
// Landmarks from slot first on in columns 0, 2, .., 2 (n - 1), unset between, width columns in all.
std::vector<Int32> EveryOther(Int32 first, Int32 n, Int32 width) {
  std::vector<Int32> row = Repeat(_, width);
  for (Int32 i = 0; i < n; ++i) row[static_cast<size_t>(2 * i)] = L(first + i);
  return row;
}
// Base ring i backward round the ring, and its middle-plane landmark: a row of M1.
std::vector<Int32> SkullRing(Int32 i) {
  return {L(70 + i), _, B(i, 11), _, _,       B(i, 10), _,       B(i, 9), _,
          B(i, 8),   _, B(i, 7),  _, B(i, 6), _,        B(i, 5), _,       B(i, 4)};
}
std::vector<Int32> LipRow(Int32 r) {
  std::vector<Int32> row;
  for (Int32 c = 0; c < 9; ++c) row.push_back(LipCellUnset(r, c) ? _ : L(227 + 9 * r + c));
  return row;
}

std::vector<ExpectedGrid> Expected() {
  const auto none = [](Int32 n) { return Repeat(_, n); };
  std::vector<ExpectedGrid> g;
  g.push_back({4,
               18,
               {EveryOther(82, 8, 16), EveryOther(90, 8, 16),
                [&] {
                  auto row = none(16);
                  row[0] = L(21);
                  return row;
                }(),
                EveryOther(99, 8, 16)}});
  g.push_back({9,
               18,
               {SkullRing(0),
                none(18),
                SkullRing(1),
                none(18),
                SkullRing(2),
                none(18),
                none(18),
                {L(61), _, L(62), _, _, L(63), _, L(64), _, L(65), _, L(66), _, L(67), _, L(68), _, L(69)},
                Repeat(E, 18)}});
  g.push_back({4, 3, {{_, L(86), _}, {_, L(60), _}, none(3), Repeat(E, 3)}});
  g.push_back({7,
               11,
               {{L(88), _, L(33), L(332), L(34), L(77), L(324), L(38), L(316), L(218), L(8)},
                none(11),
                {L(87), _, L(43), L(333), L(49), L(78), L(325), L(39), L(317), L(219), L(9)},
                none(11),
                {_, _, L(304), L(305), L(306), L(307), L(308), L(309), L(318), L(220), L(51)},
                {_, _, L(59), L(58), L(57), L(56), L(55), L(54), L(319), L(221), L(53)},
                {E, _, L(50), L(336), B(2, 3), L(81), L(328), B(1, 3), L(320), L(222), B(0, 3)}}});
  g.push_back({3, 4, {{L(0), _, L(1)}, none(3), {L(10), _, L(11)}}});
  g.push_back({5, 5, {{L(1), _, _, _, L(131)}, none(5), {L(11), _, _, _, L(167)}, {_, L(89), _, _, L(203)}}});
  g.push_back({9,
               12,
               {{L(131), L(132), _, L(133), L(134), L(136), _, _, _, L(139)},
                none(10),
                {L(167), L(168), _, L(169), L(170), L(145), _, _, _, L(148)},
                none(10),
                {_, L(186), _, L(187), L(172), _, _, _, _, _},
                none(10),
                {_, L(195), _, L(196), L(174), _, _, _, _, _},
                {L(203), _, _, L(205), _, L(175), L(166), _, _, _}}});
  g.push_back({6,
               10,
               {{L(148), _, _, _, L(145), _, _, _, L(175), L(166)},
                none(10),
                none(10),
                none(10),
                none(10),
                Repeat(L(163), 10)}});
  g.push_back({3, 5, {{L(139), L(299), L(227), _, L(228)}, none(5), {L(148), L(300), L(236), _, L(237)}}});
  g.push_back({8, 9, {LipRow(0), LipRow(1), LipRow(2), LipRow(3), LipRow(4), LipRow(5), LipRow(6), LipRow(7)}});
  g.push_back({10,
               0,
               {{L(205), _, _, _, _},
                {L(299), _, L(300), L(301), L(302), L(224), L(23), _, L(33)},
                {L(331), _, L(332)},
                {L(294), _, L(34)},
                {L(76), _, L(77)},
                {L(323), _, L(324)},
                {L(17), _, L(38)},
                {L(315), _, L(316)},
                {L(217), _, L(218)},
                {L(7), _, L(8)}}});
  g.push_back({9,
               18,
               {none(16), none(16), EveryOther(107, 8, 16), EveryOther(115, 8, 16), EveryOther(123, 8, 16),
                Repeat(L(98), 16)}});
  g.push_back({4, 16, {{B(0, 3), _, _, B(1, 3), B(1, 4), _, B(0, 4)}, none(7)}});
  return g;
}

// The allocations each grid takes: one block for its rows and their entries; M10, whose rows
// differ in width, its row array and one array per row.
constexpr Int32 kAllocations[kGrids] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 11, 1, 1};

class RegionGridsTest : public LeakCheckedTest {};

TEST_F(RegionGridsTest, EveryGridHasItsShapeCapacitiesAndListedCells) {
  MadeUpHead made;
  ASSERT_TRUE(regiongrid::MakeGrids(made.head));
  const std::vector<ExpectedGrid> expected = Expected();
  for (Int32 g = 0; g < kGrids; ++g) {
    SCOPED_TRACE(g);
    const ExpectedGrid& e = expected[static_cast<size_t>(g)];
    const GridCopy grid = CopyGrid(made.head.regionGrids[g]);
    ASSERT_EQ(grid.rowCount, static_cast<Int32>(e.rows.size()));
    EXPECT_EQ(grid.rowCapacity, e.rowCapacity);
    for (Int32 r = 0; r < grid.rowCapacity; ++r) {
      SCOPED_TRACE(r);
      const GridRowCopy& row = grid.rows[static_cast<size_t>(r)];
      if (r >= grid.rowCount) {
        EXPECT_EQ(row.capacity, 0) << "rows beyond the count stay empty";
        continue;
      }
      const std::vector<Int32>& cells = e.rows[static_cast<size_t>(r)];
      EXPECT_EQ(row.count, static_cast<Int32>(cells.size()));
      EXPECT_EQ(row.capacity, e.columnCapacity > 0 ? e.columnCapacity : static_cast<Int32>(cells.size()));
      for (size_t c = 0; c < row.entries.size(); ++c)
        EXPECT_EQ(row.entries[c], c < cells.size() ? cells[c] : -1) << "column " << c;
    }
  }
  EXPECT_EQ(made.head.regionGrids[13].rowCapacity, 0) << "M13 is not one of these";
}

TEST_F(RegionGridsTest, TheLipGridsUnsetCellsAreCopiedAndAnyOtherUnsetPointFails) {
  {
    // A cell unset by design that holds a point after all is copied like any other.
    MadeUpHead made;
    made.head.landmarks[227 + 9 * 6 + 0] = 4242;
    ASSERT_TRUE(regiongrid::MakeGrids(made.head));
    EXPECT_EQ(CopyGrid(made.head.regionGrids[9]).At(6, 0), 4242);
  }
  // One unset landmark, base grid or pole that a grid copies fails before any grid is made.
  const std::vector<std::function<void(HeadObject&)>> unset = {
      [](HeadObject& h) { h.landmarks[82] = -1; },               // M0
      [](HeadObject& h) { h.landmarks[227 + 9 * 6 + 4] = -1; },  // a lip cell the mouth stages set
      [](HeadObject& h) { h.landmarks[294] = -1; },              // the same cell read by M10
      [](HeadObject& h) { h.landmarks[98] = -1; },               // the eye opening's centre, last grid but one
      [](HeadObject& h) { h.baseRings.endPole = -1; },
      [](HeadObject& h) { h.baseRings.ringCount = 0; },  // no base grid yet
  };
  for (size_t i = 0; i < unset.size(); ++i) {
    SCOPED_TRACE(i);
    MadeUpHead made;
    unset[i](made.head);
    EXPECT_FALSE(regiongrid::MakeGrids(made.head));
    for (Int32 g = 0; g < kGrids; ++g) EXPECT_EQ(made.head.regionGrids[g].rowCapacity, 0) << g;
  }
}

TEST_F(RegionGridsTest, AFailedAllocationFailsAndKeepsTheGridsMadeBefore) {
  {
    MadeUpHead made;
    hostmem::ResetCounter();
    ASSERT_TRUE(regiongrid::MakeGrids(made.head));
    Int32 total = 0;
    for (Int32 n : kAllocations) total += n;
    ASSERT_EQ(hostmem::AllocationCalls(), total);
  }
  Int32 first = 1;  // the first allocation of grid g
  for (Int32 g = 0; g < kGrids; ++g) {
    for (Int32 n = first; n < first + kAllocations[g]; ++n) {
      SCOPED_TRACE(n);
      const Int live = hostmem::LiveCount();
      {
        MadeUpHead made;
        hostmem::FailAllocationAfter(n);
        EXPECT_FALSE(regiongrid::MakeGrids(made.head));
        hostmem::FailAllocationAfter(0);
        for (Int32 before = 0; before < g; ++before) {
          const GridCopy grid = CopyGrid(made.head.regionGrids[before]);
          EXPECT_EQ(grid.rowCapacity, Expected()[static_cast<size_t>(before)].rowCapacity) << before;
        }
        for (Int32 after = g + 1; after < kGrids; ++after) EXPECT_EQ(made.head.regionGrids[after].rowCapacity, 0);
        // The failing grid has its row array unless that was what failed.
        EXPECT_EQ(made.head.regionGrids[g].rowCapacity > 0, n > first);
      }
      EXPECT_EQ(hostmem::LiveCount(), live) << "the builder frees every grid it made";
    }
    first += kAllocations[g];
  }
}
}  // namespace
