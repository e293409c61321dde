/*
 * Reads a whole resource file into memory after PathProblem has vetted the path. The open
 * descriptor is then checked to be a regular file before it is read. Any failure becomes a
 * one-line reason that names the path.
 */
#include "host/resourcefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/pathproblem.h"

bool ReadResourceFile(const std::string& path, std::string& bytes, std::string* problem) {
  auto fail = [&](const std::string& why) {
    if (problem) *problem = why;
    return false;
  };
  std::string why = PathProblem(path);
  if (!why.empty()) return fail(why);
  // Without blocking, and checked again once open: the path may name something else by now.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return fail(path + " cannot be read: " + std::strerror(errno));
  struct stat st {};
  // fstat on the descriptor checks what was actually opened, not what the path named earlier.
  if (::fstat(fd, &st) != 0)
    why = path + " cannot be read: " + std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    why = path + " is not a regular file (" + NonFileKind(st.st_mode) + ")";
  std::string read;
  char chunk[1 << 14];
  while (why.empty()) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A read cut short by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) why = path + " cannot be read: " + std::strerror(errno);
    // Zero bytes marks the end of the file.
    if (n <= 0) break;
    read.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!why.empty()) return fail(why);
  // bytes is written only on success.
  bytes = std::move(read);
  return true;
}
