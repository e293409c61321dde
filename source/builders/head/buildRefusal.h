#pragma once
// Relations between values, each inside its own limits, that the head's build needs and the
// record's check leaves to it: the clamp cannot choose which of the values to move, so the user is
// told which to change.
#include <string>

#include "headParamSet.h"

// "" when the record holds every such relation, else one line that names the first one broken,
// the parameters in it with their values, and what to change.
std::string HeadBuildRefusal(const HeadParamSet& record);
