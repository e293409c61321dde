/*
 * Writes a sub-command's failure to standard error under the program's name and hands back the
 * exit code the caller should return.
 */
#include "commandErrors.h"

#include <cstdio>

#include "escapedText.h"
#include "hostSession.h"

std::string Quoted(const std::string& value) { return "'" + EscapedText(value) + "'"; }

int CommandFailed(const char* command, const std::string& reason, int exitCode) {
  std::fprintf(stderr, "quorventa-host: %s: %s\n", command, reason.c_str());
  return exitCode;
}

int UsageError(const char* usage, const std::string& reason) {
  // With no reason, only the usage text is printed.
  if (!reason.empty()) std::fprintf(stderr, "quorventa-host: %s\n", reason.c_str());
  std::fprintf(stderr, "%s", usage);
  return kExitUsage;
}
