#pragma once
// Runs the built host program as a user would and captures what it prints.
#include <string>

struct ProgramRun {
  int exitCode;
  std::string output;  // standard output and standard error, interleaved
};

// args is appended to the program path as it stands (shell words).
ProgramRun RunHostProgram(const std::string& args);
// Only standard output; standard error is discarded.
ProgramRun RunHostProgramStdout(const std::string& args);
