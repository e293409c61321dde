#pragma once
// Where an edge's line meets a line through a reference point, in one coordinate plane, and the
// slopes that describe such lines.
#include "host/types.h"
#include "host/vector.h"

// The crossing of the line through A and B with the line through r of the given slope, in the
// plane XY (slope dy/dx), ZY (dy/dz) or XZ (dz/dx); the third coordinate follows along the edge.
// A slope above 1000 in magnitude is a vertical line; 1000 itself (the slope sentinel) is an
// ordinary steep line. A crossing within 1e-6 of an end is that end (START or END); any other,
// beyond the ends included, is INSIDE. Fails for parallel distinct lines, a vertical edge and a
// vertical line that does not pass through A, an edge whose ends coincide in the plane and miss
// the line, and a crossing that is not finite. Outputs are written only on success.
Bool CalcLineCutXY(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out,
                   Int32* position = nullptr);
Bool CalcLineCutZY(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out,
                   Int32* position = nullptr);
Bool CalcLineCutXZ(const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out,
                   Int32* position = nullptr);

// The slope from p to q: dy/dx, dy/dz, dz/dx. When the run is below 1e-6 the answer is the
// sentinel 1000 (positive whatever the rise), which the line cuts treat as a steep line.
Float SlopeXY(const Vector& p, const Vector& q);
Float SlopeZY(const Vector& p, const Vector& q);
Float SlopeXZ(const Vector& p, const Vector& q);
