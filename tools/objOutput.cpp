#include "objOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "commandErrors.h"
#include "escapedText.h"
#include "hostSession.h"

namespace {
constexpr const char* kPartialSuffix = ".partial";

// How the file is written: straight into its name, or beside it and moved into place when complete.
// Moving a new file into place costs the file system far less than truncating a large old one, and
// a failed write then leaves the earlier file as it was. Only a new name or a plain file of our own
// with no other name is replaced that way; a link, a file with several names, someone else's file
// or a device (/dev/stdout) is written through as before, so that every name sees the new text.
struct OutputPlan {
  bool beside = false;
  bool existed = false;
  mode_t mode = 0;
};

OutputPlan PlanOutput(const std::string& file) {
  OutputPlan plan;
  struct stat st{};
  if (::lstat(file.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid() || ::access(file.c_str(), W_OK) != 0)
      return plan;
    plan.existed = true;
    plan.mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return plan;
  }
  // A folder or link in the partial file's place is not ours to replace.
  const std::string partial = file + kPartialSuffix;
  if (::lstat(partial.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_nlink != 1)) return plan;
  plan.beside = true;
  return plan;
}

// Puts the complete partial file in file's place: an existing file is swapped with it and then
// removed, which the file system does without the flush a rename over an existing file starts.
bool MoveIntoPlace(const std::string& partial, const std::string& file, const OutputPlan& plan) {
  if (plan.existed) {
    ::chmod(partial.c_str(), plan.mode);
    if (::renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
      ::unlink(partial.c_str());
      return true;
    }
  }
  return std::rename(partial.c_str(), file.c_str()) == 0;
}
}  // namespace

bool WriteObjFile(const char* command, const std::vector<WavefrontObjEntry>& entries, const std::string& file) {
  String reason;
  const OutputPlan plan = PlanOutput(file);
  if (!plan.beside) {
    if (WriteWavefrontObj(entries, Filename::FromSystemPath(file), &reason)) return true;
  } else {
    const std::string partial = file + kPartialSuffix;
    if (WriteWavefrontObj(entries, Filename::FromSystemPath(partial), &reason)) {
      errno = 0;
      if (MoveIntoPlace(partial, file, plan)) return true;
      const int error = errno;  // the failed rename's
      reason = String("it could not be put in place of the earlier file" +
                      (error != 0 ? ": " + std::generic_category().message(error) : std::string()));
    }
    // unlink, not remove: only the partial file is ours to delete.
    ::unlink(partial.c_str());
  }
  // The reason may name the file (or its partial file) too: the whole line is escaped.
  CommandFailed(command, EscapedText("cannot write " + file + ": " + reason.Str()), kExitModuleFailed);
  return false;
}
