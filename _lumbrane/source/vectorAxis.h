#pragma once
// A vector's coordinate chosen by axis number: 0 x, 1 y, 2 z.
#include "host/types.h"
#include "host/vector.h"

inline Bool IsAxis(Int32 axis) { return axis >= 0 && axis <= 2; }

// Contract: axis is 0, 1 or 2.
inline Float AxisValue(const Vector& p, Int32 axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
inline Float& AxisRef(Vector& p, Int32 axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }
