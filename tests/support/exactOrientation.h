#pragma once
// The exact side of a plane on which a point lies, for meshes whose faces are compared for crossing:
// a rounded determinant can call a point that lies on a face's plane one side or the other, and a
// crossing found or missed that way changes a count that limits are chosen from.
#include "host/vector.h"

// +1 when d lies on the side of the plane through a, b, c toward which (b - a) x (c - a) points, -1
// on the other side, 0 on the plane (or when a, b, c are on one line). Exact for every finite input
// whose products neither overflow nor fall below the normal range.
Int32 Orientation(const Vector& a, const Vector& b, const Vector& c, const Vector& d);
