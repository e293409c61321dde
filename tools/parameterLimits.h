#pragma once
// What a parameter's description allows, as the host's attribute editor applies it: numbers inside
// MIN..MAX and finite, a choice one of its items.
#include <string>
#include <vector>

#include "host/host.h"

// One item of a choice (CYCLE) parameter, as its description lists it.
struct ParameterChoice {
  Int32 value;
  std::string label;
};

// The items of a choice parameter in description order (from its ITEMS "value label;..."); empty
// for other parameters.
std::vector<ParameterChoice> ChoicesOf(const DescriptionEntry& e);

// What the entry allows, as text: "one of 1199 Step, 1200 Linear, ..." for a choice with items,
// else "3..1000", "at least 0.0001", "at most 5" or "any finite number", in the unit the entry is
// shown in ("0.1..90 degrees" for an angle); a vector whose parts have limits of their own gives
// each part's in turn ("13..17, 17..29, 18..30").
std::string AllowedValues(const DescriptionEntry& e);

// Why v cannot be a value of the entry (a LONG, REAL, CYCLE or part 0..2 of a VECTOR): "not a
// finite number", "below the minimum", "above the maximum" or "not one of its items"; "" when it
// can.
std::string LimitProblem(const DescriptionEntry& e, Float v, Int32 part = 0);
