#pragma once
// The ring generator of a superellipsoid whose polar axis is x. A ring lies in a plane
// x = constant at latitude theta (0 in the plane x = 0, pi/2 at the pole); each quarter of a ring
// has its own exponent.
#include "host/types.h"
#include "host/vector.h"

class MdlEllipsoidCols {
 public:
  // One ring in a point array.
  struct Ring {
    Vector* first;
    Int32 count;
  };

  MdlEllipsoidCols(const Vector& radii, const Float exponents[4]);
  virtual ~MdlEllipsoidCols() = default;

  // Writes points q m .. (q + 1) m - 1 of the ring (m = count / 4, integer division) at latitude
  // theta. The azimuth starts at q pi/2 - pi for the quadrant's first point and grows by angleStep,
  // so point 0 lies at -pi: negative z, y = 0. A point is (spow(sin theta, latitudeExponent) rx,
  // cos theta ry spow(sin phi, e), cos theta rz spow(cos phi, e)) with e = exponent[q].
  void QuarterRing(Float theta, Float latitudeExponent, Int32 quadrant, Ring ring) const;

  // pow that keeps the sign of v.
  static Float spow(Float v, Float e);

 protected:
  Vector radii;
  Float exponent[4];
  Float angleStep = 0.0;  // angle between two points of a ring; set by a build
};
