#include "headDescription.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <vector>

#include "headParamMapping.h"
#include "headParamSet.h"
#include "headerFormat.h"
#include "paramLimits.h"
#include "stageLists.h"

namespace {
struct Entry {
  Int32 id;
  Int32 region;  // 0: not a region parameter
  std::string line;
};

// Parameters that several fields make up (the head size, one Vector of three fields), by id.
struct CompositeParam {
  Int32 id;
  const char* symbol;
};
constexpr CompositeParam kCompositeParams[] = {{1000, "OHEAD_HEAD_SIZE"}};

// A limit as the description writes it: the shortest text that reads back as the same number.
std::string numberText(Float v) {
  char text[32];
  const auto r = std::to_chars(text, text + sizeof text, v);
  return std::string(text, r.ptr);
}

// "MIN a MAX b" (each side only when it exists) for a parameter with limits, else nothing.
std::string rangeOf(Int32 id) {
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

std::string joined(const std::string& title, const char* comment) {
  if (!comment || !*comment) return title;
  return title.empty() ? std::string(comment) : title + " / " + comment;
}

// Labels of a region's fields and curves: the comment of each define line under the heading it
// stands below in the region's header file, and each curve's own heading.
struct RegionLabels {
  std::vector<std::string> fields;
  std::vector<std::string> curves;
};

RegionLabels labelsOf(const RegionTable& table) {
  RegionLabels labels{std::vector<std::string>(table.fields.size()), std::vector<std::string>(table.curves.size())};
  std::string title;
  for (const HeaderItem& item : table.header) {
    switch (item.kind) {
      case HeaderItem::Kind::Section:
      case HeaderItem::Kind::SubSection:
      case HeaderItem::Kind::Heading:
        title = FormatTitle(item.text, item.number);
        break;
      case HeaderItem::Kind::EmptyLine:  // ends the heading's block
        title.clear();
        break;
      case HeaderItem::Kind::Defines: {
        const Int32 first = FindField(table, item.first);
        const Int32 last = FindField(table, item.last);
        for (Int32 i = first; i >= 0 && i <= last; ++i)
          labels.fields[static_cast<size_t>(i)] = joined(title, table.fields[static_cast<size_t>(i)].comment);
        break;
      }
      case HeaderItem::Kind::Curve: {
        const Int32 c = FindCurve(table, item.first, item.number);
        if (c >= 0) labels.curves[static_cast<size_t>(c)] = item.text ? FormatTitle(item.text, item.number) : title;
        break;
      }
      default:
        break;
    }
  }
  return labels;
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

std::string symbolOf(const FieldRow& row) {
  if (row.part != VectorPart::None)
    for (const CompositeParam& p : kCompositeParams)
      if (p.id == row.id) return p.symbol;
  return row.name;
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
  const RegionLabels labels = labelsOf(table);
  for (size_t i = 0; i < table.fields.size(); ++i) {
    const FieldRow& row = table.fields[i];
    if (!describesItsId(table, row)) continue;
    const std::string& label = labels.fields[i];
    // A composite parameter is named by its heading alone; its rows' comments name the parts.
    std::string name = row.part != VectorPart::None ? label.substr(0, label.find(" / ")) : label;
    // Angles are kept in radians and shown in degrees; their limits are radians.
    const std::string range = rangeOf(row.id);
    std::string more = row.storage == Storage::Radians ? "UNIT DEGREE" : "";
    if (!range.empty()) more += (more.empty() ? "" : " ") + range;
    out.push_back({row.id, table.number, line(typeOf(row), row.id, symbolOf(row), name, more)});
  }
  for (size_t i = 0; i < table.curves.size(); ++i) {
    const CurveRow& row = table.curves[i];
    if (row.id < 0) continue;
    const std::string symbol = FormatTitle(row.pattern, row.number);
    out.push_back({row.id, table.number, line("SPLINE", row.id, symbol, labels.curves[i])});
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

void addControls(std::vector<Entry>& out) {
  out.push_back({OHEAD_EYE_SURROUND_RESET, 3,
                 line("BUTTON", OHEAD_EYE_SURROUND_RESET, "OHEAD_EYE_SURROUND_RESET", "Reset Eye Surround")});
  const auto lists = StageLists();
  for (Int32 k = 0; k < kStageListCount; ++k) {
    const StageList& list = lists[static_cast<size_t>(k)];
    const std::string more =
        "MIN " + std::to_string(std::min(list.none, list.previousSentinel ? list.previousSentinel : list.firstItem)) +
        " MAX " + std::to_string(list.nextSentinel ? list.nextSentinel : list.lastItem) + " ITEMS " +
        quoted(stageItems(k));
    out.push_back({list.id, 0,
                   line("CYCLE", list.id, "OHEAD_STAGE_LIST" + std::to_string(k + 1),
                        "Build " + stageText(list.FirstStage(), list.LastStage()), more)});
  }
  out.push_back({OHEAD_FIX, 0, line("BUTTON", OHEAD_FIX, "OHEAD_FIX", "Fix")});
  out.push_back({OHEAD_RESET, 0, line("BUTTON", OHEAD_RESET, "OHEAD_RESET", "Reset")});
  out.push_back(
      {OHEAD_EXPORT_DEFAULTS, 0, line("BUTTON", OHEAD_EXPORT_DEFAULTS, "OHEAD_EXPORT_DEFAULTS", "Export Defaults")});
  out.push_back({OHEAD_RIG_LINK, 0, line("LINK", OHEAD_RIG_LINK, "OHEAD_RIG_LINK", "Head Rig", "ACCEPT OheadBld")});
  // The spline editor's size in pixels, from a usable one to a large screen.
  out.push_back(
      {OHEAD_SPLINE_GUI_SIZE, 0,
       line("LONG", OHEAD_SPLINE_GUI_SIZE, "OHEAD_SPLINE_GUI_SIZE", "Spline Editor Size", "MIN 60 MAX 4000")});
}
}  // namespace

std::string HeadDescriptionText() {
  std::vector<Entry> entries;
  std::vector<const RegionTable*> regions;
  // An empty record (no curve allocated) to walk the region types in record order.
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    regions.push_back(&table);
    addRegion(table, entries);
  });
  addControls(entries);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });

  std::string text =
      "DESCRIPTION Ohead\n"
      "# Made from the head parameter tables by the build (describe-ohead); not edited by hand.\n"
      "# <TYPE> <id> <SYMBOL> [<KEY> <value>]...\n"
      "# The container holds what is shown: full sizes (the record keeps some at half size), angles in\n"
      "# radians (shown in degrees), and the head size as one Vector of the three full sizes.\n";
  Int32 region = -1;
  for (const Entry& e : entries) {
    if (e.region != region) {
      region = e.region;
      const auto t =
          std::find_if(regions.begin(), regions.end(), [&](const RegionTable* r) { return r->number == region; });
      if (t != regions.end())
        text += "# " + std::to_string(region) + " " + (*t)->word + ": " + (*t)->title + "\n";
      else
        text += "# Build stages, buttons, rig link and editor size\n";
    }
    text += e.line + "\n";
  }
  return text;
}
