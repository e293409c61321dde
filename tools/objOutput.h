#pragma once
// The --obj output of the commands: generated objects written as one OBJ file.
#include <string>
#include <vector>

#include "host/objwriter.h"

// Writes entries to file; on failure prints "cannot write FILE: reason" as the command's error and
// answers false.
bool WriteObjFile(const char* command, const std::vector<WavefrontObjEntry>& entries, const std::string& file);
