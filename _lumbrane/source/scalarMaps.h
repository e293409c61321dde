#pragma once
// Two maps from one number to another: the half chord of a circle and a linear range map.
#include "cutSpec.h"
#include "host/types.h"

// Half the chord of a circle of radius r at distance d from its centre, r sin(acos(d / r)) with
// d / r clamped to [-1, 1]; 0 when r - abs(d) is below 1e-6 (the chord has closed).
Float HalfChord(Float r, Float d);

// (x - inStart) * outLength / inLength + outStart, multiplied before dividing so that whole
// ranges map exactly. An empty input range (inLength exactly 0) maps every x to outStart.
Float MapRange(Float x, const RangeMap& m);
