// The module file check that runs before the system loader: damaged copies of the real module are
// refused with a reason instead of faulting inside the system loader.
#include "host/modulefile.h"

#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "host/host.h"
#include "host/loader.h"
#include "support/fileText.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
// Reads the built module's whole file into a string. Each case below damages its own copy of these
// bytes, so the shared original stays as read.
std::string realModule() { return ReadFileText(QV_MODULE_PATH); }

// The header is copied out with memcpy rather than read through a cast pointer, so the string's
// bytes need no particular alignment. The bytes must hold at least a full Elf64_Ehdr.
Elf64_Ehdr headerOf(const std::string& bytes) {
  Elf64_Ehdr h{};
  std::memcpy(&h, bytes.data(), sizeof(h));
  return h;
}

// The program header of segment i, read from and written back into the file's bytes.
Elf64_Phdr segmentOf(const std::string& bytes, size_t i) {
  Elf64_Phdr p{};
  // The i-th program header lies e_phoff bytes into the file plus i whole 56-byte entries. For
  // example, entry 2 starts at e_phoff + 112.
  std::memcpy(&p, bytes.data() + headerOf(bytes).e_phoff + i * sizeof(Elf64_Phdr), sizeof(p));
  return p;
}
void putSegment(std::string& bytes, size_t i, const Elf64_Phdr& p) {
  // Writes to the same place segmentOf reads from. A segment is changed by reading it, editing the
  // copy and putting it back.
  std::memcpy(bytes.data() + headerOf(bytes).e_phoff + i * sizeof(Elf64_Phdr), &p, sizeof(p));
}

// Index of the loadable segment whose file range ends last.
size_t lastLoadable(const std::string& bytes) {
  // The comparison below is strict, so of two segments ending at the same offset the earlier index
  // is kept. With no loadable segment at all, index 0 is returned.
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
  // The template argument sets how many bytes are written, so callers name it explicitly. For
  // example, putAt<Elf64_Half> writes two bytes, which matches a 16-bit header field.
  std::memcpy(bytes.data() + offset, &v, sizeof(v));
}

// The dynamic segment's index and its entries, read from and written back into the file's bytes.
size_t dynamicIndex(const std::string& bytes) {
  // Returns the first PT_DYNAMIC segment. When there is none, the failure is recorded and index 0
  // is returned, so the test goes on and reports its later mismatches too.
  for (size_t i = 0; i < headerOf(bytes).e_phnum; ++i)
    if (segmentOf(bytes, i).p_type == PT_DYNAMIC) return i;
  ADD_FAILURE() << "the module has no dynamic segment";
  return 0;
}
size_t entryCount(const std::string& bytes) {
  // Rounds down to whole 16-byte entries, so a 0x1f0-byte segment gives 31. The count covers every
  // slot in the segment, including the end entry and any slots after it.
  return segmentOf(bytes, dynamicIndex(bytes)).p_filesz / sizeof(Elf64_Dyn);
}
size_t entryOffset(const std::string& bytes, size_t i) {
  // Entries are located by the segment's file offset, not its loaded address, because the bytes
  // here are the file as stored.
  return segmentOf(bytes, dynamicIndex(bytes)).p_offset + i * sizeof(Elf64_Dyn);
}
Elf64_Dyn entryAt(const std::string& bytes, size_t i) {
  Elf64_Dyn e{};
  std::memcpy(&e, bytes.data() + entryOffset(bytes, i), sizeof(e));
  return e;
}
// Index of the first entry with tag.
size_t entryWith(const std::string& bytes, Elf64_Sxword tag) {
  // The search can run past the first DT_NULL, since entryCount counts every slot the segment
  // holds.
  for (size_t i = 0; i < entryCount(bytes); ++i)
    if (entryAt(bytes, i).d_tag == tag) return i;
  // A missing tag records a failure and falls back to entry 0. The case then damages the wrong
  // entry, and its reason check fails as well.
  ADD_FAILURE() << "the module has no dynamic entry " << tag;
  return 0;
}

