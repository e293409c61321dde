#pragma once
// Console lines of refusals, each written once while it stands: the two eyes of a rig refuse alike,
// and a refused object is built again on every pass, which would repeat the same line each time.
#include <string>

// Writes line on the console unless an object that has not built since already said the same line;
// object is then known to hold it.
void SayRefusalOnce(const void* object, const std::string& line);
// object built (or is gone): it holds no line any more, and its next refusal is written again.
void ForgetRefusal(const void* object);
