/*
 * Turns Floats into the shortest round-trip text and reads typed numbers back, refusing blanks
 * around them and hexadecimal forms.
 */
#include "numberText.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

std::string NumberText(Float v) {
  char buffer[32];
  // to_chars without a format picks the shortest text that parses back to the same value.
  const auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

std::string VectorText(const Vector& v) { return NumberText(v.x) + "," + NumberText(v.y) + "," + NumberText(v.z); }

bool HasSurroundingBlank(const std::string& text) {
  return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) != 0 ||
                           std::isspace(static_cast<unsigned char>(text.back())) != 0);
}

bool ReadTypedNumber(const std::string& text, Float& out) {
  if (text.empty() || HasSurroundingBlank(text)) return false;
  // digits skips one sign, so "-0x5" is tested at its '0' and refused just as "0x5" is.
  const size_t digits = text[0] == '+' || text[0] == '-' ? 1 : 0;
  if (text.size() > digits + 1 && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
    return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0';
}
