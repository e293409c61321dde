#pragma once
// One run of the host program: the module loaded and started, shut down at the end.
#include <string>

#include "host/loader.h"

// Exit codes of the host program.
constexpr int kExitOk = 0;
constexpr int kExitModuleFailed = 1;
constexpr int kExitUsage = 2;

// The module file next to this program's build: plugin/Quorventa/Quorventa.xdl64 in the folder that
// holds the program's bin folder.
std::string DefaultModulePath();

class HostSession {
 public:
  // Loads and starts the module; false with a one-line reason.
  bool Start(const std::string& modulePath, std::string* error);
  ModuleLoader& Loader() { return loader_; }

 private:
  ModuleLoader loader_;
};