// Copies of the module with one dynamic entry changed: its value, its value moved by delta, or its
// tag (a tag the loader does not know drops the entry).
std::string withValue(const std::string& m, Elf64_Sxword tag, UInt64 value) {
  std::string b = m;
  const size_t i = entryWith(b, tag);
  Elf64_Dyn e = entryAt(b, i);
  // d_val and d_ptr share the union's storage, so this one write also serves address tags such as
  // DT_STRTAB and DT_RELA.
  e.d_un.d_val = value;
  putAt(b, entryOffset(b, i), e);
  return b;
}
std::string movedBy(const std::string& m, Elf64_Sxword tag, UInt64 delta) {
  // The addition is unsigned and wraps. A delta of ~0 therefore takes one away, which is how "one
  // byte short" makes DT_STRSZ one smaller.
  return withValue(m, tag, entryAt(m, entryWith(m, tag)).d_un.d_val + delta);
}
std::string retagged(const std::string& m, Elf64_Sxword tag, Elf64_Sxword newTag) {
  std::string b = m;
  const size_t i = entryWith(b, tag);
  Elf64_Dyn e = entryAt(b, i);
  // Only the tag changes and the value stays. DT_RELA retagged as DT_REL, for example, still holds
  // the same address.
  e.d_tag = newTag;
  putAt(b, entryOffset(b, i), e);
  return b;
}
// The file offset of a loaded address (inside some loadable segment's file part).
size_t fileOffsetOf(const std::string& bytes, UInt64 address) {
  for (size_t i = 0; i < headerOf(bytes).e_phnum; ++i) {
    const Elf64_Phdr p = segmentOf(bytes, i);
    // The subtraction follows the >= test, so it cannot wrap. Only the file part (p_filesz)
    // counts, not memory past it. Example: p_vaddr 0x1000 and p_offset 0x800 map address 0x1234 to
    // file offset 0xa34.
    if (p.p_type == PT_LOAD && address >= p.p_vaddr && address - p.p_vaddr < p.p_filesz)
      return p.p_offset + (address - p.p_vaddr);
  }
  ADD_FAILURE() << "no segment maps " << address;
  return 0;
}

// A copy with a Field at index within the table that the dynamic entry tag points at set to value.
template <typename Field>
std::string withTableField(const std::string& m, Elf64_Sxword tag, size_t byteIndex, Field value) {
  std::string b = m;
  // The entry's value is an address, so it is first turned into a file offset and then byteIndex
  // is added. With DT_RELA and offsetof(Elf64_Rela, r_info), which is 8, this hits the first
  // relocation's info word.
  putAt(b, fileOffsetOf(b, entryAt(b, entryWith(b, tag)).d_un.d_val) + byteIndex, value);
  return b;
}

// The word at byteIndex in the table the dynamic entry tag points at.
Elf64_Word wordAt(const std::string& m, Elf64_Sxword tag, size_t byteIndex) {
  Elf64_Word w = 0;
  // Reads through the same address-to-offset path as withTableField, so a read and a later write
  // of the same byteIndex touch the same four bytes.
  std::memcpy(&w, m.data() + fileOffsetOf(m, entryAt(m, entryWith(m, tag)).d_un.d_val) + byteIndex, sizeof(w));
  return w;
}

// Used by retagged to keep an entry's bytes in place while its original tag no longer appears. The
// section keeps its size and layout.
constexpr Elf64_Sxword kUnknownTag = 0x7ffffff0;
// The expected reasons below quote this value as "0x7fff0000", so changing it means changing those
// strings too.
constexpr UInt64 kFarAway = 0x7fff0000;  // past every segment of the module

// The dynamic section's bytes, all replaced by fill(i), at the same place and size.
std::string overwritten(const std::string& m, const std::function<char(size_t)>& fill) {
  std::string b = m;
  const Elf64_Phdr d = segmentOf(b, dynamicIndex(b));
  // fill receives the index within the dynamic section, not within the file. So fill(i) = m[i]
  // writes the file's own first bytes over the section.
  for (size_t i = 0; i < d.p_filesz; ++i) b[d.p_offset + i] = fill(i);
  return b;
}
}  // namespace

