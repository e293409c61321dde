#pragma once
// The direction in which the neck leaves the bottom of the head.
#include "host/types.h"
#include "host/vector.h"

// The unit direction for the neck's front-back tilt angle (radians): straight down at exactly 0;
// otherwise t = tan(angle + pi/2) gives (0, -t, -1) for t > 0 and (0, t, 1) else, scaled to unit
// length (a zero vector stays zero). Below 90 degrees this is (0, -cos angle, sin angle): a
// positive angle moves the neck's lower end away from the face (toward +z).
Vector NeckDirection(Float angle);
