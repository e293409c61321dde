#include "headDescription.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "headParamMapping.h"
#include "headParamSet.h"
#include "headerFormat.h"
#include "paramLimits.h"
#include "paramNames.h"
#include "stageLists.h"

namespace {
// The groups an entry sits in, outermost first: the region, then the section, sub-section and
// heading that stand above its line in the region's header file.
using GroupPath = std::vector<std::string>;

struct Entry {
  GroupPath group;
  Int32 order;  // its place within its region (or among the controls)
  std::string line;
};

// A limit as the description writes it: the shortest text that reads back as the same number.
std::string numberText(Float v) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, v);
  return std::string(text, r.ptr);
}

// "MIN a MAX b" (each side only when it exists) for a parameter with limits, "MIN x,y,z MAX x,y,z"
// for a VECTOR's parts, else nothing.
std::string rangeOf(Int32 id) {
  if (FindPartLimit(id, 0)) {
    std::string min, max;
    for (Int32 part = 0; part < 3; ++part) {
      const PartLimit* p = FindPartLimit(id, part);
      min += (part ? "," : "") + numberText(p->min);
      max += (part ? "," : "") + numberText(p->max);
    }
    return "MIN " + min + " MAX " + max;
  }
  const ParamLimit* l = FindParamLimit(id);
  if (!l) return std::string();
  std::string s;
  if (l->min != kNoMin) s = "MIN " + numberText(l->min);
  if (l->max != kNoMax) s += (s.empty() ? "" : " ") + std::string("MAX ") + numberText(l->max);
  return s;
}

