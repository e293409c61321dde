// The module file check that runs before the system loader: damaged copies of the real module are
// refused with a reason instead of faulting inside the system loader.
#include "host/modulefile.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "host/host.h"
#include "host/loader.h"
#include "support/fileText.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
std::string realModule() { return ReadFileText(QV_MODULE_PATH); }

Elf64_Ehdr headerOf(const std::string& bytes) {
  Elf64_Ehdr h{};
  std::memcpy(&h, bytes.data(), sizeof(h));
  return h;
}

// The program header of segment i, read from and written back into the file's bytes.
Elf64_Phdr segmentOf(const std::string& bytes, size_t i) {
  Elf64_Phdr p{};
  std::memcpy(&p, bytes.data() + headerOf(bytes).e_phoff + i * sizeof(Elf64_Phdr), sizeof(p));
  return p;
}
void putSegment(std::string& bytes, size_t i, const Elf64_Phdr& p) {
  std::memcpy(bytes.data() + headerOf(bytes).e_phoff + i * sizeof(Elf64_Phdr), &p, sizeof(p));
}

// Index of the loadable segment whose file range ends last.
size_t lastLoadable(const std::string& bytes) {
  size_t best = 0;
  UInt64 end = 0;
  for (size_t i = 0; i < headerOf(bytes).e_phnum; ++i) {
    const Elf64_Phdr p = segmentOf(bytes, i);
    if (p.p_type == PT_LOAD && p.p_offset + p.p_filesz > end) {
      end = p.p_offset + p.p_filesz;
      best = i;
    }
  }
  return best;
}

template <typename Field>
void putAt(std::string& bytes, size_t offset, Field v) {
  std::memcpy(bytes.data() + offset, &v, sizeof(v));
}
}  // namespace

TEST(ModuleFile, DamagedCopiesAreRefusedWithTheReason) {
  // The checks of the ELF header's fields come before the program headers are read: a copy of the
  // first 4096 bytes shows each of them without writing the whole module.
  const std::string module = realModule();
  ASSERT_GT(module.size(), 8192u);
  const Elf64_Phdr last = segmentOf(module, lastLoadable(module));
  const size_t lastEnd = last.p_offset + last.p_filesz;
  ASSERT_LE(lastEnd, module.size());

  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* reason;  // "" for a file that passes
  } cases[] = {
      {"the module as built", [](const std::string& b) { return b; }, ""},
      {"empty", [](const std::string&) { return std::string(); }, "no ELF header"},
      {"text", [](const std::string&) { return std::string("not a module at all\n"); }, "no ELF header"},
      {"cut inside the magic", [](const std::string& b) { return b.substr(0, 3); }, "no ELF header"},
      {"cut inside the ELF header", [](const std::string& b) { return b.substr(0, 40); },
       "truncated inside its ELF header"},
      {"cut after the ELF header", [](const std::string& b) { return b.substr(0, sizeof(Elf64_Ehdr)); },
       "program header table ends past the end"},
      {"cut at 4096 bytes", [](const std::string& b) { return b.substr(0, 4096); }, "loadable segment"},
      {"cut at half", [](const std::string& b) { return b.substr(0, b.size() / 2); }, "loadable segment"},
      {"cut one byte into the last segment's end", [&](const std::string& b) { return b.substr(0, lastEnd - 1); },
       "loadable segment"},
      {"32-bit class",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         b[EI_CLASS] = ELFCLASS32;
         return b;
       },
       "not a 64-bit shared object"},
      {"other byte order",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         b[EI_DATA] = ELFDATA2MSB;
         return b;
       },
       "other byte order"},
      {"other processor",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         putAt<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_machine), EM_RISCV);
         return b;
       },
       "another processor"},
      {"a program, not a shared object",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         putAt<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC);
         return b;
       },
       "not a shared object (ELF type 2)"},
      {"program header table past the end",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         putAt<Elf64_Off>(b, offsetof(Elf64_Ehdr, e_phoff), b.size() - 8);
         return b;
       },
       "program header table ends past the end"},
      {"a segment past the end",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr p = segmentOf(b, lastLoadable(b));
         p.p_filesz += b.size();
         putSegment(b, lastLoadable(b), p);
         return b;
       },
       "loadable segment"},
      {"a segment whose end wraps around",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr p = segmentOf(b, lastLoadable(b));
         p.p_filesz = ~UInt64{0} - p.p_offset + 2;
         putSegment(b, lastLoadable(b), p);
         return b;
       },
       "loadable segment"},
  };
  const TestFolder folder("modulefile");
  for (const Case& c : cases) {
    const fs::path file = folder.path() / "Quorventa.xdl64";
    WriteFileText(file, c.damage(module));
    std::string error;
    const bool ok = CheckModuleFile(file.string(), &error);
    if (!*c.reason) {
      EXPECT_TRUE(ok) << c.name << ": " << error;
      continue;
    }
    EXPECT_FALSE(ok) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.rfind(file.string(), 0), 0u) << c.name << ": the reason starts with the file: " << error;
  }
}

TEST(ModuleFile, MissingFilesAndFoldersAreRefused) {
  const TestFolder folder("modulefile");
  std::string error;
  EXPECT_FALSE(CheckModuleFile((folder.path() / "none.xdl64").string(), &error));
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
  EXPECT_FALSE(CheckModuleFile(folder.path().string(), &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// The loader runs the check itself: a truncated module fails to open (no bus error) and says why.
TEST(ModuleFile, LoaderRefusesATruncatedModule) {
  const TestFolder folder("modulefile");
  const fs::path file = folder.path() / "t.xdl64";
  WriteFileText(file, realModule().substr(0, 4096));
  ModuleLoader loader;
  std::string error;
  EXPECT_FALSE(loader.Open(file.string(), &error));
  EXPECT_FALSE(loader.IsOpen());
  EXPECT_NE(error.find("damaged/truncated"), std::string::npos) << error;
}

TEST(ModuleFile, BareNamesMeanTheCurrentFolder) {
  struct Case {
    const char* path;
    const char* opened;
  } cases[] = {
      {"Quorventa.xdl64", "./Quorventa.xdl64"},
      {"./Quorventa.xdl64", "./Quorventa.xdl64"},
      {"plugin/Quorventa.xdl64", "plugin/Quorventa.xdl64"},
      {"/opt/q/Quorventa.xdl64", "/opt/q/Quorventa.xdl64"},
  };
  for (const Case& c : cases) EXPECT_EQ(ModuleOpenPath(c.path), c.opened) << c.path;
}
