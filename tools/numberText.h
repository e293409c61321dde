#pragma once
// Numbers as the host program prints them: the shortest text that reads back exactly.
#include <string>

#include "host/host.h"

std::string NumberText(Float v);
// "x,y,z", each coordinate as NumberText.
std::string VectorText(const Vector& v);

// True when text begins or ends with a blank (space, tab, line feed, ...). The number readers skip
// leading blanks but stop at trailing ones; a number with blanks around it is refused either way.
bool HasSurroundingBlank(const std::string& text);

// A number as the user types it: decimal, in any form strtod reads ("1", "-2.5", "1e-3"), "nan" and
// "inf" included so that the limit check can name them. False, out unspecified, for text that is
// not wholly such a number: a blank before or after it, or a hexadecimal number ("0x5", "0x1p3"),
// which strtod would read too.
bool ReadTypedNumber(const std::string& text, Float& out);
