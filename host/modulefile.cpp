/*
 * Checks that a path names a 64-bit ELF shared object for this processor and byte order, and
 * reports the first problem found as the path followed by a reason. It runs stat on the path
 * before opening it, then opens it without blocking and checks the descriptor again. It then reads
 * the ELF header, the program header table and the file range of each loadable segment. Last, it
 * hands the segments to CheckDynamicSection. FileHandle closes the descriptor on every return
 * path.
 */
#include "host/modulefile.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/filerange.h"
#include "host/moduledynamic.h"
#include "host/pathproblem.h"

namespace {
#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "the module check knows no ELF machine for this processor"
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// The header's EI_DATA must match the byte order this code was compiled for, since the checks read
// the file's fields as native integers.
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// Opens without blocking (a named pipe swapped in after the check must not hang the open) and
// closes the descriptor when the check ends, whichever way it ends.
class FileHandle {
 public:
  explicit FileHandle(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string number(UInt64 v) { return std::to_string(v); }
}  // namespace

Bool CheckModuleFile(const std::string& path, std::string* error) {
  // Writes the message only when error is non-null and always returns false, so each check can end
  // with return fail(...).
  auto fail = [&](const std::string& why) {
    if (error) *error = path + " " + why;
    return false;
  };
  // What the path names is known before it is opened: opening a named pipe or a device waits or
  // acts, reading a folder fails late.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail(std::string("is not a regular file (") + NonFileKind(st.st_mode) + ")");
  const FileHandle file(path);
  if (file.fd() < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
  // The check runs again on the open descriptor because the path may have been swapped for
  // something else between stat and open.
  if (::fstat(file.fd(), &st) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail(std::string("is not a regular file (") + NonFileKind(st.st_mode) + ")");
  const UInt64 size = static_cast<UInt64>(st.st_size);

  Elf64_Ehdr header{};
  // The magic is read on its own first, so a 3-byte file is reported as not ELF, while a 10-byte
  // file that starts with the magic is reported as truncated.
  if (size < SELFMAG || !ReadFileAt(file.fd(), header.e_ident, SELFMAG, 0) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return fail("is not a shared object (no ELF header)");
  if (size < sizeof(header)) return fail("is damaged: truncated inside its ELF header (" + number(size) + " bytes)");
  if (!ReadFileAt(file.fd(), &header, sizeof(header), 0)) return fail("cannot be read");
  if (header.e_ident[EI_CLASS] != ELFCLASS64) return fail("is not a 64-bit shared object");
  if (header.e_ident[EI_DATA] != kByteOrder) return fail("is for the other byte order");
  if (header.e_machine != kMachine)
    return fail("is for another processor (ELF machine " + number(header.e_machine) + ")");
  if (header.e_type != ET_DYN) return fail("is not a shared object (ELF type " + number(header.e_type) + ")");
  // The table is read straight into Elf64_Phdr structs, so any other entry size would misread
  // every field.
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Elf64_Phdr))
    return fail("is damaged: its ELF header holds no usable program header table");
  // The product is widened to 64 bits; at most 65535 × 56 bytes, so it cannot overflow.
  const UInt64 tableSize = UInt64{header.e_phnum} * sizeof(Elf64_Phdr);
  if (!RangeInside(header.e_phoff, tableSize, size))
    return fail("is damaged/truncated: its program header table ends past the end of the file (" +
                number(header.e_phoff) + " + " + number(tableSize) + " > " + number(size) + " bytes)");

  std::vector<Elf64_Phdr> segments(header.e_phnum);
  if (!ReadFileAt(file.fd(), segments.data(), tableSize, header.e_phoff)) return fail("cannot be read");
  bool loadable = false;
  for (size_t i = 0; i < segments.size(); ++i) {
    const Elf64_Phdr& s = segments[i];
    if (s.p_type != PT_LOAD) continue;
    loadable = true;
    // Only the file part is bounded here, because memory past p_filesz is zero-filled rather than
    // read from the file.
    if (!RangeInside(s.p_offset, s.p_filesz, size))
      return fail("is damaged/truncated: loadable segment " + number(i) + " ends past the end of the file (" +
                  number(s.p_offset) + " + " + number(s.p_filesz) + " > " + number(size) + " bytes)");
  }
  if (!loadable) return fail("is damaged: it has no loadable segment");
  std::string why;
  // Reasons from CheckDynamicSection begin with "its", so the message reads "path is damaged: its
  // ...".
  if (!CheckDynamicSection(file.fd(), size, segments, &why)) return fail("is damaged: " + why);
  return true;
}

std::string ModuleOpenPath(const std::string& path) {
  // dlopen searches the library path for a name without a slash, so "m.so" becomes "./m.so".
  // "lib/m.so" and "" are returned unchanged.
  return path.find('/') == std::string::npos && !path.empty() ? "./" + path : path;
}
