#pragma once
// Loads a module file, runs its entry protocol and unloads it: what the host does at start-up
// and shut-down. The module's folder becomes the plug-in path GeGetPluginPath answers.
#include <string>

#include "host/entry.h"
#include "host/filename.h"
#include "host/types.h"

class HOST_API ModuleLoader {
 public:
  ModuleLoader() = default;
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // Checks the module file (CheckModuleFile: a damaged file is refused before the system loader
  // sees it), opens it (a bare file name from the current folder) and finds module_main; false with
  // a reason.
  Bool Open(const std::string& path, std::string* error);
  // Calls the entry point (0 when not open).
  Int32 Call(Int32 type, void* p1 = nullptr, void* p2 = nullptr, void* p3 = nullptr);
  // The start-up sequence: ENTRY_INIT (table of version HOST_API_VERSION, the module's folder),
  // ENTRY_MESSAGE with ENTRY_INIT_RESOURCES, ENTRY_START, ENTRY_INIT_VERSION. False with a one-line
  // reason naming the call and its answer, and the resource folder or file that failed it when the
  // host knows one.
  Bool Start(std::string* error);
  // ENTRY_END, once per successful Start.
  void End();
  // Unloads the module file.
  void Close();

  Bool IsOpen() const { return handle_ != nullptr; }
  const Filename& GetFolder() const { return folder_; }
  // Address of an exported data symbol, or null.
  void* FindSymbol(const char* name) const;

 private:
  void* handle_ = nullptr;
  ModuleEntry entry_ = nullptr;
  Filename folder_;
  std::string folderText_;  // folder_ as the module's init call is given it
  HostTable table_;
  bool started_ = false;
};
