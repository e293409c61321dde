#pragma once
// The builders' last check: parameters can drive a radius or a cut to infinity or NaN, and a mesh
// holding such a point is no result.
#include "host/pointobject.h"
#include "host/types.h"

// True when every point of op has finite coordinates (an object without points included).
inline Bool AllPointsFinite(const PointObject& op) {
  const Vector* points = op.GetPointR();
  const Int32 count = op.GetPointCount();
  for (Int32 i = 0; i < count; ++i)
    if (!points[i].IsFinite()) return false;
  return true;
}