// A label that the description's quoting can hold: no double quotes, no tabs or line breaks.
std::string quoted(const std::string& text) {
  std::string s;
  for (char c : text) s += c == '"' ? '\'' : (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
  const size_t first = s.find_first_not_of(' ');
  const size_t last = s.find_last_not_of(' ');
  s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
  return "\"" + s + "\"";
}

// Where the header items of a region put its fields and curves: each one's group and its place
// in the header (fields without a define line have none: -1).
struct RegionPlaces {
  std::vector<GroupPath> fieldGroups;
  std::vector<Int32> fieldOrder;
  std::vector<GroupPath> curveGroups;
  std::vector<Int32> curveOrder;
  std::vector<std::string> curveNames;  // what the curve is: its own English name, else its group's
};

// A line of 81 '/' standing alone closes the section above it without opening another.
Bool isRuleLine(const char* text) {
  const std::string_view t = text ? text : "";
  return t.size() == 81 && t.find_first_not_of('/') == std::string_view::npos;
}

RegionPlaces placesOf(const RegionTable& table) {
  RegionPlaces p;
  p.fieldGroups.resize(table.fields.size());
  p.fieldOrder.assign(table.fields.size(), -1);
  p.curveGroups.resize(table.curves.size());
  p.curveOrder.assign(table.curves.size(), -1);
  p.curveNames.resize(table.curves.size());
  std::string section, subSection, heading;
  auto path = [&] {
    GroupPath g{table.english};
    for (const std::string* s : {&section, &subSection, &heading})
      if (!s->empty()) g.push_back(*s);
    return g;
  };
  Int32 order = 0;
  for (const HeaderItem& item : table.header) {
    const std::string english = item.english ? FormatTitle(item.english, item.number) : std::string();
    switch (item.kind) {
      case HeaderItem::Kind::Section:
        section = english;
        subSection.clear();
        heading.clear();
        break;
      case HeaderItem::Kind::SubSection:
        subSection = english;
        heading.clear();
        break;
      case HeaderItem::Kind::Heading:
        heading = english;
        break;
      case HeaderItem::Kind::EmptyLine:  // ends the heading's block
        heading.clear();
        break;
      case HeaderItem::Kind::Fixed:
        if (isRuleLine(item.text)) {
          section.clear();
          subSection.clear();
          heading.clear();
        }
        break;
      case HeaderItem::Kind::Defines: {
        const Int32 first = FindField(table, item.first);
        const Int32 last = FindField(table, item.last);
        for (Int32 i = first; i >= 0 && i <= last; ++i) {
          const size_t k = static_cast<size_t>(i);
          if (table.fields[k].form == ValueForm::None) continue;
          p.fieldGroups[k] = path();
          p.fieldOrder[k] = order++;
        }
        break;
      }
      case HeaderItem::Kind::Curve: {
        const Int32 c = FindCurve(table, item.first, item.number);
        if (c < 0) break;
        const size_t k = static_cast<size_t>(c);
        if (item.text) heading.clear();  // a curve's own heading stands in place of the one above
        p.curveGroups[k] = path();
        p.curveOrder[k] = order++;
        p.curveNames[k] = !english.empty() ? english : p.curveGroups[k].back();
        break;
      }
      default:
        break;
    }
  }
  // A field without a define line stands with the field after it; the last ones end the region.
  Int32 nextOrder = order;
  GroupPath nextGroup{table.english};
  for (size_t k = table.fields.size(); k-- > 0;) {
    if (p.fieldOrder[k] >= 0) {
      nextOrder = p.fieldOrder[k];
      nextGroup = p.fieldGroups[k];
    } else {
      p.fieldOrder[k] = nextOrder;
      p.fieldGroups[k] = nextGroup;
    }
  }
  for (size_t k = 0; k < table.curves.size(); ++k)
    if (p.curveOrder[k] < 0) {
      p.curveOrder[k] = order;
      p.curveGroups[k] = GroupPath{table.english};
      p.curveNames[k] = table.english;
    }
  return p;
}

// A curve's name ends in two letters (and "C_"): the coordinate normalised into the curve's
// parameter, then the one its value offsets (P with y or z: along the edges, in that coordinate).
struct AxisWord {
  const char* letters;
  const char* words;
};
constexpr AxisWord kParameterAxes[] = {
    {"X", "X"}, {"Y", "Y"}, {"Z", "Z"}, {"A", "angle"}, {"L", "length"},
};
constexpr AxisWord kOffsetAxes[] = {
    {"X", "X offset"},   {"Y", "Y offset"},      {"Z", "Z offset"},      {"V", "direction offset"},
    {"P", "edge slide"}, {"Py", "Y edge slide"}, {"Pz", "Z edge slide"}, {"L", "length offset"},
};

const char* wordsOf(std::span<const AxisWord> table, std::string_view letters) {
  for (const AxisWord& w : table)
    if (letters == w.letters) return w.words;
  return nullptr;
}

// "Z offset over length" for a name ending in "LZC_", or empty for a name without the two letters.
std::string curveAxes(const std::string& name) {
  std::string_view n = name;
  if (n.size() < 4 || n.substr(n.size() - 2) != "C_") return std::string();
  n.remove_suffix(2);
  const size_t offsetSize = n.back() == 'y' || n.back() == 'z' ? 2 : 1;
  if (n.size() < offsetSize + 1) return std::string();
  const char* offset = wordsOf(kOffsetAxes, n.substr(n.size() - offsetSize));
  const char* parameter = wordsOf(kParameterAxes, n.substr(n.size() - offsetSize - 1, 1));
  if (!offset || !parameter) return std::string();
  return std::string(offset) + " over " + parameter;
}

// The unit of a numeric field as the object shows it.
const char* unitOf(const FieldRow& row) {
  if (row.storage == Storage::Radians) return "DEGREE";
  if (row.ref.kind == FieldKind::Bool) return nullptr;
  if (row.ref.kind == FieldKind::Int32) return "COUNT";
  return row.measure == Measure::Ratio ? "RATIO" : "LENGTH";
}

const char* typeOf(const FieldRow& row) {
  if (row.part != VectorPart::None) return "VECTOR";
  switch (row.ref.kind) {
    case FieldKind::Float:
      return "REAL";
    case FieldKind::Bool:
      return "BOOL";
    case FieldKind::Int32:
      return "LONG";
    case FieldKind::Vector:
      return "VECTOR";
  }
  return "REAL";
}

const CompositeParam* compositeOf(const FieldRow& row) {
  if (row.part != VectorPart::None)
    for (const CompositeParam& p : kCompositeParams)
      if (p.id == row.id) return &p;
  return nullptr;
}

std::string symbolOf(const FieldRow& row) {
  const CompositeParam* p = compositeOf(row);
  return p ? p->symbol : row.name;
}

// A composite parameter is named as a whole; its rows' labels name the parts.
std::string labelOf(const FieldRow& row) {
  const CompositeParam* p = compositeOf(row);
  return p ? p->label : row.label ? row.label : "";
}

// True for the first row of a composite parameter, or a row with an id of its own.
Bool describesItsId(const RegionTable& table, const FieldRow& row) {
  if (row.id < 0 || row.mapping == Mapping::ReadOnly) return false;
  if (row.part == VectorPart::None) return true;
  for (const FieldRow& r : table.fields) {
    if (&r == &row) return true;
    if (r.id == row.id) return false;
  }
  return false;
}

std::string line(const char* type, Int32 id, const std::string& symbol, const std::string& name,
                 const std::string& more = std::string()) {
  std::string s = std::string(type) + " " + std::to_string(id) + " " + symbol;
  if (!name.empty()) s += " NAME " + quoted(name);
  if (!more.empty()) s += " " + more;
  return s;
}

void addRegion(const RegionTable& table, std::vector<Entry>& out) {
  const RegionPlaces places = placesOf(table);
  for (size_t i = 0; i < table.fields.size(); ++i) {
    const FieldRow& row = table.fields[i];
    if (!describesItsId(table, row)) continue;
    // Angles are kept in radians and shown in degrees; their limits are radians.
    const char* unit = unitOf(row);
    const std::string range = rangeOf(row.id);
    std::string more = unit ? std::string("UNIT ") + unit : std::string();
    if (!range.empty()) more += (more.empty() ? "" : " ") + range;
    out.push_back(
        {places.fieldGroups[i], places.fieldOrder[i], line(typeOf(row), row.id, symbolOf(row), labelOf(row), more)});
  }
  for (size_t i = 0; i < table.curves.size(); ++i) {
    const CurveRow& row = table.curves[i];
    if (row.id < 0) continue;
    const std::string symbol = FormatTitle(row.pattern, row.number);
    const std::string axes = curveAxes(symbol);
    const std::string label = axes.empty() ? places.curveNames[i] : places.curveNames[i] + ": " + axes;
    out.push_back({places.curveGroups[i], places.curveOrder[i], line("SPLINE", row.id, symbol, label)});
  }
}

std::string stageText(Int32 first, Int32 last) {
  return first == last ? "Stage " + std::to_string(first)
                       : "Stages " + std::to_string(first) + "-" + std::to_string(last);
}

// "item label" pairs: the none item, the previous sentinel, the stages, the next sentinel.
std::string stageItems(Int32 k) {
  const auto lists = StageLists();
  const StageList& list = lists[static_cast<size_t>(k)];
  std::string items = std::to_string(list.none) + " None";
  if (k > 0) {
    const StageList& prev = lists[static_cast<size_t>(k - 1)];
    items += ";" + std::to_string(list.previousSentinel) + " < " + stageText(prev.FirstStage(), prev.LastStage());
  }
  for (Int32 item = list.firstItem; item <= list.lastItem; ++item)
    items += ";" + std::to_string(item) + " Stage " + std::to_string(item - list.offset);
  if (k + 1 < kStageListCount) {
    const StageList& next = lists[static_cast<size_t>(k + 1)];
    items += ";" + std::to_string(list.nextSentinel) + " " + stageText(next.FirstStage(), next.LastStage()) + " >";
  }
  return items;
}

// After the regions: the build (stage lists, spline editor size), the rig link and the buttons.
void addControls(std::vector<Entry>& out) {
  const GroupPath build{"Build"}, rig{"Rig"}, buttons{"Buttons"};
  Int32 order = 0;
  const auto lists = StageLists();
  for (Int32 k = 0; k < kStageListCount; ++k) {
    const StageList& list = lists[static_cast<size_t>(k)];
    const std::string more =
        "MIN " + std::to_string(std::min(list.none, list.previousSentinel ? list.previousSentinel : list.firstItem)) +
        " MAX " + std::to_string(list.nextSentinel ? list.nextSentinel : list.lastItem) + " ITEMS " +
        quoted(stageItems(k));
    out.push_back({build, order++,
                   line("CYCLE", list.id, "OHEAD_STAGE_LIST" + std::to_string(k + 1),
                        "Build " + stageText(list.FirstStage(), list.LastStage()), more)});
  }
  out.push_back({build, order++,
                 line("LONG", OHEAD_SPLINE_GUI_SIZE, "OHEAD_SPLINE_GUI_SIZE", "Spline Editor Size", "UNIT COUNT MIN 60 MAX 4000")});
  out.push_back({rig, order++, line("LINK", OHEAD_RIG_LINK, "OHEAD_RIG_LINK", "Head Rig", "ACCEPT OheadBld")});
  out.push_back(
      {buttons, order++, line("BUTTON", OHEAD_EYE_SURROUND_RESET, "OHEAD_EYE_SURROUND_RESET", "Reset Eye Surround")});
  out.push_back({buttons, order++, line("BUTTON", OHEAD_FIX, "OHEAD_FIX", "Fix")});
  out.push_back({buttons, order++, line("BUTTON", OHEAD_RESET, "OHEAD_RESET", "Reset")});
  out.push_back({buttons, order++, line("BUTTON", OHEAD_EXPORT_DEFAULTS, "OHEAD_EXPORT_DEFAULTS", "Export Defaults")});
}

// The group lines between two entries: END for each group of before that after leaves, then GROUP
// for each group after enters; lines are indented by their depth.
void switchGroups(const GroupPath& before, const GroupPath& after, std::string& text) {
  size_t same = 0;
  while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
  for (size_t depth = before.size(); depth-- > same;) text += std::string(2 * depth, ' ') + "END\n";
  for (size_t depth = same; depth < after.size(); ++depth)
    text += std::string(2 * depth, ' ') + "GROUP " + quoted(after[depth]) + "\n";
}
}  // namespace

std::string HeadDescriptionText() {
  std::string text =
      "DESCRIPTION Ohead\n"
      "# Made from the head parameter tables by the build (describe-ohead); not edited by hand.\n"
      "# <TYPE> <id> <SYMBOL> [<KEY> <value>]..., in groups (GROUP <name> ... END): each region in\n"
      "# the record's order with the sections and headings of its header file, then the build, the\n"
      "# rig link and the buttons.\n"
      "# The container holds what is shown: full sizes (the record keeps some at half size), angles in\n"
      "# radians (shown in degrees), and the head size as one Vector of the three full sizes.\n";
  GroupPath open;
  auto write = [&](std::vector<Entry>& entries) {
    // Header order; a field without a define line stands before the field it goes with.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& e : entries) {
      switchGroups(open, e.group, text);
      open = e.group;
      text += std::string(2 * open.size(), ' ') + e.line + "\n";
    }
  };
  // An empty record (no curve allocated) to walk the region types in record order.
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    std::vector<Entry> entries;
    addRegion(std::remove_cvref_t<decltype(region)>::kTable, entries);
    write(entries);
  });
  std::vector<Entry> controls;
  addControls(controls);
  write(controls);
  switchGroups(open, GroupPath{}, text);
  return text;
}
