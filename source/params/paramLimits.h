#pragma once
// The limits of the head's parameters, by description id, in the values the object shows (full
// sizes, angles in radians). The description writes them as MIN and MAX, so the host refuses a
// value outside them; they were found by building the head with each parameter changed alone,
// and a value inside them builds a sound mesh when the others keep their defaults.
#include <limits>
#include <numbers>
#include <span>

#include "host/types.h"

struct ParamLimit {
  Int32 id;
  Float min;  // kNoMin: no lower limit
  Float max;  // kNoMax: no upper limit
};

inline constexpr Float kNoMin = -std::numeric_limits<Float>::infinity();
inline constexpr Float kNoMax = std::numeric_limits<Float>::infinity();

// An angle given in degrees, as the container holds it.
constexpr Float Degrees(Float d) { return d * std::numbers::pi / 180.0; }

// Every limited parameter, by increasing id.
std::span<const ParamLimit> ParamLimits();
// The limits of id, or nullptr when it has none.
const ParamLimit* FindParamLimit(Int32 id);
