#pragma once
// Files and folders. Each operation can be made to fail on demand (hostfiles::FailOn), so that the
// callers' failure paths can be tested.
#include <span>
#include <string_view>

#include "host/filename.h"
#include "host/types.h"

enum class FILEOPEN { READ, WRITE };
enum class FILEERRORS { NONE, OPEN, WRITE, READ, MEMORY };

class HOST_API BaseFile {
 public:
  static BaseFile* Alloc();
  // Closes the file (if open) and frees it; sets the pointer to null.
  static void Free(BaseFile*& f);

  // WRITE replaces an existing file: it is truncated, never left with stale bytes beyond the end.
  // The type and creator codes tag the file on systems that keep them; files here carry none.
  Bool Open(const Filename& name, FILEOPEN mode = FILEOPEN::READ, Int32 type = 0, Int32 creator = 0);
  Bool Close();
  Bool WriteBytes(const void* data, Int len);
  // Writes the parts one after the other, in one request where the system takes them all: fewer,
  // larger writes let the file system keep the file in larger pages. Fails as WriteBytes does.
  Bool WriteParts(std::span<const std::string_view> parts);
  // Reads up to len bytes; answers the count read.
  Int ReadBytes(void* data, Int len);
  Bool IsOpen() const { return fd_ >= 0; }
  FILEERRORS GetError() const { return error_; }

  BaseFile() = default;
  ~BaseFile();
  BaseFile(const BaseFile&) = delete;
  BaseFile& operator=(const BaseFile&) = delete;

 private:
  int fd_ = -1;
  FILEERRORS error_ = FILEERRORS::NONE;
};

// True when the name exists (as a folder when isdir).
HOST_API Bool GeFExist(const Filename& name, Bool isdir = false);
// Creates one folder; true when it exists afterwards as a new folder.
HOST_API Bool GeFCreateDir(const Filename& name);
// The calling module's folder, as the host passed it at start-up.
HOST_API Filename GeGetPluginPath();

namespace hostfiles {
enum class Op { Open, Write, Close, Exist, CreateDir };
// Makes the n-th call of op from now fail (1 = the next); 0 switches it off.
HOST_API void FailOn(Op op, Int n);
HOST_API void ClearFailures();
// The folder GeGetPluginPath answers (set by the loader when it starts a module).
HOST_API void SetPluginPath(const Filename& folder);
}  // namespace hostfiles
