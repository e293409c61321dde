#include "describedParams.h"

#include "host/description.h"

std::vector<DescribedParam> ReadDescribedParams(const std::string& path) {
  std::vector<DescribedParam> out;
  DescriptionTemplate t;
  if (!ParseDescriptionFile(Filename(String(path)), t, nullptr)) return out;
  for (const DescriptionEntry& e : t.entries) {
    const std::string type = e.type.Str();
    if (type != "REAL" && type != "LONG" && type != "VECTOR") continue;
    DescribedParam p{type, e.id, e.symbol.Str(), -1, false, ""};
    const auto unit = e.attributes.find("UNIT");
    p.degrees = unit != e.attributes.end() && unit->second == "DEGREE";
    for (const char* key : {"MIN", "MAX"}) {
      const auto at = e.attributes.find(key);
      if (at != e.attributes.end()) p.limits += (p.limits.empty() ? "" : " ") + std::string(key) + " " + at->second;
    }
    if (type == "VECTOR") {
      for (Int32 c = 0; c < 3; ++c) {
        p.component = c;
        out.push_back(p);
      }
    } else {
      out.push_back(p);
    }
  }
  return out;
}

std::string ParamLabel(const DescribedParam& p) {
  if (p.component < 0) return p.symbol;
  return p.symbol + "." + "xyz"[p.component];
}
