#pragma once
// Runs the built host program as a user would and captures what it prints.
#include <string>

struct ProgramRun {
  int exitCode;
  std::string output;  // standard output and standard error, interleaved
};

// Runs a whole shell command line; output is what it prints on standard output.
ProgramRun RunShellCommand(const std::string& command);
// args is appended to the program path as it stands (shell words).
ProgramRun RunHostProgram(const std::string& args);
// Only standard output; standard error is discarded.
ProgramRun RunHostProgramStdout(const std::string& args);

// A run that was asked to write a Wavefront OBJ file, and the file's text ("" when none was written).
struct ObjProgramRun {
  ProgramRun run;
  std::string obj;
};
// Runs args with "--obj FILE" appended, FILE in a fresh folder of the running test's own.
ObjProgramRun RunHostProgramWritingObj(const std::string& args);

// True when part stands anywhere in text (e.g. a message in a program's output).
bool Contains(const std::string& text, const std::string& part);
