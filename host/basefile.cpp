/*
 * Wraps POSIX file calls behind a process-wide failure table. Each open, write, close, existence
 * check and folder creation first asks injectedFailure whether a countdown set by FailOn has
 * reached its call, and if so fails without doing its work. The same mutex-guarded table holds the
 * folder GeGetPluginPath answers. BaseFile keeps one descriptor and the last error. WriteBytes
 * wraps its buffer as a single part for WriteParts, which gathers parts into writev requests.
 */
#include "host/basefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

#include "host/memory.h"

namespace {
struct FailureTable {
  std::mutex lock;
  std::array<Int, 5> remaining{};  // 0: off; k: the k-th call from now fails
  Filename pluginPath;
};

FailureTable& failures() {
  static FailureTable t;
  return t;
}

bool injectedFailure(hostfiles::Op op) {
  FailureTable& t = failures();
  std::lock_guard guard(t.lock);
  Int& n = t.remaining[static_cast<size_t>(op)];
  if (n == 0) return false;
  // A countdown is one-shot: FailOn(Write, 3) lets two writes through, fails the third, and leaves
  // the entry at 0.
  return --n == 0;
}
}  // namespace

namespace hostfiles {
void FailOn(Op op, Int n) {
  FailureTable& t = failures();
  std::lock_guard guard(t.lock);
  t.remaining[static_cast<size_t>(op)] = n < 0 ? 0 : n;
}

void ClearFailures() {
  FailureTable& t = failures();
  std::lock_guard guard(t.lock);
  t.remaining.fill(0);
}

void SetPluginPath(const Filename& folder) {
  FailureTable& t = failures();
  std::lock_guard guard(t.lock);
  t.pluginPath = folder;
}
}  // namespace hostfiles

Filename GeGetPluginPath() {
  FailureTable& t = failures();
  std::lock_guard guard(t.lock);
  return t.pluginPath;
}

BaseFile* BaseFile::Alloc() { return HOST_NEW(BaseFile); }

void BaseFile::Free(BaseFile*& f) {
  HostDelete(f);
  f = nullptr;
}

BaseFile::~BaseFile() { Close(); }

Bool BaseFile::Open(const Filename& name, FILEOPEN mode, Int32, Int32) {
  // Closing first releases a descriptor from an earlier Open, so reopening the same BaseFile does
  // not keep two open.
  Close();
  if (injectedFailure(hostfiles::Op::Open) || !name.IsPopulated()) {
    error_ = FILEERRORS::OPEN;
    return false;
  }
  const std::string path = name.GetSystemPath();
  fd_ = mode == FILEOPEN::WRITE ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                                : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  error_ = fd_ >= 0 ? FILEERRORS::NONE : FILEERRORS::OPEN;
  return fd_ >= 0;
}

Bool BaseFile::Close() {
  if (fd_ < 0) return true;
  // The descriptor is closed even when a failure is injected, and forgotten either way, so a
  // failed Close is never retried.
  const bool injected = injectedFailure(hostfiles::Op::Close);
  const bool ok = ::close(fd_) == 0 && !injected;
  fd_ = -1;
  return ok;
}

Bool BaseFile::WriteBytes(const void* data, Int len) {
  if (len < 0 || (len > 0 && !data)) {
    error_ = FILEERRORS::WRITE;
    return false;
  }
  const std::string_view part(static_cast<const char*>(data), static_cast<size_t>(len));
  return WriteParts({&part, 1});
}

Bool BaseFile::WriteParts(std::span<const std::string_view> parts) {
  if (fd_ < 0 || injectedFailure(hostfiles::Op::Write)) {
    error_ = FILEERRORS::WRITE;
    return false;
  }
  constexpr size_t kRequestParts = 16;
  iovec request[kRequestParts];
  size_t next = 0;    // the first part not yet in a request
  size_t offset = 0;  // bytes of parts[next] already written
  while (next < parts.size()) {
    size_t count = 0;
    for (size_t k = next; k < parts.size() && count < kRequestParts; ++k) {
      // Parts already written, and empty ones, add no entry; when none is left, the loop ends at
      // the count check below.
      const size_t skip = k == next ? offset : 0;
      if (parts[k].size() == skip) continue;
      request[count++] = {const_cast<char*>(parts[k].data() + skip), parts[k].size() - skip};
    }
    if (count == 0) break;
    ssize_t n = ::writev(fd_, request, static_cast<int>(count));
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = FILEERRORS::WRITE;
      return false;
    }
    // A short write leaves the rest for the next request.
    auto left = static_cast<size_t>(n);
    // Take parts of 4 and 6 bytes with 7 written. The first part is used up and 3 bytes of the
    // count remain, so next becomes 1 and offset 3, and the next request starts at the second
    // part's fourth byte.
    while (next < parts.size() && left >= parts[next].size() - offset) {
      left -= parts[next].size() - offset;
      offset = 0;
      ++next;
    }
    offset += left;
  }
  return true;
}

Int BaseFile::ReadBytes(void* data, Int len) {
  // A read error answers 0, the same as end of file.
  if (fd_ < 0 || len <= 0 || !data) return 0;
  const ssize_t n = ::read(fd_, data, static_cast<size_t>(len));
  return n < 0 ? 0 : static_cast<Int>(n);
}

Bool GeFExist(const Filename& name, Bool isdir) {
  if (injectedFailure(hostfiles::Op::Exist) || !name.IsPopulated()) return false;
  struct stat st {};
  if (::stat(name.GetSystemPath().c_str(), &st) != 0) return false;
  return isdir ? S_ISDIR(st.st_mode) : true;
}

Bool GeFCreateDir(const Filename& name) {
  if (injectedFailure(hostfiles::Op::CreateDir) || !name.IsPopulated()) return false;
  return ::mkdir(name.GetSystemPath().c_str(), 0755) == 0;
}
