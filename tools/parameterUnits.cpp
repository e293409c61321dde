/*
 * Decides from a description's type and UNIT attribute whether a number is shown in degrees, and
 * converts between shown and stored values to match; every other unit passes through unchanged.
 */
#include "parameterUnits.h"

#include <cctype>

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
  // UNIT is compared as written, unlike UnitName's lowercased result, and a LONG with UNIT DEGREE
  // is shown as stored.
  return (type == "REAL" || type == "VECTOR") && unitAttribute(e) == "DEGREE";
}

Float ShownNumber(const DescriptionEntry& e, Float stored) {
  return ShownInDegrees(e) ? RadiansToDegrees(stored) : stored;
}

Float StoredNumber(const DescriptionEntry& e, Float shown) {
  return ShownInDegrees(e) ? DegreesToRadians(shown) : shown;
}

std::string ShownNumberText(const DescriptionEntry& e, Float stored) { return NumberText(ShownNumber(e, stored)); }
