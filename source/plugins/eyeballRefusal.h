#pragma once
// Why an eyeball record is refused, as one line for the user: the relation that failed, the
// parameters in it with the values the object shows, and what mends it.
#include <string>

#include "eyeballParams.h"

// The line for every relation params breaks, in Validate's order, each judged as FIX leaves the
// ones before it; "" when it breaks none.
std::string EyeballRefusal(const EyeballParams& params);
