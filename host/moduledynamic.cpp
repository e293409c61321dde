#include "host/moduledynamic.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

#include "host/filerange.h"

namespace {
// What the loader does with the address entries: it reads each table at its address (and runs the
// initialiser and finaliser code there), so the table with its size must lie in the loaded image,
// code in an executable segment and lists it writes in a writable one. A row without a size tag has
// a fixed least size.
struct AddressRow {
  Elf64_Sxword tag;
  const char* tagName;
  Elf64_Sxword sizeTag;  // 0: none, fixedSize applies
  const char* sizeTagName;
  UInt64 fixedSize;
  Elf64_Word segmentFlags;  // PF_X or PF_W the holding segment must have; 0: any
  const char* what;
};
constexpr AddressRow kAddressRows[] = {
    {DT_STRTAB, "DT_STRTAB", DT_STRSZ, "DT_STRSZ", 0, 0, "string table"},
    {DT_SYMTAB, "DT_SYMTAB", 0, nullptr, sizeof(Elf64_Sym), 0, "symbol table"},
    {DT_HASH, "DT_HASH", 0, nullptr, 2 * sizeof(Elf64_Word), 0, "hash table"},
    {DT_GNU_HASH, "DT_GNU_HASH", 0, nullptr, 4 * sizeof(Elf64_Word), 0, "hash table"},
    {DT_RELA, "DT_RELA", DT_RELASZ, "DT_RELASZ", 0, 0, "relocations"},
    {DT_JMPREL, "DT_JMPREL", DT_PLTRELSZ, "DT_PLTRELSZ", 0, 0, "call relocations"},
    {DT_REL, "DT_REL", DT_RELSZ, "DT_RELSZ", 0, 0, "relocations"},
    {DT_RELR, "DT_RELR", DT_RELRSZ, "DT_RELRSZ", 0, 0, "relative relocations"},
    {DT_INIT_ARRAY, "DT_INIT_ARRAY", DT_INIT_ARRAYSZ, "DT_INIT_ARRAYSZ", 0, PF_W, "initialiser list"},
    {DT_FINI_ARRAY, "DT_FINI_ARRAY", DT_FINI_ARRAYSZ, "DT_FINI_ARRAYSZ", 0, PF_W, "finaliser list"},
    {DT_PREINIT_ARRAY, "DT_PREINIT_ARRAY", DT_PREINIT_ARRAYSZ, "DT_PREINIT_ARRAYSZ", 0, PF_W, "pre-initialiser list"},
    {DT_INIT, "DT_INIT", 0, nullptr, 1, PF_X, "initialiser"},
    {DT_FINI, "DT_FINI", 0, nullptr, 1, PF_X, "finaliser"},
    {DT_PLTGOT, "DT_PLTGOT", 0, nullptr, sizeof(Elf64_Addr), PF_W, "global offset table"},
    {DT_VERSYM, "DT_VERSYM", 0, nullptr, sizeof(Elf64_Half), 0, "symbol versions"},
    {DT_VERNEED, "DT_VERNEED", 0, nullptr, sizeof(Elf64_Verneed), 0, "needed versions"},
    {DT_VERDEF, "DT_VERDEF", 0, nullptr, sizeof(Elf64_Verdef), 0, "version definitions"},
};

// Entries the loader reads a value of whenever another entry is present: without them it reads
// through a null pointer; with another value it misreads the table.
struct CompanionRow {
  Elf64_Sxword tag;  // present: the companion must be present too
  Elf64_Sxword companion;
  const char* companionName;
  UInt64 value;  // 0: any value
};
constexpr CompanionRow kCompanionRows[] = {
    {DT_RELA, DT_RELAENT, "DT_RELAENT", sizeof(Elf64_Rela)}, {DT_REL, DT_RELENT, "DT_RELENT", sizeof(Elf64_Rel)},
    {DT_RELR, DT_RELRENT, "DT_RELRENT", sizeof(Elf64_Relr)}, {DT_JMPREL, DT_PLTREL, "DT_PLTREL", DT_RELA},
    {DT_VERNEED, DT_VERNEEDNUM, "DT_VERNEEDNUM", 0},         {DT_VERDEF, DT_VERDEFNUM, "DT_VERDEFNUM", 0},
};

// Entries whose value must be this machine's wherever they stand.
struct FixedValueRow {
  Elf64_Sxword tag;
  const char* tagName;
  UInt64 value;
};
constexpr FixedValueRow kFixedValueRows[] = {
    {DT_SYMENT, "DT_SYMENT", sizeof(Elf64_Sym)},
    {DT_PLTREL, "DT_PLTREL", DT_RELA},
};

// Entries that name a string by its offset in the string table.
struct NameRow {
  Elf64_Sxword tag;
  const char* tagName;
};
constexpr NameRow kNameRows[] = {
    {DT_NEEDED, "DT_NEEDED"}, {DT_SONAME, "DT_SONAME"}, {DT_RPATH, "DT_RPATH"}, {DT_RUNPATH, "DT_RUNPATH"}};

// The relocation kinds the system loader applies on this machine, and the relative one, which the
// first DT_RELACOUNT relocations must be.
#if defined(__x86_64__)
constexpr UInt64 kRelocationKinds[] = {R_X86_64_NONE,      R_X86_64_64,        R_X86_64_COPY,     R_X86_64_GLOB_DAT,
                                       R_X86_64_JUMP_SLOT, R_X86_64_RELATIVE,  R_X86_64_DTPMOD64, R_X86_64_DTPOFF64,
                                       R_X86_64_TPOFF64,   R_X86_64_IRELATIVE, R_X86_64_TLSDESC};
constexpr UInt64 kRelativeKind = R_X86_64_RELATIVE;
#elif defined(__aarch64__)
constexpr UInt64 kRelocationKinds[] = {R_AARCH64_NONE,       R_AARCH64_ABS64,      R_AARCH64_COPY,
                                       R_AARCH64_GLOB_DAT,   R_AARCH64_JUMP_SLOT,  R_AARCH64_RELATIVE,
                                       R_AARCH64_TLS_DTPMOD, R_AARCH64_TLS_DTPREL, R_AARCH64_TLS_TPREL,
                                       R_AARCH64_TLSDESC,    R_AARCH64_IRELATIVE};
constexpr UInt64 kRelativeKind = R_AARCH64_RELATIVE;
#else
#error "the module check knows no relocation kinds for this processor"
#endif

std::string hex(UInt64 v) {
  char text[24];
  std::snprintf(text, sizeof(text), "0x%llx", static_cast<unsigned long long>(v));
  return text;
}

// The image the loader maps: the loadable segments' memory and the file bytes behind it.
class LoadedImage {
 public:
  LoadedImage(int fd, const std::vector<Elf64_Phdr>& segments) : fd_(fd) {
    for (const Elf64_Phdr& s : segments)
      if (s.p_type == PT_LOAD) loads_.push_back(&s);
  }
  // True when [address, address + size) lies in the memory of one loadable segment that has the
  // segment flags flags (all of them; 0 for any segment).
  bool Holds(UInt64 address, UInt64 size, Elf64_Word flags = 0) const {
    return Holding(address, size, flags) != nullptr;
  }
  // That segment; null when there is none.
  const Elf64_Phdr* Holding(UInt64 address, UInt64 size, Elf64_Word flags = 0) const {
    for (const Elf64_Phdr* s : loads_)
      if (address >= s->p_vaddr && RangeInside(address - s->p_vaddr, size, s->p_memsz) && (s->p_flags & flags) == flags)
        return s;
    return nullptr;
  }
  // The segment whose file part maps [offset, offset + size) at the same place in memory as address;
  // null when none does.
  const Elf64_Phdr* Mapping(UInt64 offset, UInt64 address, UInt64 size) const {
    for (const Elf64_Phdr* s : loads_)
      if (address >= s->p_vaddr && RangeInside(address - s->p_vaddr, size, s->p_filesz) && offset >= s->p_offset &&
          offset - s->p_offset == address - s->p_vaddr)
        return s;
    return nullptr;
  }
  // Reads size bytes at address from the file part of the segment that maps them; false when no
  // segment maps them from the file.
  bool Read(UInt64 address, void* out, size_t size) const {
    for (const Elf64_Phdr* s : loads_)
      if (address >= s->p_vaddr && RangeInside(address - s->p_vaddr, size, s->p_filesz))
        return ReadFileAt(fd_, out, size, s->p_offset + (address - s->p_vaddr));
    return false;
  }

