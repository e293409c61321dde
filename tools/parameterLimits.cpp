#include "parameterLimits.h"

#include <cmath>
#include <cstdlib>

#include "numberText.h"
#include "parameterUnits.h"

std::vector<ParameterChoice> ChoicesOf(const DescriptionEntry& e) {
  std::vector<ParameterChoice> out;
  if (e.type.Str() != "CYCLE") return out;
  const auto it = e.attributes.find("ITEMS");
  if (it == e.attributes.end()) return out;
  const std::string& items = it->second;
  size_t start = 0;
  while (start <= items.size()) {
    size_t end = items.find(';', start);
    if (end == std::string::npos) end = items.size();
    const std::string item = items.substr(start, end - start);
    const size_t blank = item.find(' ');
    if (blank != std::string::npos) out.push_back({std::atoi(item.substr(0, blank).c_str()), item.substr(blank + 1)});
    start = end + 1;
  }
  return out;
}

std::string AllowedValues(const DescriptionEntry& e) {
  const std::vector<ParameterChoice> choices = ChoicesOf(e);
  if (!choices.empty()) {
    std::string text = "one of ";
    for (size_t i = 0; i < choices.size(); ++i)
      text += (i ? ", " : "") + std::to_string(choices[i].value) + " " + choices[i].label;
    return text;
  }
  const std::string unit = ShownInDegrees(e) ? " degrees" : "";
  const auto component = [&e](Int32 c) {
    Float min = 0.0, max = 0.0;
    const bool hasMin = DescriptionLimit(e, DESC_MIN, c, &min);
    const bool hasMax = DescriptionLimit(e, DESC_MAX, c, &max);
    const std::string lo = ShownNumberText(e, min);
    const std::string hi = ShownNumberText(e, max);
    if (hasMin && hasMax) return lo + ".." + hi;
    if (hasMin) return "at least " + lo;
    if (hasMax) return "at most " + hi;
    return std::string("any finite number");
  };
  if (!e.settings.Contains(DESC_MIN) && !e.settings.Contains(DESC_MAX))
    return ShownInDegrees(e) ? "any finite number of degrees" : "any finite number";
  // A vector limited per component shows x, y and z in turn.
  const bool perComponent = [&e] {
    for (Int32 limit : {DESC_MIN, DESC_MAX}) {
      const GeData* d = e.settings.GetDataPointer(limit);
      if (d && d->GetType() == DA::VECTOR) return true;
    }
    return false;
  }();
  if (!perComponent) return component(0) + unit;
  return component(0) + ", " + component(1) + ", " + component(2) + unit;
}

std::string LimitProblem(const DescriptionEntry& e, Float v, Int32 component) {
  if (!std::isfinite(v)) return "not a finite number";
  const std::vector<ParameterChoice> choices = ChoicesOf(e);
  if (!choices.empty()) {
    for (const ParameterChoice& c : choices)
      if (c.value == v) return std::string();
    return "not one of its items";
  }
  Float limit = 0.0;
  if (DescriptionLimit(e, DESC_MIN, component, &limit) && v < limit) return "below the minimum";
  if (DescriptionLimit(e, DESC_MAX, component, &limit) && v > limit) return "above the maximum";
  return std::string();
}
