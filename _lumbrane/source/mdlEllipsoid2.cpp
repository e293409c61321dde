/*
 * Builds a superellipsoid on a ring grid view. Build sets the azimuth step, fills each ring with
 * four quarter-ring calls at the running latitude, and then places the end pole.
 */
#include "mdlEllipsoid2.h"

#include <numbers>

MdlEllipsoid2::MdlEllipsoid2(const RingGridView& grid, const Vector& r, const Float exponents[4])
    : MdlEllipsoidCols(r, exponents),
      ringPoints(grid.ringPoints),
      rings(grid.ringCount),
      pointsPerRing(grid.pointsPerRing),
      closed(grid.closed),
      startPole(grid.startPole),
      endPole(grid.endPole) {}

void MdlEllipsoid2::Build(const Float rowAngles[]) {
  constexpr Int32 kQuadrants = 4;
  constexpr Float kLatitudeExponent = 1.0;
  // Must be set before QuarterRing runs, since each point advances the azimuth by it; 8 points per
  // ring give pi/4.
  angleStep = 2.0 * std::numbers::pi / pointsPerRing;
  Float theta = 0.0;
  for (Int32 i = 0; i < rings; ++i) {
    const Ring ring{ringPoints + i * pointsPerRing, pointsPerRing};
    for (Int32 q = 0; q < kQuadrants; ++q) QuarterRing(theta, kLatitudeExponent, q, ring);
    // The last ring adds no angle, so only ringCount - 1 row angles are read.
    if (i < rings - 1) theta += rowAngles[i];
  }
  if (endPole) *endPole = Vector(radii.x, 0.0, 0.0);
}
