#include "parameterUnits.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "host/degrees.h"
#include "numberText.h"

namespace {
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
  // Up to two degree values on either side of the quotient can convert to the stored number; of
  // them all, the text with the fewest significant digits that converts back to it.
  const Float nearest = stored / kRadiansPerDegree;
  const Float below = std::nextafter(nearest, -HUGE_VAL);
  const Float above = std::nextafter(nearest, HUGE_VAL);
  const Float around[] = {nearest, below, above, std::nextafter(below, -HUGE_VAL), std::nextafter(above, HUGE_VAL)};
  for (int digits = 1; digits <= 17; ++digits) {
    for (const Float degrees : around) {
      char text[40];
      const auto written = std::to_chars(text, text + sizeof text, degrees, std::chars_format::general, digits);
      Float candidate = 0.0;
      if (std::from_chars(text, written.ptr, candidate).ec != std::errc()) continue;
      if (DegreesToRadians(candidate) == stored) return candidate;
    }
  }
  // A stored number no degree value converts to (the module never stores one): the nearest.
  return nearest;
}

Float StoredNumber(const DescriptionEntry& e, Float shown) {
  return ShownInDegrees(e) ? DegreesToRadians(shown) : shown;
}

std::string ShownNumberText(const DescriptionEntry& e, Float stored) { return NumberText(ShownNumber(e, stored)); }
