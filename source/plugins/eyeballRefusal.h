#pragma once
// Why an eyeball record is refused, as one line for the user: the relation that failed, the
// parameters in it with the values the object shows, and what mends it.
#include <string>

#include "eyeballParams.h"

// The line for the relation Validate left broken in params (the record as it was refused).
std::string EyeballRefusal(const EyeballParams& params, EyeballParams::Relation broken);
