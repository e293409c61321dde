#pragma once
// The limits of the head's parameters, by description id, in the values the object shows (full
// sizes, angles in radians). The description writes them as MIN and MAX, so the host refuses a
// value outside them; they were found by building the head with each parameter changed alone,
// and a value inside them builds a sound mesh, its half all at x >= 0, when the others keep their
// defaults. Every number has both limits; a VECTOR's hold for each of its parts.
#include <limits>
#include <span>

#include "host/degrees.h"
#include "host/types.h"

struct ParamLimit {
  Int32 id;
  Float min;
  Float max;
};

inline constexpr Float kNoMin = -std::numeric_limits<Float>::infinity();
inline constexpr Float kNoMax = std::numeric_limits<Float>::infinity();

// An angle given in degrees, as the container holds it.
constexpr Float Degrees(Float d) { return DegreesToRadians(d); }

// A part of a VECTOR parameter whose sound range is narrower than the one its description gives
// the whole vector, which encloses the ranges of all three parts; the check refuses the rest.
struct PartLimit {
  Int32 id;
  Int32 part;        // 0 x, 1 y, 2 z
  const char* name;  // the part as the user knows it
  Float min;
  Float max;
};

// Every limited parameter, by increasing id.
std::span<const ParamLimit> ParamLimits();
// The parts with ranges of their own, by id and part.
std::span<const PartLimit> PartLimits();
// The limits of id, or nullptr when it has none.
const ParamLimit* FindParamLimit(Int32 id);
