#pragma once
// Resource files (string table, descriptions, icons) are read the way a module file is checked:
// anything but a regular file is refused before it is opened, and the open never waits.
#include <string>

// The whole of the regular file path in bytes. False with a one-line problem that names the path
// (PathProblem's words, or the system's reason when the file cannot be read).
bool ReadResourceFile(const std::string& path, std::string& bytes, std::string* problem);
