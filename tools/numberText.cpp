#include "numberText.h"

#include <cctype>
#include <charconv>

std::string NumberText(Float v) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return std::string(buffer, r.ptr);
}

std::string VectorText(const Vector& v) { return NumberText(v.x) + "," + NumberText(v.y) + "," + NumberText(v.z); }

bool HasSurroundingBlank(const std::string& text) {
  return !text.empty() && (std::isspace(static_cast<unsigned char>(text.front())) != 0 ||
                           std::isspace(static_cast<unsigned char>(text.back())) != 0);
}
