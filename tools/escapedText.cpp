#include "escapedText.h"

#include <cstdint>

namespace {
// Characters written as a named escape.
struct NamedEscape {
  char c;
  const char* text;
};
constexpr NamedEscape kNamedEscapes[] = {{'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}};

// Code points beyond ASCII that are escaped: controls, the marks and embeddings that would turn the
// rest of the line around on the screen, the separators some terminals take for a line break, and
// the characters that show as nothing.
struct CodePointRange {
  std::uint32_t first;
  std::uint32_t last;
};
constexpr CodePointRange kEscapedCodePoints[] = {
    {0x0080, 0x009f},  // C1 controls
    {0x061c, 0x061c},  // Arabic letter mark
    {0x200b, 0x200b},  // zero width space
    {0x200e, 0x200f},  // left-to-right and right-to-left marks
    {0x2028, 0x2029},  // line and paragraph separators
    {0x202a, 0x202e},  // embeddings, pop, overrides
    {0x2066, 0x2069},  // isolates, pop
    {0xfeff, 0xfeff},  // zero width no-break space (byte order mark)
};

// The length of the valid UTF-8 character at the start of text (1 to 4) and its code point; 0 when
// the first byte starts none (a stray continuation byte, an overlong form, a surrogate, a code point
// above U+10FFFF, or a character cut short).
size_t utf8Character(std::string_view text, std::uint32_t& codePoint) {
  const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  size_t length = 0;
  std::uint32_t least = 0;  // the smallest code point of that length: below it the form is overlong
  if ((lead & 0xe0) == 0xc0) {
    length = 2;
    least = 0x80;
    codePoint = lead & 0x1fu;
  } else if ((lead & 0xf0) == 0xe0) {
    length = 3;
    least = 0x800;
    codePoint = lead & 0x0fu;
  } else if ((lead & 0xf8) == 0xf0) {
    length = 4;
    least = 0x10000;
    codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(i) & 0x3fu);
  }
  if (codePoint < least || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff)) return 0;
  return length;
}

bool escapedCodePoint(std::uint32_t codePoint) {
  if (codePoint < 0x20 || codePoint == 0x7f) return true;
  for (const CodePointRange& r : kEscapedCodePoints)
    if (codePoint >= r.first && codePoint <= r.last) return true;
  return false;
}

void appendByteEscapes(std::string& out, std::string_view bytes) {
  const char* const digits = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
}
}  // namespace

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const NamedEscape* named = nullptr;
    for (const NamedEscape& e : kNamedEscapes)
      if (e.c == text.front()) named = &e;
    std::uint32_t codePoint = 0;
    const size_t length = named ? 1 : utf8Character(text, codePoint);
    if (named)
      out += named->text;
    else if (length == 0)
      appendByteEscapes(out, text.substr(0, 1));
    else if (escapedCodePoint(codePoint))
      appendByteEscapes(out, text.substr(0, length));
    else
      out += text.substr(0, length);
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return out;
}
