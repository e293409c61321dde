/*
 * Reads a parameter's limits from its description, as a choice's items or as MIN and MAX, and uses
 * them two ways: AllowedValues words them for a message, and LimitProblem tests one number against
 * them. Both look for choices first, so a CYCLE with items is judged by its items alone.
 */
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
  // The loop runs up to size() inclusive so that the last item, which has no ';' after it, is
  // read: "1 Step;2 Linear" yields {1,"Step"} and {2,"Linear"}. An item without a blank is
  // skipped, such as the empty one after a trailing ';'.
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
  const bool hasMin = e.settings.Contains(DESC_MIN);
  const bool hasMax = e.settings.Contains(DESC_MAX);
  const std::string unit = ShownInDegrees(e) ? " degrees" : "";
  const auto range = [&](Int32 part) {
    return ShownNumberText(e, DescriptionLimit(e.settings, DESC_MIN, part)) + ".." +
           ShownNumberText(e, DescriptionLimit(e.settings, DESC_MAX, part));
  };
  // A vector whose parts have limits of their own: x, y and z in turn.
  if (hasMin && hasMax && HasPartLimits(e.settings)) return range(0) + ", " + range(1) + ", " + range(2) + unit;
  const std::string lo = ShownNumberText(e, e.settings.GetFloat(DESC_MIN));
  const std::string hi = ShownNumberText(e, e.settings.GetFloat(DESC_MAX));
  // Without part limits, the range shown is part 0's, once for the whole entry.
  if (hasMin && hasMax) return range(0) + unit;
  if (hasMin) return "at least " + lo + unit;
  if (hasMax) return "at most " + hi + unit;
  return ShownInDegrees(e) ? "any finite number of degrees" : "any finite number";
}

std::string LimitProblem(const DescriptionEntry& e, Float v, Int32 part) {
  if (!std::isfinite(v)) return "not a finite number";
  const std::vector<ParameterChoice> choices = ChoicesOf(e);
  if (!choices.empty()) {
    for (const ParameterChoice& c : choices)
      if (c.value == v) return std::string();
    return "not one of its items";
  }
  // Limits are taken for the given part, so a vector's y is checked against part 1's MIN and MAX.
  if (e.settings.Contains(DESC_MIN) && v < DescriptionLimit(e.settings, DESC_MIN, part)) return "below the minimum";
  if (e.settings.Contains(DESC_MAX) && v > DescriptionLimit(e.settings, DESC_MAX, part)) return "above the maximum";
  return std::string();
}
