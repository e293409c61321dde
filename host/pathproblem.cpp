#include "host/pathproblem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (last) {
      if (S_ISDIR(st.st_mode)) return path + " is a folder";
      const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0) return path + " cannot be read: " + std::strerror(errno);
      ::close(fd);
      return std::string();
    }
  }
}
