#include "host/pathproblem.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::string PathProblem(const std::string& path) {
  // Each folder on the way, then the file; a leading slash belongs to the first part.
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const bool last = end == std::string::npos;
    const std::string part = last ? path : path.substr(0, end);
    struct stat st {};
    if (::stat(part.c_str(), &st) != 0) {
      if (errno != ENOENT) return part + " cannot be read: " + std::strerror(errno);
      return last ? path + " is missing" : "the folder " + part + " is missing";
    }
    if (!last && !S_ISDIR(st.st_mode)) return part + " is not a folder";
    // Opening anything else may wait (a named pipe), act (a device) or read without end (a link to
    // /dev/zero).
    if (last) return S_ISREG(st.st_mode) ? std::string() : path + " is not a regular file (" + NonFileKind(st.st_mode) + ")";
  }
}

const char* NonFileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}
