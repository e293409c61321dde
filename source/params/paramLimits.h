#pragma once
// The limits of the head's parameters, by description id, in the values the object shows (full
// sizes, angles in radians). The description writes them as MIN and MAX, so the host refuses a
// value outside them. devtools/paramSweep found them, one number at a time: the interval around the
// default in which every value tried, with every other parameter at its default, builds a head that
// the mesh judge of tests/support finds sound (no edge creased more than 45 degrees beyond the
// default head's, no face turned, no more crossing faces than the default head, its half at x >= 0,
// its size within half and twice the default's), its edges found by bisection and rounded toward the
// default. A parameter the build clamps has the range in which it takes effect; one that does not
// shape the head, or a side where no value tried broke, has a plausible range around its default.
// Every number has both limits; a VECTOR's parts have their own.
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

// The limits of one part of a VECTOR parameter.
struct PartLimit {
  Int32 id;
  Int32 part;        // 0 x, 1 y, 2 z
  const char* name;  // the part as the user knows it
  Float min;
  Float max;
};

// Every limited number (REAL and LONG), by increasing id.
std::span<const ParamLimit> ParamLimits();
// Every part of every VECTOR, by id and part.
std::span<const PartLimit> PartLimits();
// The limits of number id, or nullptr when it has none.
const ParamLimit* FindParamLimit(Int32 id);
// The limits of part 0..2 of VECTOR id, or nullptr.
const PartLimit* FindPartLimit(Int32 id, Int32 part);

// The wider ranges beyond which no head builds at all, which the build's check holds a stored
// scene to (the description's limits lie inside them): a few numbers, and the head size's parts.
std::span<const ParamLimit> BuildLimits();
std::span<const PartLimit> SizeBuildLimits();
const ParamLimit* FindBuildLimit(Int32 id);
