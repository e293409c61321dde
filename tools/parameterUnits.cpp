#include "parameterUnits.h"

#include <cctype>
#include <charconv>
#include <numbers>

#include "numberText.h"

namespace {
// Both directions in the order the module converts its own angles (degrees * pi / 180), so that an
// angle the module defines in whole degrees reads back as those degrees.
Float toRadians(Float degrees) { return degrees * std::numbers::pi / 180.0; }
Float toDegrees(Float radians) { return radians * 180.0 / std::numbers::pi; }

std::string unitAttribute(const DescriptionEntry& e) {
  const auto it = e.attributes.find("UNIT");
  return it == e.attributes.end() ? std::string() : it->second;
}
}  // namespace

std::string UnitName(const DescriptionEntry& e) {
  std::string name = unitAttribute(e);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

bool ShownInDegrees(const DescriptionEntry& e) {
  const std::string& type = e.type.Str();
  return (type == "REAL" || type == "VECTOR") && unitAttribute(e) == "DEGREE";
}

Float ShownNumber(const DescriptionEntry& e, Float stored) {
  if (!ShownInDegrees(e)) return stored;
  const Float shown = toDegrees(stored);
  // The fewest significant digits whose number converts back to the stored one.
  for (int digits = 1; digits <= 17; ++digits) {
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, shown, std::chars_format::general, digits);
    Float candidate = 0.0;
    if (std::from_chars(text, written.ptr, candidate).ec != std::errc()) break;
    if (toRadians(candidate) == stored) return candidate;
  }
  return shown;
}

Float StoredNumber(const DescriptionEntry& e, Float shown) { return ShownInDegrees(e) ? toRadians(shown) : shown; }

std::string ShownNumberText(const DescriptionEntry& e, Float stored) { return NumberText(ShownNumber(e, stored)); }
