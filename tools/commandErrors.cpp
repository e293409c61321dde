#include "commandErrors.h"

#include <cstdio>

#include "hostSession.h"

int CommandFailed(const char* command, const std::string& reason, int exitCode) {
  std::fprintf(stderr, "quorventa-host: %s: %s\n", command, reason.c_str());
  return exitCode;
}

int UsageError(const char* usage) {
  std::fprintf(stderr, "%s", usage);
  return kExitUsage;
}
