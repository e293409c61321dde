/*
 * Turns the REAL, LONG and VECTOR entries of a parsed description file into DescribedParam
 * records, one per scalar and three per VECTOR, and formats their labels and values for the sweep.
 */
#include "describedParams.h"

#include <cstdio>

#include "host/degrees.h"
#include "host/description.h"

std::vector<DescribedParam> ReadDescribedParams(const std::string& path) {
  std::vector<DescribedParam> out;
  DescriptionTemplate t;
  // A file that does not parse yields an empty list.
  if (!ParseDescriptionFile(Filename::FromSystemPath(path), t, nullptr)) return out;
  for (const DescriptionEntry& e : t.entries) {
    const std::string type = e.type.Str();
    if (type != "REAL" && type != "LONG" && type != "VECTOR") continue;
    DescribedParam p{type, e.id, e.symbol.Str(), -1, false, {}, {}};
    const auto unit = e.attributes.find("UNIT");
    p.degrees = unit != e.attributes.end() && unit->second == "DEGREE";
    // Each part of a VECTOR on its own, with its own limits where the description gives them.
    for (Int32 c = type == "VECTOR" ? 0 : -1; c < (type == "VECTOR" ? 3 : 0); ++c) {
      p.component = c;
      // A scalar entry's limits are read as part 0.
      const Int32 part = c < 0 ? 0 : c;
      p.min =
          e.settings.Contains(DESC_MIN) ? std::optional(DescriptionLimit(e.settings, DESC_MIN, part)) : std::nullopt;
      p.max =
          e.settings.Contains(DESC_MAX) ? std::optional(DescriptionLimit(e.settings, DESC_MAX, part)) : std::nullopt;
      out.push_back(p);
    }
  }
  return out;
}

std::string ParamLabel(const DescribedParam& p) {
  if (p.component < 0) return p.symbol;
  // The component picks a letter of "xyz", so component 1 of "size" gives "size.y".
  return p.symbol + "." + "xyz"[p.component];
}

// Equal limits leave no room, so they count as no range.
Bool HasRange(const DescribedParam& p) { return p.min && p.max && *p.min < *p.max; }

std::string Shown(const DescribedParam& p, Float v) {
  char text[64];
  // An angle held as pi/2 radians prints as 90.
  std::snprintf(text, sizeof text, "%.6g", p.degrees ? RadiansToDegrees(v) : v);
  return text;
}
