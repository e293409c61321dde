// The three objects' descriptions as a user reads them: every parameter in a group, labelled in
// English, once per group, and every number with its unit. The head's groups follow its record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "headParamSet.h"
#include "host/description.h"
#include "paramTable.h"

namespace {
DescriptionTemplate parsed(const char* object) {
  DescriptionTemplate t;
  std::string error;
  const std::string file = std::string(QV_PLUGIN_DIR) + "/res/description/" + object + ".res";
  EXPECT_TRUE(ParseDescriptionFile(Filename(String(file)), t, &error)) << error;
  return t;
}

std::string attribute(const DescriptionEntry& e, const char* key) {
  const auto it = e.attributes.find(key);
  return it == e.attributes.end() ? std::string() : it->second;
}

std::string pathOf(const DescriptionEntry& e) {
  std::string path;
  for (const std::string& g : e.group) path += "/" + g;
  return path;
}

bool isPrintableAscii(const std::string& s) {
  for (const char c : s)
    if (c < ' ' || c > '~') return false;
  return true;
}

const DescriptionEntry* find(const DescriptionTemplate& t, Int32 id) {
  for (const DescriptionEntry& e : t.entries)
    if (e.id == id) return &e;
  return nullptr;
}

const char* const kObjects[] = {"Oeyeball", "Ohead", "OheadBld"};
}  // namespace

TEST(DescriptionGroups, EveryEntryIsGroupedAndLabelledInEnglishOncePerGroup) {
  for (const char* object : kObjects) {
    SCOPED_TRACE(object);
    const DescriptionTemplate t = parsed(object);
    ASSERT_FALSE(t.entries.empty());
    std::map<std::string, std::set<std::string>> labels;  // by group path
    for (const DescriptionEntry& e : t.entries) {
      SCOPED_TRACE(e.id);
      EXPECT_FALSE(e.group.empty());
      for (const std::string& g : e.group) EXPECT_TRUE(!g.empty() && isPrintableAscii(g)) << pathOf(e);
      const std::string label = attribute(e, "NAME");
      EXPECT_FALSE(label.empty());
      EXPECT_TRUE(isPrintableAscii(label)) << label;
      EXPECT_TRUE(labels[pathOf(e)].insert(label).second) << "\"" << label << "\" twice in " << pathOf(e);
    }
  }
}

TEST(DescriptionGroups, EveryNumberHasAUnit) {
  const std::set<std::string> units = {"LENGTH", "RATIO", "DEGREE", "COUNT"};
  for (const char* object : kObjects) {
    for (const DescriptionEntry& e : parsed(object).entries) {
      const std::string type = e.type.Str();
      if (type == "REAL" || type == "LONG" || type == "VECTOR") {
        EXPECT_EQ(units.count(attribute(e, "UNIT")), 1u) << object << " " << e.id << " " << attribute(e, "UNIT");
      }
    }
  }
}

// One group per region in the record's order (each region's parameters together), then the build,
// the rig link and the buttons; every field and curve of the tables is in its region's group.
TEST(DescriptionGroups, HeadGroupsFollowTheRecord) {
  const DescriptionTemplate t = parsed("Ohead");
  std::vector<std::string> outer;
  for (const DescriptionEntry& e : t.entries)
    if (!e.group.empty() && (outer.empty() || outer.back() != e.group[0])) outer.push_back(e.group[0]);

  std::vector<std::string> expected;
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    expected.push_back(table.english);
    for (const FieldRow& row : table.fields) {
      const DescriptionEntry* e = row.mapping == Mapping::ReadOnly ? nullptr : find(t, row.id);
      if (e) {
        ASSERT_FALSE(e->group.empty()) << row.name;
        EXPECT_EQ(e->group[0], table.english) << row.name;
      }
    }
    for (const CurveRow& row : table.curves) {
      const DescriptionEntry* e = find(t, row.id);
      ASSERT_NE(e, nullptr) << row.pattern;
      ASSERT_FALSE(e->group.empty()) << row.pattern;
      EXPECT_EQ(e->group[0], table.english) << row.pattern;
    }
  });
  for (const char* g : {"Build", "Rig", "Buttons"}) expected.push_back(g);
  EXPECT_EQ(outer, expected);

  // The sections and headings of the header file below the region: the eye socket's lower inner
  // point, an eyelid tip curve under the eyelids, a ring curve under its sub-section, a field
  // without a define line with the field after it, and the stage lists in the build.
  struct Row {
    Int32 id;
    std::vector<std::string> group;
  } rows[] = {
      {1046, {"Eye", "Lower inner eye socket"}},
      {1080, {"Eye", "Eyelids (eight-point shape)"}},
      {1109, {"Eye", "Eye socket ring curves", "Upper socket rings 1-4"}},
      {1286, {"Mouth", "Upper lip"}},
      {1003, {"Overall shape", "Skull", "Curvature"}},
      {1552, {"Build"}},
      {1563, {"Build"}},
  };
  for (const Row& r : rows) {
    const DescriptionEntry* e = find(t, r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(e->group, r.group) << r.id;
  }
}

// Labels say what the user sees and changes: a stored half by its full size, a curve by the
// coordinate it offsets over the one it runs along, the rig's two unused links apart.
TEST(DescriptionGroups, LabelsNameTheShownValue) {
  const DescriptionTemplate head = parsed("Ohead");
  struct Row {
    Int32 id;
    const char* label;
  } rows[] = {
      {1043, "Eyeball diameter"},
      {1000, "Head size (width, height, depth)"},
      {1282, "Lips full width (X)"},
      {1017, "Inner forehead bottom depth (Z)"},
      {1470, "Bottom face line U10e: Y offset over Z"},
      {1080, "Upper eyelid tip: Z offset over length"},
      {1091, "Radial socket curve 1: edge slide over length"},
      {1159, "Ridge row Y1: Y edge slide over length"},
      {1439, "Side-head line V5: X offset over angle"},
      {1081, "Upper eyelid tip: direction offset over length"},
  };
  for (const Row& r : rows) {
    const DescriptionEntry* e = find(head, r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(attribute(*e, "NAME"), r.label) << r.id;
  }
  // Every field stored at half its size is shown whole, and its label says so.
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    for (const FieldRow& row : std::remove_cvref_t<decltype(region)>::kTable.fields) {
      if (row.storage != Storage::Half || row.part != VectorPart::None) continue;
      const std::string label = attribute(*find(head, row.id), "NAME");
      EXPECT_TRUE(label.find("full width") != std::string::npos || label.find("diameter") != std::string::npos)
          << row.name << ": " << label;
    }
  });

  const DescriptionTemplate rig = parsed("OheadBld");
  ASSERT_NE(find(rig, 1006), nullptr);
  ASSERT_NE(find(rig, 1007), nullptr);
  EXPECT_NE(attribute(*find(rig, 1006), "NAME"), attribute(*find(rig, 1007), "NAME"));
}
