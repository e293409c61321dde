#pragma once
// Angles: objects store radians; a person reads and types degrees. The module's own angles and the
// numbers typed in the attribute editor go through this one conversion, so that an angle defined as
// a whole number of degrees and that number typed back are the same stored value.
#include <charconv>
#include <cmath>
#include <numbers>

#include "host/types.h"

inline constexpr Float kRadiansPerDegree = std::numbers::pi / 180.0;

constexpr Float DegreesToRadians(Float degrees) { return degrees * kRadiansPerDegree; }

// The angle in degrees as a person reads it: of the degree values that DegreesToRadians turns into
// exactly these radians, the one with the fewest significant digits (an angle defined as 24 degrees
// reads 24); the nearest degree value where none does, which no angle defined in degrees or typed
// in degrees is.
inline Float RadiansToDegrees(Float radians) {
  // Such values lie within two steps of the quotient on either side.
  const Float nearest = radians / kRadiansPerDegree;
  const Float below = std::nextafter(nearest, -HUGE_VAL);
  const Float above = std::nextafter(nearest, HUGE_VAL);
  const Float around[] = {nearest, below, above, std::nextafter(below, -HUGE_VAL), std::nextafter(above, HUGE_VAL)};
  for (int digits = 1; digits <= 17; ++digits) {
    for (const Float degrees : around) {
      char text[40];
      const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
      Float candidate = 0.0;
      if (std::from_chars(text, written.ptr, candidate).ec != std::errc()) continue;
      if (DegreesToRadians(candidate) == radians) return candidate;
    }
  }
  return nearest;
}