TEST(ModuleFile, DamagedCopiesAreRefusedWithTheReason) {
  // The checks of the ELF header's fields come before the program headers are read: a copy of the
  // first 4096 bytes shows each of them without writing the whole module.
  const std::string module = realModule();
  // With more than 8192 bytes, both the 4096-byte cut and the half cut end inside the file. The
  // header-only cases can also take a full 4096 bytes.
  ASSERT_GT(module.size(), 8192u);
  const Elf64_Phdr last = segmentOf(module, lastLoadable(module));
  // lastEnd is the first offset past every byte that a loadable segment takes from the file.
  const size_t lastEnd = last.p_offset + last.p_filesz;
  // Ensures a cut at lastEnd - 1 removes exactly one byte that a segment still needs.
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
         // Only the class byte changes. The rest keeps the 64-bit layout, so just the class check
         // can refuse it.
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
         // offsetof places the two-byte write on e_machine and leaves the rest of the header as
         // built.
         putAt<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_machine), EM_RISCV);
         return b;
       },
       "another processor"},
      {"a program, not a shared object",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         // ET_EXEC is 2, which is why the expected reason reads "ELF type 2".
         putAt<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_type), ET_EXEC);
         return b;
       },
       "not a shared object (ELF type 2)"},
      {"program header table past the end",
       [](const std::string& m) {
         std::string b = m.substr(0, 4096);
         // The table now starts at 4088, 8 bytes before the end of the 4096-byte copy. Since one
         // program header alone is 56 bytes, the table cannot fit.
         putAt<Elf64_Off>(b, offsetof(Elf64_Ehdr, e_phoff), b.size() - 8);
         return b;
       },
       "program header table ends past the end"},
      {"a segment past the end",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr p = segmentOf(b, lastLoadable(b));
         // Adding the whole file size makes the segment's end lie past the end of the file,
         // whatever its offset.
         p.p_filesz += b.size();
         // lastLoadable runs again on the unchanged bytes, since the write happens after the
         // arguments are evaluated. It therefore names the same segment that was read.
         putSegment(b, lastLoadable(b), p);
         return b;
       },
       "loadable segment"},
      {"a segment whose end wraps around",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr p = segmentOf(b, lastLoadable(b));
         // off + (2^64 - 1 - off + 2) wraps to 1. A check that only adds offset and size would see
         // an end at byte 1, inside the file, so the check must catch the wrap itself.
         p.p_filesz = ~UInt64{0} - p.p_offset + 2;
         putSegment(b, lastLoadable(b), p);
         return b;
       },
       "loadable segment"},
  };
  const TestFolder folder("modulefile");
  for (const Case& c : cases) {
    // Every case writes over the same file name, which stands in place of the real module's name.
    const fs::path file = folder.path() / "Quorventa.xdl64";
    WriteFileText(file, c.damage(module));
    std::string error;
    const bool ok = CheckModuleFile(file.string(), &error);
    if (!*c.reason) {
      // The error is printed for the passing file, so an unexpected refusal shows its reason.
      EXPECT_TRUE(ok) << c.name << ": " << error;
      continue;
    }
    EXPECT_FALSE(ok) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // rfind with position 0 only matches at the start, so this requires the reason to begin with
    // the file's path.
    EXPECT_EQ(error.rfind(file.string(), 0), 0u) << c.name << ": the reason starts with the file: " << error;
  }
}

