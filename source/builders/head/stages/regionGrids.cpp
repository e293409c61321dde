// The region grids M0..M12: which landmark or base-grid point each listed cell starts with. A row
// filled with one point stands for a pole or a centre point that every column of the row meets.
#include "regionGrids.h"

#include <initializer_list>

namespace regiongrid {

namespace {
using headpath::B;
using headpath::E;
using headpath::L;
using headpath::M;

struct GridEntry {
  StagePoint cell;
  StagePoint point;
  Bool mayBeUnset = false;  // a lip-grid cell unset by design
};

inline constexpr Int32 kMaxEntries = 360;

struct EntryList {
  GridEntry entries[kMaxEntries]{};
  Int32 count = 0;

  constexpr void Add(StagePoint c, StagePoint p, Bool mayBeUnset = false) {
    if (count < kMaxEntries) entries[count] = {c, p, mayBeUnset};
    ++count;  // one past the room fails the table check
  }
  // Columns first, first + step, .. of row r take n landmarks from slot on.
  constexpr void Run(Int32 g, Int32 r, Int32 first, Int32 step, Int32 slot, Int32 n) {
    for (Int32 i = 0; i < n; ++i) Add(M(g, r, first + i * step), L(slot + i));
  }
  // The listed columns of row r take the listed points, pair by pair.
  constexpr void Cols(Int32 g, Int32 r, std::initializer_list<Int32> cols, std::initializer_list<StagePoint> points) {
    const StagePoint* p = points.begin();
    for (Int32 c : cols) Add(M(g, r, c), *p++);
  }
  constexpr void Slots(Int32 g, Int32 r, std::initializer_list<Int32> cols, std::initializer_list<Int32> slots) {
    const Int32* s = slots.begin();
    for (Int32 c : cols) Add(M(g, r, c), L(*s++));
  }
  // Every column of row r takes point p.
  constexpr void FillRow(Int32 g, Int32 r, StagePoint p) {
    for (Int32 c = 0; c < RowWidth(g, r); ++c) Add(M(g, r, c), p);
  }
};

constexpr Int32 kLipGridFirstSlot = 227;

constexpr EntryList MakeEntries() {
  EntryList e;
  // M0: the eye surround, its rows from the brow down to the eye opening.
  e.Run(0, 0, 0, 2, 82, 8);
  e.Run(0, 1, 0, 2, 90, 8);
  e.Add(M(0, 2, 0), L(21));
  e.Run(0, 3, 0, 2, 99, 8);
  // M1: base rings 0, 1 and 2 on rows 0, 2 and 4, backward round the ring; row 7 the lowest line,
  // row 8 the pole.
  for (Int32 i = 0; i < 3; ++i) {
    e.Add(M(1, 2 * i, 0), L(70 + i));
    e.Add(M(1, 2 * i, 2), B(i, 11));
    for (Int32 j = 0; j < 7; ++j) e.Add(M(1, 2 * i, 5 + 2 * j), B(i, 10 - j));
  }
  e.Add(M(1, 7, 0), L(61));
  e.Add(M(1, 7, 2), L(62));
  e.Run(1, 7, 5, 2, 63, 7);
  e.FillRow(1, 8, E);
  // M2
  e.Add(M(2, 0, 1), L(86));
  e.Add(M(2, 1, 1), L(60));
  e.FillRow(2, 3, E);
  // M3: the jaw and the throat.
  e.Slots(3, 0, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {88, 33, 332, 34, 77, 324, 38, 316, 218, 8});
  e.Slots(3, 2, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {87, 43, 333, 49, 78, 325, 39, 317, 219, 9});
  e.Run(3, 4, 2, 1, 304, 6);
  e.Slots(3, 4, {8, 9, 10}, {318, 220, 51});
  e.Slots(3, 5, {2, 3, 4, 5, 6, 7, 8, 9, 10}, {59, 58, 57, 56, 55, 54, 319, 221, 53});
  e.Cols(3, 6, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {E, L(50), L(336), B(2, 3), L(81), L(328), B(1, 3), L(320), L(222), B(0, 3)});
  // M4: the brow above the nose.
  e.Slots(4, 0, {0, 2}, {0, 1});
  e.Slots(4, 2, {0, 2}, {10, 11});
  // M5: the nose side.
  e.Slots(5, 0, {0, 4}, {1, 131});
  e.Slots(5, 2, {0, 4}, {11, 167});
  e.Slots(5, 3, {1, 4}, {89, 203});
  // M6: the nose.
  e.Slots(6, 0, {0, 1, 3, 4, 5, 9}, {131, 132, 133, 134, 136, 139});
  e.Slots(6, 2, {0, 1, 3, 4, 5, 9}, {167, 168, 169, 170, 145, 148});
  e.Slots(6, 4, {1, 3, 4}, {186, 187, 172});
  e.Slots(6, 6, {1, 3, 4}, {195, 196, 174});
  e.Slots(6, 7, {0, 3, 5, 6}, {203, 205, 175, 166});
  // M7: the nostril's outline and its centre.
  e.Slots(7, 0, {0, 4, 8, 9}, {148, 145, 175, 166});
  e.FillRow(7, 5, L(163));
  // M8: the philtrum.
  e.Slots(8, 0, {0, 1, 2, 4}, {139, 299, 227, 228});
  e.Slots(8, 2, {0, 1, 2, 4}, {148, 300, 236, 237});
  // M9: the lip grid as it stands.
  for (Int32 r = 0; r < 8; ++r)
    for (Int32 c = 0; c < 9; ++c) e.Add(M(kM9, r, c), L(kLipGridFirstSlot + 9 * r + c), LipCellUnsetByDesign(r, c));
  // M10: beside the mouth, each row across the nasolabial line.
  e.Add(M(kM10, 0, 0), L(205));
  e.Slots(kM10, 1, {0, 2, 3, 4, 5, 6, 8}, {299, 300, 301, 302, 224, 23, 33});
  constexpr Int32 kSides[8][2] = {{331, 332}, {294, 34},  {76, 77},   {323, 324},
                                  {17, 38},   {315, 316}, {217, 218}, {7, 8}};
  for (Int32 r = 0; r < 8; ++r) e.Slots(kM10, r + 2, {0, 2}, {kSides[r][0], kSides[r][1]});
  // M11: the eye opening's three rings and its centre.
  e.Run(11, 2, 0, 2, 107, 8);
  e.Run(11, 3, 0, 2, 115, 8);
  e.Run(11, 4, 0, 2, 123, 8);
  e.FillRow(11, 5, L(98));
  // M12
  e.Cols(12, 0, {0, 3, 4, 6}, {B(0, 3), B(1, 3), B(1, 4), B(0, 4)});
  return e;
}
constexpr EntryList kEntries = MakeEntries();

constexpr Bool EntriesFit() {
  if (kEntries.count > kMaxEntries) return false;
  for (Int32 i = 0; i < kEntries.count; ++i) {
    if (!InShape(kEntries.entries[i].cell)) return false;
    if (i > 0 && kEntries.entries[i].cell.grid < kEntries.entries[i - 1].cell.grid) return false;  // grid order
  }
  return true;
}
static_assert(EntriesFit(), "every listed cell lies inside its grid, the grids in order");

Bool Allocate(point2DMap& grid, Int32 g) {
  const GridShape& s = kGridShapes[g];
  if (g != kM10) return grid.Init(s.rows, s.rowCapacity, s.columns, s.columnCapacity);
  // Rows made empty, then given their widths one by one.
  if (!grid.Init(s.rows, s.rowCapacity, 0, 0)) return false;
  for (Int32 r = 0; r < s.rows; ++r)
    if (!grid.rows[r].Init(kM10RowWidths[r], kM10RowWidths[r])) return false;
  return true;
}
}  // namespace

Bool MakeGrids(HeadObject& head) {
  for (Int32 i = 0; i < kEntries.count; ++i) {
    const GridEntry& e = kEntries.entries[i];
    if (head.PointOf(e.point) < 0 && !e.mayBeUnset) return false;
  }
  Int32 next = 0;
  for (Int32 g = 0; g < kRefinedGridCount; ++g) {
    point2DMap& grid = head.regionGrids[g];
    if (!Allocate(grid, g)) return false;
    for (; next < kEntries.count && kEntries.entries[next].cell.grid == g; ++next) {
      const GridEntry& e = kEntries.entries[next];
      grid.rows[e.cell.row].data[e.cell.col] = head.PointOf(e.point);
    }
  }
  return true;
}

}  // namespace regiongrid

Bool HeadObject::BuildRegionGrids() { return regiongrid::MakeGrids(*this); }