 private:
  int fd_;
  std::vector<const Elf64_Phdr*> loads_;
};

// The entries up to the end entry, as the loader keeps them: the last value of each tag, and every
// value of the tags that may repeat (the names).
struct DynamicEntries {
  std::map<Elf64_Sxword, UInt64> last;
  std::vector<Elf64_Dyn> names;
  bool Has(Elf64_Sxword tag) const { return last.count(tag) != 0; }
  UInt64 Value(Elf64_Sxword tag) const { return last.at(tag); }
};

bool readEntries(int fd, const Elf64_Phdr& segment, DynamicEntries& out, std::string* why) {
  std::vector<Elf64_Dyn> entries(segment.p_filesz / sizeof(Elf64_Dyn));
  if (!entries.empty() && !ReadFileAt(fd, entries.data(), entries.size() * sizeof(Elf64_Dyn), segment.p_offset)) {
    *why = "its dynamic section cannot be read";
    return false;
  }
  for (const Elf64_Dyn& e : entries) {
    if (e.d_tag == DT_NULL) return true;
    out.last[e.d_tag] = e.d_un.d_val;
    for (const NameRow& row : kNameRows)
      if (e.d_tag == row.tag) out.names.push_back(e);
  }
  *why = "its dynamic section has no end entry (DT_NULL) inside its segment";
  return false;
}

// Each relocation must be of a kind this machine's loader applies, name a symbol of the table (the
// loader indexes it unchecked) and write inside a writable loaded segment (any loaded one where the
// module allows text relocations); the first relativeCount relocations must be relative ones, which
// the loader applies without looking.
bool checkRelocations(const DynamicEntries& d, const LoadedImage& image, Elf64_Sxword tag, const char* tagName,
                      Elf64_Sxword sizeTag, UInt64 relativeCount, UInt64 symbols, const char* what,
                      std::string* why) {
  if (!d.Has(tag)) return true;
  const UInt64 at = d.Value(tag), count = d.Value(sizeTag) / sizeof(Elf64_Rela);
  const bool textRelocations = d.Has(DT_TEXTREL) || (d.Has(DT_FLAGS) && (d.Value(DT_FLAGS) & DF_TEXTREL) != 0);
  if (relativeCount > count) {
    *why = "its dynamic entry DT_RELACOUNT counts " + std::to_string(relativeCount) + " relative relocations of " +
           std::to_string(count);
    return false;
  }
  std::vector<Elf64_Rela> relocations(count);
  if (count != 0 && !image.Read(at, relocations.data(), count * sizeof(Elf64_Rela))) {
    *why = std::string("its ") + what + " (" + tagName + " at " + hex(at) + ") are not in the file's loaded bytes";
    return false;
  }
  // A module holds many relocations of few kinds, mostly into one segment: the last kind found and
  // the last segment's range answer most of them without a search.
  UInt64 lastKind = ~UInt64{0}, lastFrom = 1, lastTo = 0;
  const Elf64_Word flags = textRelocations ? 0 : PF_W;
  for (UInt64 i = 0; i < count; ++i) {
    const Elf64_Rela& r = relocations[i];
    const UInt64 kind = ELF64_R_TYPE(r.r_info);
    bool known = kind == lastKind;
    for (size_t k = 0; !known && k < std::size(kRelocationKinds); ++k) known = kRelocationKinds[k] == kind;
    if (known) lastKind = kind;
    bool placed = r.r_offset >= lastFrom && r.r_offset <= lastTo;
    if (!placed) {
      const Elf64_Phdr* s = image.Holding(r.r_offset, sizeof(Elf64_Addr), flags);
      placed = s != nullptr;
      // Every address from lastFrom to lastTo has its 8 bytes inside the segment.
      if (placed) lastFrom = s->p_vaddr, lastTo = s->p_vaddr + s->p_memsz - sizeof(Elf64_Addr);
    }
    const UInt64 symbol = ELF64_R_SYM(r.r_info);
    if (symbol >= symbols) {
      *why = std::string("its ") + what + " (" + tagName + " at " + hex(at) + ") hold as number " + std::to_string(i) +
             " one that names symbol " + std::to_string(symbol) + " of a table of " + std::to_string(symbols);
      return false;
    }
    if (!known || !placed || (i < relativeCount && kind != kRelativeKind)) {
      *why = std::string("its ") + what + " (" + tagName + " at " + hex(at) + ") hold as number " + std::to_string(i) +
             " one of kind " + std::to_string(kind) + " at " + hex(r.r_offset) +
             (known ? "" : ", a kind this machine does not apply") + (placed ? "" : ", outside the writable segments") +
             (known && placed ? ", where DT_RELACOUNT wants a relative one" : "");
      return false;
    }
  }
  return true;
}

// The hash table's counts must give the loader something to divide by and index into, and its
// arrays must lie in the image.
bool checkHashTables(const DynamicEntries& d, const LoadedImage& image, std::string* why) {
  if (d.Has(DT_GNU_HASH)) {
    const UInt64 at = d.Value(DT_GNU_HASH);
    Elf64_Word head[4] = {};  // buckets, first symbol, bloom words, bloom shift
    if (!image.Read(at, head, sizeof(head))) {
      *why = "its hash table (DT_GNU_HASH at " + hex(at) + ") is not in the file's loaded bytes";
      return false;
    }
    const UInt64 buckets = head[0], bloomWords = head[2];
    if (buckets == 0 || bloomWords == 0 || (bloomWords & (bloomWords - 1)) != 0) {
      *why = "its hash table (DT_GNU_HASH at " + hex(at) + ") has " + std::to_string(buckets) + " buckets and " +
             std::to_string(bloomWords) + " filter words";
      return false;
    }
    const UInt64 size = sizeof(head) + bloomWords * sizeof(Elf64_Addr) + buckets * sizeof(Elf64_Word);
    if (!image.Holds(at, size)) {
      *why = "its hash table (DT_GNU_HASH at " + hex(at) + ", " + std::to_string(size) +
             " bytes) lies outside the loaded segments";
      return false;
    }
  }
  if (d.Has(DT_HASH)) {
    const UInt64 at = d.Value(DT_HASH);
    Elf64_Word head[2] = {};  // buckets, chain entries (= symbols)
    if (!image.Read(at, head, sizeof(head))) {
      *why = "its hash table (DT_HASH at " + hex(at) + ") is not in the file's loaded bytes";
      return false;
    }
    const UInt64 size = sizeof(head) + (UInt64{head[0]} + head[1]) * sizeof(Elf64_Word);
    if (head[0] == 0 || !image.Holds(at, size)) {
      *why = "its hash table (DT_HASH at " + hex(at) + ", " + std::to_string(head[0]) + " buckets, " +
             std::to_string(size) + " bytes) lies outside the loaded segments";
      return false;
    }
    if (d.Has(DT_SYMTAB) && !image.Holds(d.Value(DT_SYMTAB), UInt64{head[1]} * sizeof(Elf64_Sym))) {
      *why = "its symbol table (DT_SYMTAB at " + hex(d.Value(DT_SYMTAB)) + ", " + std::to_string(head[1]) +
             " symbols) lies outside the loaded segments";
      return false;
    }
  }
  return true;
}

// How many symbols the loader can reach: DT_HASH's chain count, else DT_GNU_HASH's symbols below
// its first hashed one and up to the end of the chain its highest bucket starts (chains follow each
// other in bucket order). A bucket below the first hashed symbol, or a chain that runs out of the
// loaded bytes, would send the loader outside the table. The hash tables' heads are checked already.
bool countSymbols(const DynamicEntries& d, const LoadedImage& image, UInt64& count, std::string* why) {
  if (d.Has(DT_HASH)) {
    Elf64_Word head[2] = {};  // buckets, chain entries (= symbols)
    image.Read(d.Value(DT_HASH), head, sizeof(head));
    count = head[1];
    return true;
  }
  const UInt64 at = d.Value(DT_GNU_HASH);
  Elf64_Word head[4] = {};  // buckets, first hashed symbol, filter words, filter shift
  image.Read(at, head, sizeof(head));
  const UInt64 firstHashed = head[1];
  const UInt64 bucketsAt = at + sizeof(head) + UInt64{head[2]} * sizeof(Elf64_Addr);
  std::vector<Elf64_Word> buckets(head[0]);
  UInt64 highest = 0;
  if (!image.Read(bucketsAt, buckets.data(), buckets.size() * sizeof(Elf64_Word))) {
    *why = "its hash table's buckets (DT_GNU_HASH at " + hex(at) + ") are not in the file's loaded bytes";
    return false;
  }
  for (const Elf64_Word b : buckets) {
    if (b != 0 && b < firstHashed) {
      *why = "its hash table (DT_GNU_HASH at " + hex(at) + ") has a bucket at symbol " + std::to_string(b) +
             ", below its first hashed symbol " + std::to_string(firstHashed);
      return false;
    }
    highest = std::max<UInt64>(highest, b);
  }
  if (highest == 0) {
    count = firstHashed;
    return true;
  }
  // The chain word of each symbol from the highest bucket on; its lowest bit ends the chain.
  const UInt64 chainsAt = bucketsAt + buckets.size() * sizeof(Elf64_Word);
  for (UInt64 symbol = highest;; ++symbol) {
    Elf64_Word word = 0;
    if (!image.Read(chainsAt + (symbol - firstHashed) * sizeof(Elf64_Word), &word, sizeof(word))) {
      *why = "its hash table's last chain (DT_GNU_HASH at " + hex(at) + ", from symbol " + std::to_string(highest) +
             ") does not end in the file's loaded bytes";
      return false;
    }
    if ((word & 1u) != 0) {
      count = symbol + 1;
      return true;
    }
  }
}

// The symbol table must hold count symbols in the file's loaded bytes, each named inside the string
// table: the loader reads a symbol's name to look it up.
bool checkSymbols(const DynamicEntries& d, const LoadedImage& image, UInt64 count, std::string* why) {
  const UInt64 at = d.Value(DT_SYMTAB), stringsSize = d.Value(DT_STRSZ);
  std::vector<Elf64_Sym> symbols(count);
  if (!image.Read(at, symbols.data(), count * sizeof(Elf64_Sym))) {
    *why = "its symbol table (DT_SYMTAB at " + hex(at) + ", " + std::to_string(count) +
           " symbols) is not in the file's loaded bytes";
    return false;
  }
  for (UInt64 i = 0; i < count; ++i) {
    if (symbols[i].st_name < stringsSize) continue;
    *why = "its symbol " + std::to_string(i) + " is named at offset " + std::to_string(symbols[i].st_name) +
           ", past its string table's " + std::to_string(stringsSize) + " bytes";
    return false;
  }
  return true;
}

bool checkEntries(const DynamicEntries& d, const LoadedImage& image, std::string* why) {
  if (!d.Has(DT_STRTAB) || !d.Has(DT_SYMTAB) || (!d.Has(DT_HASH) && !d.Has(DT_GNU_HASH))) {
    *why = std::string("its dynamic section names no ") + (!d.Has(DT_STRTAB)   ? "string table (DT_STRTAB)"
                                                           : !d.Has(DT_SYMTAB) ? "symbol table (DT_SYMTAB)"
                                                                               : "hash table (DT_HASH or DT_GNU_HASH)");
    return false;
  }
  for (const FixedValueRow& row : kFixedValueRows) {
    if (d.Has(row.tag) && d.Value(row.tag) != row.value) {
      *why = std::string("its dynamic entry ") + row.tagName + " holds " + std::to_string(d.Value(row.tag)) +
             ", not this machine's " + std::to_string(row.value);
      return false;
    }
  }
  for (const CompanionRow& row : kCompanionRows) {
    if (!d.Has(row.tag)) continue;
    if (!d.Has(row.companion) || (row.value != 0 && d.Value(row.companion) != row.value)) {
      *why = std::string("its dynamic section ") + (d.Has(row.companion) ? "holds a wrong " : "lacks ") +
             row.companionName + " for its " + [&] {
               for (const AddressRow& a : kAddressRows)
                 if (a.tag == row.tag) return std::string(a.what) + " (" + a.tagName + ")";
               return std::string();
             }();
      return false;
    }
  }
  for (const AddressRow& row : kAddressRows) {
    if (!d.Has(row.tag)) continue;
    if (row.sizeTag != 0 && !d.Has(row.sizeTag)) {
      *why = std::string("its dynamic section gives no size (") + row.sizeTagName + ") for its " + row.what + " (" +
             row.tagName + ")";
      return false;
    }
    const UInt64 at = d.Value(row.tag);
    const UInt64 size = row.sizeTag != 0 ? d.Value(row.sizeTag) : row.fixedSize;
    if (!image.Holds(at, size, row.segmentFlags)) {
      const char* const where = row.segmentFlags == PF_X   ? "the executable segments"
                                : row.segmentFlags == PF_W ? "the writable segments"
                                                           : "the loaded segments";
      *why = std::string("its ") + row.what + " (" + row.tagName + " at " + hex(at) + ", " + std::to_string(size) +
             " bytes) lies outside " + where;
      return false;
    }
  }
  // Names are read up to their zero byte: the table must end with one, and each name start inside it.
  const UInt64 strings = d.Value(DT_STRTAB), stringsSize = d.Value(DT_STRSZ);
  char lastByte = 1;
  if (stringsSize == 0 || !image.Read(strings + stringsSize - 1, &lastByte, 1) || lastByte != 0) {
    *why = "its string table (DT_STRTAB at " + hex(strings) + ", " + std::to_string(stringsSize) +
           " bytes) does not end with a zero byte in the file";
    return false;
  }
  for (const Elf64_Dyn& e : d.names) {
    if (e.d_un.d_val < stringsSize) continue;
    for (const NameRow& row : kNameRows)
      if (row.tag == e.d_tag)
        *why = std::string("its dynamic entry ") + row.tagName + " names offset " + std::to_string(e.d_un.d_val) +
               ", past its string table's " + std::to_string(stringsSize) + " bytes";
    return false;
  }
  const UInt64 relativeCount = d.Has(DT_RELACOUNT) ? d.Value(DT_RELACOUNT) : 0;
  UInt64 symbols = 0;
  return checkHashTables(d, image, why) && countSymbols(d, image, symbols, why) &&
         checkSymbols(d, image, symbols, why) &&
         checkRelocations(d, image, DT_RELA, "DT_RELA", DT_RELASZ, relativeCount, symbols, "relocations", why) &&
         checkRelocations(d, image, DT_JMPREL, "DT_JMPREL", DT_PLTRELSZ, 0, symbols, "call relocations", why);
}
}  // namespace

Bool CheckDynamicSection(int fd, UInt64 fileSize, const std::vector<Elf64_Phdr>& segments, std::string* why) {
  const LoadedImage image(fd, segments);
  for (size_t i = 0; i < segments.size(); ++i) {
    const Elf64_Phdr& s = segments[i];
    if (s.p_type != PT_DYNAMIC) continue;
    if (!RangeInside(s.p_offset, s.p_filesz, fileSize)) {
      *why = "its dynamic segment " + std::to_string(i) + " ends past the end of the file (" +
             std::to_string(s.p_offset) + " + " + std::to_string(s.p_filesz) + " > " + std::to_string(fileSize) +
             " bytes)";
      return false;
    }
    // The loader reads the section at its address: that must be the segment's own bytes, mapped.
    if (!image.Mapping(s.p_offset, s.p_vaddr, s.p_filesz)) {
      *why = "its dynamic segment " + std::to_string(i) + " (at " + hex(s.p_vaddr) + ", " + std::to_string(s.p_filesz) +
             " bytes) lies in no loadable segment";
      return false;
    }
    DynamicEntries entries;
    if (!readEntries(fd, s, entries, why) || !checkEntries(entries, image, why)) return false;
  }
  return true;
}
