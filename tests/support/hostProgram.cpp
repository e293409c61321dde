/*
 * Runs shell commands through a pipe, collecting what they print on standard output, and builds
 * the host program's command lines on top of that; the OBJ variant reads the written file back
 * before its folder goes away.
 */
#include "support/hostProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "support/fileText.h"
#include "support/testFolder.h"

ProgramRun RunShellCommand(const std::string& command) {
  ProgramRun r{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) r.output.append(buffer, n);
  const int status = ::pclose(pipe);
  // A command ended by a signal reports -1, as does one whose pipe could not be opened.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

ProgramRun RunHostProgram(const std::string& args) {
  return RunShellCommand(std::string(QV_HOST_PROGRAM) + " " + args + " 2>&1");
}

ProgramRun RunHostProgramStdout(const std::string& args) {
  return RunShellCommand(std::string(QV_HOST_PROGRAM) + " " + args + " 2>/dev/null");
}

ObjProgramRun RunHostProgramWritingObj(const std::string& args) {
  const TestFolder folder("obj");
  const std::filesystem::path file = folder.path() / "out.obj";
  // RunHostProgram merges standard error into the output with 2>&1; the folder is removed when
  // this function returns, so the file must be read here.
  ObjProgramRun r{RunHostProgram(args + " --obj " + file.string()), ""};
  r.obj = ReadFileText(file);
  return r;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
