#pragma once
// Numbers as the host program prints them: the shortest text that reads back exactly.
#include <string>

#include "host/host.h"

std::string NumberText(Float v);
// "x,y,z", each coordinate as NumberText.
std::string VectorText(const Vector& v);
