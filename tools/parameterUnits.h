#pragma once
// The unit a parameter is shown in, from its description's UNIT (LENGTH, RATIO, DEGREE, COUNT), and
// the conversion between the number a user reads or types and the number the object stores. Angles
// are stored in radians and shown in degrees; every other unit is shown as stored.
#include <string>

#include "host/host.h"

// The unit as the host program names it ("length", "ratio", "degree", "count"), "" for none.
std::string UnitName(const DescriptionEntry& e);

// True for a number or vector parameter whose unit is DEGREE: shown in degrees, stored in radians.
bool ShownInDegrees(const DescriptionEntry& e);

// The stored number as the user sees it: an angle in degrees, in the fewest digits that StoredNumber
// turns back into exactly the stored number (RadiansToDegrees).
Float ShownNumber(const DescriptionEntry& e, Float stored);
// A number the user typed, as it is stored.
Float StoredNumber(const DescriptionEntry& e, Float shown);
// ShownNumber in the shortest text that reads back exactly.
std::string ShownNumberText(const DescriptionEntry& e, Float stored);
