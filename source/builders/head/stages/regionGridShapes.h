#pragma once
// The shapes of the region grids M0..M12 that the refinement stages fill: rows and columns in use,
// with the capacities the grids are allocated at. Later stages fill the grids but never grow them
// past these capacities. M10 is the one grid whose rows have widths of their own.
#include <iterator>

#include "host/types.h"

namespace regiongrid {

inline constexpr Int32 kRefinedGridCount = 13;  // M0..M12
inline constexpr Int32 kM9 = 9;                 // the lip grid's copy
inline constexpr Int32 kM10 = 10;               // the grid of rows of their own widths

struct GridShape {
  Int32 rows;
  Int32 rowCapacity;
  Int32 columns;  // 0: each row has its own width (kM10RowWidths)
  Int32 columnCapacity;
};

// clang-format off
inline constexpr GridShape kGridShapes[kRefinedGridCount] = {
    {4, 4, 16, 18},   // M0: the eye surround
    {9, 9, 18, 18},   // M1: the skull, ring by ring down to the pole row
    {4, 4, 3, 3},     // M2
    {7, 7, 11, 11},   // M3: the jaw and throat
    {3, 3, 3, 4},     // M4: the brow above the nose
    {4, 5, 5, 5},     // M5: the nose side
    {8, 9, 10, 12},   // M6: the nose
    {6, 6, 10, 10},   // M7: the nostril, its ring and its centre row
    {3, 3, 5, 5},     // M8: the philtrum
    {8, 8, 9, 9},     // M9: the lips
    {10, 10, 0, 0},   // M10: rows of their own widths
    {6, 9, 16, 18},   // M11: the eye opening and its centre row
    {2, 4, 7, 16},    // M12
};
// clang-format on
inline constexpr Int32 kM10RowWidths[] = {5, 9, 3, 3, 3, 3, 3, 3, 3, 3};
static_assert(std::size(kM10RowWidths) == 10);

// The width of row r of grid g as stage 66 makes it; 0 outside the grid.
constexpr Int32 RowWidth(Int32 g, Int32 r) {
  if (g < 0 || g >= kRefinedGridCount || r < 0 || r >= kGridShapes[g].rows) return 0;
  return g == kM10 ? kM10RowWidths[r] : kGridShapes[g].columns;
}

}  // namespace regiongrid