TEST(ModuleFile, MissingFilesAndFoldersAreRefused) {
  const TestFolder folder("modulefile");
  std::string error;
  // Nothing is ever written under this name, so the check must refuse a path that does not exist.
  EXPECT_FALSE(CheckModuleFile((folder.path() / "none.xdl64").string(), &error));
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
  // The folder exists, so this refusal is about what the path names, not about whether it is
  // there.
  EXPECT_FALSE(CheckModuleFile(folder.path().string(), &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

// The loader runs the check itself: a truncated module fails to open (no bus error) and says why.
TEST(ModuleFile, LoaderRefusesATruncatedModule) {
  const TestFolder folder("modulefile");
  const fs::path file = folder.path() / "t.xdl64";
  // Keeps a whole ELF header but cuts the loadable segments short. Loading such a file unchecked
  // is what the existing comment says would fault.
  WriteFileText(file, realModule().substr(0, 4096));
  ModuleLoader loader;
  std::string error;
  EXPECT_FALSE(loader.Open(file.string(), &error));
  // A refused Open must also leave the loader closed, not half open.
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
  // A name without a slash gets "./" in front of it, and any path with a slash is passed on as
  // given. dlopen searches its library paths for a name without a slash, and the prefix keeps it
  // to the current folder.
  for (const Case& c : cases) EXPECT_EQ(ModuleOpenPath(c.path), c.opened) << c.path;
}

// The system loader follows the dynamic section's entries without checking them: a section
// overwritten in place, or an entry that points outside the image or misstates a size the loader
// relies on, would make it fault inside dlopen. The check refuses each with the entry it found wrong.
TEST(ModuleFile, DamagedDynamicSectionsAreRefusedWithTheReason) {
  const std::string module = realModule();
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* reason;
  } cases[] = {
      {"overwritten with zeros", [](const std::string& m) { return overwritten(m, [](size_t) { return '\0'; }); },
       "its dynamic section names no string table (DT_STRTAB)"},
      {"overwritten with scrambled bytes",
       [](const std::string& m) {
         // The bytes follow only from the index, so every run writes the same damage and gets the
         // same reason.
         return overwritten(m, [](size_t i) { return static_cast<char>((i * 2654435761u) >> 13); });
       },
       "its dynamic section has no end entry (DT_NULL) inside its segment"},
      {"overwritten with the bytes of the file's start",
       [](const std::string& m) { return overwritten(m, [&m](size_t i) { return m[i]; }); }, "is damaged: its "},
      {"every end entry renamed",
       [](const std::string& m) {
         std::string b = m;
         // Every DT_NULL is renamed, not just the first. The segment may hold several, and any one
         // left would still end the section.
         for (size_t i = 0; i < entryCount(b); ++i)
           if (entryAt(b, i).d_tag == DT_NULL) putAt(b, entryOffset(b, i), Elf64_Dyn{kUnknownTag, {0}});
         return b;
       },
       "has no end entry (DT_NULL)"},
      {"dynamic segment past the end of the file",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr d = segmentOf(b, dynamicIndex(b));
         // The section now starts at the file's end, so any nonzero size makes it end past the
         // end.
         d.p_offset = b.size();
         putSegment(b, dynamicIndex(b), d);
         return b;
       },
       "ends past the end of the file"},
      {"dynamic segment at an address no loadable segment maps",
       [](const std::string& m) {
         std::string b = m;
         Elf64_Phdr d = segmentOf(b, dynamicIndex(b));
         // Moves only the address. The section's file bytes stay where they are, so only the
         // address-to-segment test can refuse it.
         d.p_vaddr = kFarAway;
         putSegment(b, dynamicIndex(b), d);
         return b;
       },
       "lies in no loadable segment"},
      {"string table far away", [](const std::string& m) { return withValue(m, DT_STRTAB, kFarAway); },
       "its string table (DT_STRTAB at 0x7fff0000"},
      {"string table longer than the image", [](const std::string& m) { return movedBy(m, DT_STRSZ, 1u << 30); },
       "bytes) lies outside the loaded segments"},
      {"string table one byte short", [](const std::string& m) { return movedBy(m, DT_STRSZ, ~UInt64{0}); },
       "does not end with a zero byte"},
      {"symbol table far away", [](const std::string& m) { return withValue(m, DT_SYMTAB, kFarAway); },
       "its symbol table (DT_SYMTAB at 0x7fff0000"},
      {"symbol table named no more", [](const std::string& m) { return retagged(m, DT_SYMTAB, kUnknownTag); },
       "names no symbol table (DT_SYMTAB)"},
      {"hash table far away", [](const std::string& m) { return withValue(m, DT_GNU_HASH, kFarAway); },
       "its hash table (DT_GNU_HASH at 0x7fff0000"},
      {"hash table at the ELF header", [](const std::string& m) { return withValue(m, DT_GNU_HASH, 0); },
       "and 0 filter words"},
      {"old-style hash table far away",
       [](const std::string& m) { return withValue(retagged(m, DT_GNU_HASH, DT_HASH), DT_HASH, kFarAway); },
       "its hash table (DT_HASH at 0x7fff0000"},
      {"relocations far away", [](const std::string& m) { return withValue(m, DT_RELA, kFarAway); },
       "its relocations (DT_RELA at 0x7fff0000"},
      {"relocations longer than the image", [](const std::string& m) { return movedBy(m, DT_RELASZ, 1u << 30); },
       "its relocations (DT_RELA at"},
      {"relocations read from 8 bytes on", [](const std::string& m) { return movedBy(m, DT_RELA, 8); },
       "a kind this machine does not apply"},
      {"more relative relocations counted than there are",
       [](const std::string& m) { return movedBy(m, DT_RELACOUNT, 1); }, "where DT_RELACOUNT wants a relative one"},
      {"relative count past the relocations", [](const std::string& m) { return withValue(m, DT_RELACOUNT, 1u << 20); },
       "its dynamic entry DT_RELACOUNT counts 1048576 relative relocations of"},
      {"relocations without their entry size",
       [](const std::string& m) { return retagged(m, DT_RELAENT, kUnknownTag); },
       "lacks DT_RELAENT for its relocations (DT_RELA)"},
      {"relocations of the other form far away",
       [](const std::string& m) {
         // The three retags turn the Rela entries into the Rel set. DT_RELENT is then set to 16,
         // the size of Elf64_Rel, so the entry size passes and only the far address is wrong.
         std::string b = retagged(retagged(retagged(m, DT_RELA, DT_REL), DT_RELASZ, DT_RELSZ), DT_RELAENT, DT_RELENT);
         return withValue(withValue(b, DT_RELENT, sizeof(Elf64_Rel)), DT_REL, kFarAway);
       },
       "its relocations (DT_REL at 0x7fff0000"},
      {"call relocations far away", [](const std::string& m) { return withValue(m, DT_JMPREL, kFarAway); },
       "its call relocations (DT_JMPREL at 0x7fff0000"},
      {"call relocations without their size",
       [](const std::string& m) { return retagged(m, DT_PLTRELSZ, kUnknownTag); },
       "gives no size (DT_PLTRELSZ) for its call relocations (DT_JMPREL)"},
      {"call relocations of the other form", [](const std::string& m) { return withValue(m, DT_PLTREL, DT_REL); },
       "DT_PLTREL holds 17, not this machine's 7"},
      {"symbol size of another machine",
       [](const std::string& m) { return withValue(m, DT_SYMENT, sizeof(Elf64_Sym) - 8); },
       "DT_SYMENT holds 16, not this machine's 24"},
      {"initialiser at the ELF header", [](const std::string& m) { return withValue(m, DT_INIT, 0); },
       "its initialiser (DT_INIT at 0x0, 1 bytes) lies outside the executable segments"},
      {"initialiser list far away", [](const std::string& m) { return withValue(m, DT_INIT_ARRAY, kFarAway); },
       "its initialiser list (DT_INIT_ARRAY at 0x7fff0000"},
      {"initialiser list without its size",
       [](const std::string& m) { return retagged(m, DT_INIT_ARRAYSZ, kUnknownTag); },
       "gives no size (DT_INIT_ARRAYSZ) for its initialiser list"},
      {"needed library named past the string table",
       [](const std::string& m) { return withValue(m, DT_NEEDED, 1u << 30); },
       "its dynamic entry DT_NEEDED names offset 1073741824, past its string table"},
      {"a relocation naming a symbol past the table",
       [](const std::string& m) {
         // Writes symbol index 1048576 with type 0 into the first relocation's info word.
         return withTableField<Elf64_Xword>(m, DT_RELA, offsetof(Elf64_Rela, r_info), ELF64_R_INFO(1u << 20, 0));
       },
       "one that names symbol 1048576 of a table of"},
      {"a call relocation naming a symbol past the table",
       [](const std::string& m) {
         return withTableField<Elf64_Xword>(m, DT_JMPREL, offsetof(Elf64_Rela, r_info), ELF64_R_INFO(1u << 20, 0));
       },
       "its call relocations (DT_JMPREL at"},
      {"a symbol named past the string table",
       [](const std::string& m) {
         // Symbol 1 starts one 24-byte entry in. Its st_name field is set to offset 1073741824.
         return withTableField<Elf64_Word>(m, DT_SYMTAB, sizeof(Elf64_Sym) + offsetof(Elf64_Sym, st_name), 1u << 30);
       },
       "its symbol 1 is named at offset 1073741824, past its string table's"},
      {"a hash bucket below the first hashed symbol",
       [](const std::string& m) {
         // The first bucket follows the head's four words and the filter's words.
         const size_t filterWords = wordAt(m, DT_GNU_HASH, 2 * sizeof(Elf64_Word));
         // In the GNU hash head, the third word counts the filter's 8-byte words, and the buckets
         // follow the four head words. With 2 filter words, the first bucket is at 16 + 16 = 32.
         // Setting it to 1 points it below the table's first hashed symbol.
         return withTableField<Elf64_Word>(m, DT_GNU_HASH, 4 * sizeof(Elf64_Word) + filterWords * sizeof(Elf64_Addr), 1);
       },
       "has a bucket at symbol 1, below its first hashed symbol"},
      {"needed versions without their count",
       [](const std::string& m) { return retagged(m, DT_VERNEEDNUM, kUnknownTag); },
       "lacks DT_VERNEEDNUM for its needed versions (DT_VERNEED)"},
  };
  const TestFolder folder("modulefile");
  const fs::path file = folder.path() / "Quorventa.xdl64";
  // The whole module is written once. Each case then changes only the blocks its damage touches.
  WriteFileText(file, module);
  for (const Case& c : cases) {
    // Only the damaged bytes are written into the copy, and written back afterwards.
    const std::string damaged = c.damage(module);
    // The block scan compares the two strings at the same offsets, so every damage must keep the
    // file's size.
    ASSERT_EQ(damaged.size(), module.size()) << c.name;
    constexpr size_t kBlock = 4096;
    size_t first = 0, end = module.size();
    while (first + kBlock <= end && std::memcmp(&damaged[first], &module[first], kBlock) == 0) first += kBlock;
    while (end >= first + kBlock && std::memcmp(&damaged[end - kBlock], &module[end - kBlock], kBlock) == 0)
      end -= kBlock;
    // Both the damage and the restore write the same range, so restoring puts back exactly the
    // bytes that were changed.
    const auto patch = [&](const std::string& bytes) {
      const int fd = ::open(file.c_str(), O_WRONLY);
      // In gtest an ASSERT inside this lambda returns only from the lambda. The case then goes on
      // and its checks fail.
      ASSERT_GE(fd, 0);
      EXPECT_EQ(::pwrite(fd, bytes.data() + first, end - first, static_cast<off_t>(first)),
                static_cast<ssize_t>(end - first));
      ::close(fd);
    };
    patch(damaged);
    std::string error;
    EXPECT_FALSE(CheckModuleFile(file.string(), &error)) << c.name;
    EXPECT_NE(error.find(file.string() + " is damaged: "), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // Restored before the next case, so each case damages a whole module rather than the one
    // before it.
    patch(module);
  }
  std::string error;
  // A final pass shows the patching left the file as it was built.
  EXPECT_TRUE(CheckModuleFile(file.string(), &error)) << "the copy is whole again: " << error;
}

// What a path names is known before it is opened: a named pipe would make the open wait for a
// writer for ever, a device could act. Each is refused at once, a link to one as well.
TEST(ModuleFile, OnlyRegularFilesAreOpened) {
  const TestFolder folder("modulefile");
  const fs::path pipe = folder.path() / "pipe.xdl64";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The expected reason for the link names the pipe's kind, so the check must look at what the
  // link leads to.
  fs::create_symlink(pipe, folder.path() / "link.xdl64");
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {folder.path(), "is not a regular file (a folder)"},
      {pipe, "is not a regular file (a named pipe)"},
      {folder.path() / "link.xdl64", "is not a regular file (a named pipe)"},
      {"/dev/null", "is not a regular file (a device)"},
  };
  for (const Case& c : cases) {
    // The check runs on its own thread, so an open that waits on the pipe cannot stop the test
    // from timing out.
    auto check = std::async(std::launch::async, [&c] {
      std::string error;
      return std::make_pair(CheckModuleFile(c.path.string(), &error), error);
    });
    if (check.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // Give the waiting open its writer, so that the test ends and says what hung.
      const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      // Waits for the released check to finish before the writer is closed and the next case runs.
      check.wait();
      if (writer >= 0) ::close(writer);
      ADD_FAILURE() << c.path << ": the check waited instead of refusing";
      continue;
    }
    const auto [ok, error] = check.get();
    EXPECT_FALSE(ok) << c.path;
    // Requires the exact form: the path, one space, then the reason, with nothing else added.
    EXPECT_EQ(error, c.path.string() + " " + c.reason) << c.path;
  }
}
