#include "hostSession.h"

#include <unistd.h>

#include <climits>

std::string DefaultModulePath() {
  char exe[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string(".");
  // The link names the program's real path, so its folder's parent is the build folder itself.
  const auto slash = dir.find_last_of('/');
  dir = slash == std::string::npos ? "." : dir.substr(0, slash);
  const auto parent = dir.find_last_of('/');
  dir = parent == std::string::npos || dir == "." ? dir + "/.." : dir.substr(0, parent);
  return dir + "/plugin/Quorventa/Quorventa.xdl64";
}

bool HostSession::Start(const std::string& modulePath, std::string* error) {
  return loader_.Open(modulePath, error) && loader_.Start(error);
}
