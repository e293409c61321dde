#pragma once
// Angles: objects store radians; a person reads and types degrees. The module's own angles and the
// numbers typed in the attribute editor go through this one conversion, so that an angle defined as
// a whole number of degrees and that number typed back are the same stored value.
#include <numbers>

#include "host/types.h"

inline constexpr Float kRadiansPerDegree = std::numbers::pi / 180.0;

constexpr Float DegreesToRadians(Float degrees) { return degrees * kRadiansPerDegree; }
