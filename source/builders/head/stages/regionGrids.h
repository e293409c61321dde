#pragma once
// Making the region grids M0..M12 from the landmark table and the base grid.
#include "headObject.h"
#include "regionGridShapes.h"

namespace regiongrid {

// True for the cells of the lip grid that the mouth stages leave unset by design (row 5 columns 0,
// 3, 5 and 8; row 6 but column 4; row 7 but columns 0, 4 and 8): M9 copies them as -1.
constexpr Bool LipCellUnsetByDesign(Int32 r, Int32 c) {
  if (r == 5) return c == 0 || c == 3 || c == 5 || c == 8;
  if (r == 6) return c != 4;
  if (r == 7) return c != 0 && c != 4 && c != 8;
  return false;
}

// Contract: grids M0..M12 of head are empty. Checks first that every landmark and base point the
// grids copy is set (the lip-grid cells unset by design excepted); then creates M0, M1, .., M12 in
// order at their shapes and fills each one's listed cells. False with no grid made when a point
// is unset; false at the first grid whose allocation fails (the grids made before it stay, and
// the builder frees them).
Bool MakeGrids(HeadObject& head);

}  // namespace regiongrid
