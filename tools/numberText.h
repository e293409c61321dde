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
