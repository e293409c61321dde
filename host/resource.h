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
  // Loads the table of the module in folder; false when it is missing, no regular file or malformed
  // (hostresources::LastError says which folder, file or line).
  Bool Init(const Filename& folder);
  // Loads the calling module's table (GeGetPluginPath).
  Bool Init();
  // True when every id from firstId to lastId has a text; else false, and hostresources::LastError
  // names the loaded table as incomplete.
  Bool HoldsStrings(Int32 firstId, Int32 lastId) const;
  void Free();
  Bool IsLoaded() const { return loaded_; }
  // The text of id; empty for an id without text.
  String LoadString(Int32 id) const;

 private:
  std::map<Int32, String> strings_;
  std::string file_;  // the table's path once loaded
  bool loaded_ = false;
};

namespace hostresources {
// Why the last resource item failed to load ("" after a string table loaded): the missing folder
// or file, what stands in its place, the file that cannot be read with the system's reason, the
// malformed line or an incomplete table, or an icon that is no image.
HOST_API std::string LastError();
// Keeps why (a path and what is wrong with it) for LastError.
void NoteFailure(const std::string& why);
}  // namespace hostresources
