#pragma once
// Why a file the host needs cannot be read, in words that name the part to mend: the first folder
// on its path that is missing, or the file itself.
#include <sys/types.h>

#include <string>

// "the folder F is missing", "F is not a folder", "FILE is missing", "FILE is not a regular file
// (a folder)" (or a named pipe, a socket, a device) or "F cannot be read: <system reason>" for the
// first part of path that stands in the way; "" when path names a regular file.
std::string PathProblem(const std::string& path);

// What a file of this mode is when it is no regular file, for a refusal: "a folder", "a named
// pipe", "a socket", "a device".
const char* NonFileKind(mode_t mode);
