#pragma once
// Why a file the host needs cannot be read, in words that name the part to mend: the first folder
// on its path that is missing, or the file itself.
#include <string>

// "the folder F is missing", "F is not a folder", "FILE is missing", "FILE is a folder" or
// "F cannot be read: <system reason>" for the first part of path that stands in the way; "" when
// the file can be opened for reading.
std::string PathProblem(const std::string& path);
