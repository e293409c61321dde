#pragma once
// The head is built as its half at x >= 0, its middle-plane points at exactly x = 0, and mirrored
// there: a point of the half at x < 0 makes the two halves pass through each other.
#include "host/pointobject.h"
#include "host/types.h"

struct MiddlePlaneCrossing {
  Int32 count = 0;    // points at x < 0
  Float least = 0.0;  // the smallest x among them
};

inline MiddlePlaneCrossing PointsBeyondMiddlePlane(const PointObject& op) {
  MiddlePlaneCrossing beyond;
  const Vector* points = op.GetPointR();
  for (Int32 i = 0; i < op.GetPointCount(); ++i) {
    if (!(points[i].x < 0.0)) continue;
    ++beyond.count;
    if (points[i].x < beyond.least) beyond.least = points[i].x;
  }
  return beyond;
}
