#pragma once
// A point as the stage tables name it: a landmark slot, point j of base ring r, or the base grid's
// end pole. HeadObject::PointOf turns it into a point index when the stage runs.
#include "host/types.h"

struct StagePoint {
  enum class Kind : Int32 { landmark, base, pole, none };
  Kind kind = Kind::none;
  Int32 first = 0;   // the landmark slot, or the ring
  Int32 second = 0;  // the point on the ring
};

constexpr StagePoint Landmark(Int32 slot) { return {StagePoint::Kind::landmark, slot, 0}; }
constexpr StagePoint Base(Int32 ring, Int32 j) { return {StagePoint::Kind::base, ring, j}; }
inline constexpr StagePoint kPole{StagePoint::Kind::pole, 0, 0};
// No point: a triangle's missing fourth corner, or the end of a melt group.
inline constexpr StagePoint kNoPoint{};
