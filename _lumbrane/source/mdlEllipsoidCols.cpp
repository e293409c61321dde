/*
 * Generates superellipsoid rings one quadrant at a time, using sign-keeping powers so that each
 * quarter takes its own exponent.
 */
#include "mdlEllipsoidCols.h"

#include <cmath>
#include <numbers>

MdlEllipsoidCols::MdlEllipsoidCols(const Vector& r, const Float exponents[4])
    : radii(r), exponent{exponents[0], exponents[1], exponents[2], exponents[3]} {}

// Mirrors a negative base so that a fractional exponent keeps the sign; spow(-8, 1/3) gives -2.
Float MdlEllipsoidCols::spow(Float v, Float e) { return v >= 0.0 ? std::pow(v, e) : -std::pow(-v, e); }

void MdlEllipsoidCols::QuarterRing(Float theta, Float latitudeExponent, Int32 quadrant, Ring ring) const {
  constexpr Float kPi = std::numbers::pi;
  // Integer division: a ring of 10 points gives m = 2, so the four quadrants write points 0 to 7.
  const Int32 m = ring.count / 4;
  const Float e = exponent[quadrant];
  const Float x = spow(std::sin(theta), latitudeExponent) * radii.x;
  const Float c = std::cos(theta);
  // The azimuth restarts at each quadrant's own start and accumulates from there.
  Float phi = quadrant * kPi / 2.0 - kPi;
  for (Int32 i = quadrant * m; i < (quadrant + 1) * m; ++i) {
    ring.first[i] = Vector(x, c * radii.y * spow(std::sin(phi), e), c * radii.z * spow(std::cos(phi), e));
    phi += angleStep;
  }
}
