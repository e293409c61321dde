#pragma once
// A view of a ring grid's point positions in an object's writable point array; owns nothing.
#include "host/types.h"
#include "host/vector.h"

struct RingGridView {
  Vector* ringPoints;  // point 0 of ring 0
  Int32 ringCount;
  Int32 pointsPerRing;
  Bool closed;
  Vector* startPole;  // null without a start pole
  Vector* endPole;    // null without an end pole
};
