#pragma once
// A copy of the plug-in folder, so that a test's export writes beside a module of its own.
#include <filesystem>
#include <string>

#include "support/testFolder.h"

class ModuleCopy {
 public:
  explicit ModuleCopy(const char* name) : folder_(name) {
    std::filesystem::copy(QV_PLUGIN_DIR, Folder(), std::filesystem::copy_options::recursive);
  }
  std::string Module() const { return (Folder() / "Quorventa.xdl64").string(); }
  const std::filesystem::path& Folder() const { return folder_.path(); }

 private:
  TestFolder folder_;
};
