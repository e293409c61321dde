#pragma once
// A limit as the description writes it: an edge the sweep found, moved toward the default to a
// number a user reads at a glance.
#include "describedParams.h"

// edge rounded toward def, in the unit the parameter is shown in (degrees for an angle), to a step of
// a hundredth of the leading digit's place of the larger of the two (three significant digits at
// most), finer only where that step would reach the default; a count to a whole one.
Float Inward(Float edge, Float def, const DescribedParam& p);
