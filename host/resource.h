#pragma once
// String resources. A module loads its table from <plug-in folder>/res/strings/strings.str:
// UTF-8, one entry per line, <id> "<text>" ('#' starts a comment line; \" and \\ escape).
#include <map>
#include <string>

#include "host/filename.h"
#include "host/hoststring.h"
#include "host/types.h"

class HOST_API GeResource {
 public:
  // Loads the table of the module in folder; false when it is missing or malformed
  // (hostresources::LastError says which folder, file or line).
  Bool Init(const Filename& folder);
  // Loads the calling module's table (GeGetPluginPath).
  Bool Init();
  void Free();
  Bool IsLoaded() const { return loaded_; }
  // The text of id; empty for an id without text.
  String LoadString(Int32 id) const;

 private:
  std::map<Int32, String> strings_;
  bool loaded_ = false;
};

namespace hostresources {
// Why the last GeResource::Init failed ("" after a success): the missing folder or file, the file
// that cannot be read with the system's reason, or the malformed line.
HOST_API std::string LastError();
}  // namespace hostresources
