#include "cp932.h"

#include <algorithm>
#include <iterator>

namespace {
// One character the sources use: its code point and its one or two bytes in code page 932.
struct Cp932Entry {
  UInt32 codePoint;
  UChar size;
  UChar lead;
  UChar trail;
};

// Sorted by code point; the last row is a sentinel above every code point.
constexpr Cp932Entry kTable[] = {
#include "cp932Table.inc"
    {0xFFFFFFFFu, 0, 0, 0},
};
constexpr std::size_t kEntries = std::size(kTable) - 1;

constexpr bool IsSorted() {
  for (std::size_t i = 0; i + 1 < std::size(kTable); ++i)
    if (kTable[i].codePoint >= kTable[i + 1].codePoint) return false;
  return true;
}
static_assert(IsSorted(), "cp932Table.inc must be sorted by code point without repeats");

// Decodes the character at s[i]; false on malformed UTF-8 (overlong, surrogate, truncated, too big).
bool DecodeUtf8(std::string_view s, std::size_t& i, UInt32& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<UChar>(s[k]); };
  const UChar b0 = byte(i);
  std::size_t extra;
  UInt32 min;
  if (b0 < 0x80) {
    cp = b0, ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, min = 0x80, cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, min = 0x800, cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, min = 0x10000, cp = b0 & 0x07u;
  } else {
    return false;
  }
  if (i + extra >= s.size()) return false;
  for (std::size_t k = 1; k <= extra; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += extra + 1;
  return true;
}
}  // namespace

Bool ToCp932(std::string_view utf8, std::string& out) {
  std::string converted;
  converted.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    UInt32 cp = 0;
    if (!DecodeUtf8(utf8, i, cp)) return false;
    if (cp < 0x80) {
      converted.push_back(static_cast<char>(cp));
      continue;
    }
    const Cp932Entry* end = kTable + kEntries;
    const Cp932Entry* e =
        std::lower_bound(kTable, end, cp, [](const Cp932Entry& row, UInt32 c) { return row.codePoint < c; });
    if (e == end || e->codePoint != cp) return false;
    converted.push_back(static_cast<char>(e->lead));
    if (e->size == 2) converted.push_back(static_cast<char>(e->trail));
  }
  out = std::move(converted);
  return true;
}
