#pragma once
// Relations between values, each inside its own limits, that the head's build needs and the
// record's check leaves to it: the clamp cannot choose which of the values to move, so the user is
// told which to change.
#include <string>

#include "headParamSet.h"

// "" when the record holds every such relation, else one line that names the first one broken,
// the parameters in it with their values, and what to change.
std::string HeadBuildRefusal(const HeadParamSet& record);

// "" when the record passes its check (HeadParamSet::Validate) and holds every such relation, else
// one line naming every rule it breaks, the check's first, and what mends each. The record is left
// as it is.
std::string HeadRefusal(HeadParamSet& record);
