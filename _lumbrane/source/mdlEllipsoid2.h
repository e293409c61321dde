#pragma once
// A superellipsoid laid on a ring grid: positions of every ring point and of the end pole.
// Short-lived: constructed on a grid view, built once, destroyed.
#include "mdlEllipsoidCols.h"
#include "ringGridView.h"

class MdlEllipsoid2 : private MdlEllipsoidCols {
 public:
  MdlEllipsoid2(const RingGridView& grid, const Vector& radii, const Float exponents[4]);
  ~MdlEllipsoid2() override = default;

  // Ring 0 at latitude 0, ring i + 1 rowAngles[i] (radians) above ring i, the end pole at (rx, 0, 0).
  // Needs at least one ring and ringCount - 1 angles. The start pole and the closed flag are not
  // used; a view without an end pole gets only its rings.
  void Build(const Float rowAngles[]);

 private:
  Vector* ringPoints;
  Int32 rings;
  Int32 pointsPerRing;
  [[maybe_unused]] Bool closed;        // part of the view; a build does not need it
  [[maybe_unused]] Vector* startPole;  // likewise
  Vector* endPole;
};
