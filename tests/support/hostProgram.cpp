#include "support/hostProgram.h"

#include <sys/wait.h>

#include <cstdio>

namespace {
ProgramRun runCommand(const std::string& command) {
  ProgramRun r{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) r.output.append(buffer, n);
  const int status = ::pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
}  // namespace

ProgramRun RunHostProgram(const std::string& args) {
  return runCommand(std::string(QV_HOST_PROGRAM) + " " + args + " 2>&1");
}

ProgramRun RunHostProgramStdout(const std::string& args) {
  return runCommand(std::string(QV_HOST_PROGRAM) + " " + args + " 2>/dev/null");
}
