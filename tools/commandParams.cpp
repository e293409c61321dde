// `params`: what the host's attribute editor shows of an object: every parameter of its description
// with its id, symbol, type, the groups that hold it, its label and unit, the value a freshly made
// object holds, and what it allows (the limits of a number, the items of a choice), numbers in the
// unit shown (degrees for angles) and curves as their knots, as --set takes them. A listing with
// aligned columns, or one JSON array.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <utility>

#include "commandErrors.h"
#include "commandObjects.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "curveKnots.h"
#include "host/splinedata.h"
#include "json.h"
#include "numberText.h"
#include "parameterLimits.h"
#include "parameterText.h"
#include "parameterUnits.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host params OBJECT [--json]\n"
    "  OBJECT: eyeball, head or rig\n";

bool hasLimits(const DescriptionEntry& e) {
  const std::string& type = e.type.Str();
  return type == "LONG" || type == "REAL" || type == "VECTOR" || type == "CYCLE";
}

std::string labelOf(const DescriptionEntry& e) {
  const auto it = e.attributes.find("NAME");
  return it == e.attributes.end() ? std::string() : it->second;
}

// The limits column: MIN..MAX or the items as the refusal of a value names them, "-" for none.
std::string limitsText(const DescriptionEntry& e) {
  if (!hasLimits(e)) return "-";
  if (ChoicesOf(e).empty() && !e.settings.Contains(DESC_MIN) && !e.settings.Contains(DESC_MAX)) return "-";
  return AllowedValues(e);
}

// The group path, outermost first: "Nose > Tip > Widths"; "-" outside any group.
std::string groupText(const DescriptionEntry& e) {
  std::string text;
  for (const std::string& g : e.group) text += (text.empty() ? "" : " > ") + g;
  return text.empty() ? "-" : text;
}

std::string unitText(const DescriptionEntry& e) {
  const std::string unit = UnitName(e);
  return unit.empty() ? "-" : unit;
}

void writeDefault(JsonWriter& w, const DescriptionEntry& e, const BaseContainer& bc) {
  const GeData* d = bc.GetDataPointer(e.id);
  const std::string& type = e.type.Str();
  const auto* curve = static_cast<const SplineData*>(bc.GetCustomDataType(e.id, CUSTOMDATATYPE_SPLINE));
  if (type == "SPLINE" && curve) {
    WriteCurveKnots(w, KnotsOf(*curve));
  } else if (!d || type == "LINK" || type == "BUTTON" || type == "SPLINE") {
    w.Null();
  } else if (type == "BOOL") {
    w.Boolean(d->GetInt32() != 0);
  } else if (type == "LONG" || type == "CYCLE") {
    w.Integer(d->GetInt32());
  } else if (type == "REAL") {
    w.Number(ShownNumber(e, d->GetFloat()));
  } else if (type == "VECTOR") {
    const Vector v = d->GetVector();
    w.BeginArray();
    w.Number(ShownNumber(e, v.x));
    w.Number(ShownNumber(e, v.y));
    w.Number(ShownNumber(e, v.z));
    w.EndArray();
  } else {
    w.Text(FormatParameter(bc, e.id));
  }
}

void printJson(const Description& description, const BaseContainer& bc) {
  JsonWriter w;
  w.BeginArray();
  for (const DescriptionEntry& e : description.Entries()) {
    w.BeginObject();
    w.Key("id");
    w.Integer(e.id);
    w.Key("symbol");
    w.Text(e.symbol.Str());
    w.Key("type");
    w.Text(e.type.Str());
    w.Key("label");
    w.Text(labelOf(e));
    w.Key("group");
    w.BeginArray();
    for (const std::string& g : e.group) w.Text(g);
    w.EndArray();
    w.Key("unit");
    if (UnitName(e).empty())
      w.Null();
    else
      w.Text(UnitName(e));
    w.Key("default");
    writeDefault(w, e, bc);
    const std::vector<ParameterChoice> choices = ChoicesOf(e);
    if (!choices.empty()) {
      w.Key("items");
      w.BeginArray();
      for (const ParameterChoice& c : choices) {
        w.BeginObject();
        w.Key("value");
        w.Integer(c.value);
        w.Key("label");
        w.Text(c.label);
        w.EndObject();
      }
      w.EndArray();
    } else if (hasLimits(e)) {
      // A vector whose parts have limits of their own gives them as [x, y, z].
      for (const auto& [key, name] : {std::pair{DESC_MIN, "min"}, std::pair{DESC_MAX, "max"}}) {
        if (!e.settings.Contains(key)) continue;
        w.Key(name);
        if (!HasPartLimits(e.settings)) {
          w.Number(ShownNumber(e, e.settings.GetFloat(key)));
          continue;
        }
        w.BeginArray();
        for (Int32 part = 0; part < 3; ++part) w.Number(ShownNumber(e, DescriptionLimit(e.settings, key, part)));
        w.EndArray();
      }
    }
    w.EndObject();
  }
  w.EndArray();
  std::printf("%s\n", w.Output().c_str());
}

// The columns a text takes in a terminal: one per character, two for the wide characters of East
// Asian scripts (the head's labels are Japanese), so that the columns line up.
size_t displayWidth(const std::string& text) {
  size_t width = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 1;
    UInt32 code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6);
    width += wide ? 2 : 1;
    i += length;
  }
  return width;
}

constexpr size_t kDefaultColumn = 6;

void printListing(const Description& description, const BaseContainer& bc) {
  std::vector<std::vector<std::string>> rows = {
      {"ID", "SYMBOL", "TYPE", "GROUP", "LABEL", "UNIT", "DEFAULT", "LIMITS"}};
  std::vector<bool> curve = {false};
  for (const DescriptionEntry& e : description.Entries()) {
    const std::string& type = e.type.Str();
    rows.push_back({std::to_string(e.id), e.symbol.Str(), type, groupText(e), "\"" + labelOf(e) + "\"", unitText(e),
                    type != "BUTTON" ? ShownParameter(e, bc) : "-", limitsText(e)});
    curve.push_back(type == "SPLINE");
  }
  // A curve's knots run over the default column rather than widening it for every row.
  std::vector<size_t> width(rows[0].size(), 0);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      if (!(curve[r] && c == kDefaultColumn)) width[c] = std::max(width[c], displayWidth(rows[r][c]));
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c + 1 < row.size(); ++c)
      line += row[c] + std::string(std::max(width[c], displayWidth(row[c])) - displayWidth(row[c]) + 2, ' ');
    line += row.back();
    std::printf("%s\n", line.c_str());
  }
}
}  // namespace

int RunParams(HostSession&, const std::vector<std::string>& args) {
  bool json = false;
  std::vector<std::string> words;
  std::string reason;
  if (!ParseCommandOptions(args, {{"--json", &json}}, &words, &reason)) return UsageError(kUsage, reason);
  if (words.size() != 1)
    return UsageError(kUsage, words.empty() ? "params needs an object" : "unexpected " + Quoted(words[1]));
  const CommandObject* target = FindCommandObject(words[0]);
  if (!target) return UsageError(kUsage, "unknown object " + Quoted(words[0]));
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "params", target->description, {}, SetBy::kValue);
  if (setUp != kExitOk) return setUp;
  const BaseContainer& bc = *scene.Object()->GetDataInstance();
  if (json)
    printJson(scene.Parameters(), bc);
  else
    printListing(scene.Parameters(), bc);
  return kExitOk;
}
