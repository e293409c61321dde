// The description of Ohead that the build writes into the plug-in folder: made from the current
// tables, and describing every id of the mapping with the right kind.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>

#include "headDescription.h"
#include "headParamMapping.h"
#include "headParamSet.h"
#include "host/description.h"
#include "paramLimits.h"
#include "stageLists.h"
#include "support/fileText.h"

namespace {
const std::string kFile = std::string(QV_PLUGIN_DIR) + "/res/description/Ohead.res";

class HeadDescription : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ParseDescriptionFile(Filename(String(kFile)), description_, &error)) << error;
  }
  const DescriptionEntry* find(Int32 id) const {
    for (const DescriptionEntry& e : description_.entries)
      if (e.id == id) return &e;
    return nullptr;
  }
  std::string attribute(const DescriptionEntry& e, const char* key) const {
    const auto it = e.attributes.find(key);
    return it == e.attributes.end() ? std::string() : it->second;
  }

  DescriptionTemplate description_;
};
}  // namespace

TEST_F(HeadDescription, ThePluginFolderHoldsTheDescriptionOfTheCurrentTables) {
  EXPECT_EQ(ReadFileText(kFile), HeadDescriptionText()) << "the build did not refresh " << kFile;
  EXPECT_EQ(description_.name, String("Ohead"));
}

TEST_F(HeadDescription, EveryIdIsDescribedOnceWithItsKind) {
  for (Int32 id = 1000; id <= 1563; ++id) {
    Int32 count = 0;
    for (const DescriptionEntry& e : description_.entries) count += e.id == id;
    EXPECT_EQ(count, id == 1196 || id == 1361 ? 0 : 1) << "id " << id;
  }
  const HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& table = std::remove_cvref_t<decltype(region)>::kTable;
    for (const FieldRow& row : table.fields) {
      const DescriptionEntry* e = find(row.id);
      ASSERT_NE(e, nullptr) << row.name;
      const char* type = row.part != VectorPart::None       ? "VECTOR"
                         : row.ref.kind == FieldKind::Float ? "REAL"
                         : row.ref.kind == FieldKind::Bool  ? "BOOL"
                         : row.ref.kind == FieldKind::Int32 ? "LONG"
                                                            : "VECTOR";
      EXPECT_EQ(e->type.Str(), type) << row.name;
      // Angles in degrees, counts for integers, no unit for a flag; lengths and ratios as the row says.
      const char* unit = row.storage == Storage::Radians    ? "DEGREE"
                         : row.ref.kind == FieldKind::Bool  ? ""
                         : row.ref.kind == FieldKind::Int32 ? "COUNT"
                         : row.measure == Measure::Ratio    ? "RATIO"
                                                            : "LENGTH";
      EXPECT_EQ(attribute(*e, "UNIT"), unit) << row.name;
      if (row.part == VectorPart::None && row.mapping == Mapping::ReadWrite) {
        EXPECT_EQ(e->symbol.Str(), row.name);
      }
    }
    for (const CurveRow& row : table.curves) {
      const DescriptionEntry* e = find(row.id);
      ASSERT_NE(e, nullptr) << row.pattern;
      EXPECT_EQ(e->type.Str(), "SPLINE") << row.pattern;
    }
  });
}

TEST_F(HeadDescription, ButtonsRigLinkAndEditorSize) {
  struct Row {
    Int32 id;
    const char* type;
    const char* symbol;
  } rows[] = {
      {1064, "BUTTON", "OHEAD_EYE_SURROUND_RESET"},
      {1559, "BUTTON", "OHEAD_FIX"},
      {1560, "BUTTON", "OHEAD_RESET"},
      {1561, "BUTTON", "OHEAD_EXPORT_DEFAULTS"},
      {1562, "LINK", "OHEAD_RIG_LINK"},
      {1563, "LONG", "OHEAD_SPLINE_GUI_SIZE"},
      {1000, "VECTOR", "OHEAD_HEAD_SIZE"},
  };
  for (const Row& r : rows) {
    const DescriptionEntry* e = find(r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(e->type.Str(), r.type) << r.id;
    EXPECT_EQ(e->symbol.Str(), r.symbol) << r.id;
  }
  // The rig link takes nothing but a head rig.
  EXPECT_EQ(attribute(*find(1562), "ACCEPT"), "OheadBld");
}

// The double eyelid's first and last column can be chosen only on the eye-surround rings, whose
// columns the builder numbers 0 to 17; the other integer fields carry no range.
TEST_F(HeadDescription, DoubleEyelidColumnsStayOnTheEyeSurroundRings) {
  // Within the surround rings' columns 0..17, where each builds a sound head with the other's default.
  for (const auto& [id, min, max] : {std::tuple{1087, "0", "6"}, std::tuple{1088, "2", "9"}}) {
    const DescriptionEntry* e = find(id);
    ASSERT_NE(e, nullptr) << id;
    EXPECT_EQ(attribute(*e, "MIN"), min) << id;
    EXPECT_EQ(attribute(*e, "MAX"), max) << id;
  }
  for (const DescriptionEntry& e : description_.entries)
    if (e.type.Str() == "LONG" && e.id != 1087 && e.id != 1088) {
      // The spline editor's size in pixels is no field of the record.
      EXPECT_EQ(attribute(e, "MIN"), e.id == 1563 ? "60" : "") << e.id;
    }
}

TEST_F(HeadDescription, StageListsOfferNoneTheirStagesAndTheSentinels) {
  struct Row {
    Int32 id;
    const char* items;
  } rows[] = {
      {1552,
       "1600 None;1601 Stage 0;1602 Stage 1;1603 Stage 2;1604 Stage 3;1605 Stage 4;1606 Stage 5;1607 Stage 6;"
       "1608 Stage 7;1609 Stage 8;1610 Stage 9;1611 Stage 10;1612 Stage 11;1613 Stages 12-18 >"},
      {1553,
       "1650 None;1651 < Stages 0-11;1652 Stage 12;1653 Stage 13;1654 Stage 14;1655 Stage 15;1656 Stage 16;"
       "1657 Stage 17;1658 Stage 18;1659 Stages 19-38 >"},
      {1558,
       "1900 None;1901 < Stages 88-104;1902 Stage 105;1903 Stage 106;1904 Stage 107;1905 Stage 108;"
       "1906 Stage 109;1907 Stage 110;1908 Stage 111;1909 Stage 112"},
  };
  for (const Row& r : rows) {
    const DescriptionEntry* e = find(r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(e->type.Str(), "CYCLE");
    EXPECT_EQ(attribute(*e, "ITEMS"), r.items) << r.id;
  }
  // Every list: the none item, its items and its sentinels, each once.
  for (const StageList& list : StageLists()) {
    const std::string items = ";" + attribute(*find(list.id), "ITEMS") + ";";
    auto offered = [&](Int32 v) { return items.find(";" + std::to_string(v) + " ") != std::string::npos; };
    EXPECT_TRUE(offered(list.none)) << list.id;
    for (Int32 v = list.firstItem; v <= list.lastItem; ++v) EXPECT_TRUE(offered(v)) << list.id << " item " << v;
    if (list.previousSentinel) {
      EXPECT_TRUE(offered(list.previousSentinel)) << list.id;
    }
    if (list.nextSentinel) {
      EXPECT_TRUE(offered(list.nextSentinel)) << list.id;
    }
  }
}

// Every row of the limits table reaches the description as the host reads it (angles in radians
// with their degree unit), and every number the description shows has both a minimum and a maximum.
TEST_F(HeadDescription, CarriesTheLimitsTable) {
  ASSERT_GT(ParamLimits().size(), 200u);
  for (const ParamLimit& l : ParamLimits()) {
    SCOPED_TRACE(l.id);
    const DescriptionEntry* e = find(l.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->settings.GetDataPointer(DESC_MIN) != nullptr, l.min != kNoMin);
    EXPECT_EQ(e->settings.GetDataPointer(DESC_MAX) != nullptr, l.max != kNoMax);
    if (l.min != kNoMin) {
      EXPECT_EQ(e->settings.GetFloat(DESC_MIN), l.min);
    }
    if (l.max != kNoMax) {
      EXPECT_EQ(e->settings.GetFloat(DESC_MAX), l.max);
    }
    EXPECT_LT(l.min, l.max);
  }
  // A vector's parts each have their own.
  for (const PartLimit& l : PartLimits()) {
    SCOPED_TRACE(std::to_string(l.id) + " " + l.name);
    const DescriptionEntry* e = find(l.id);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(DescriptionLimit(e->settings, DESC_MIN, l.part), l.min);
    EXPECT_EQ(DescriptionLimit(e->settings, DESC_MAX, l.part), l.max);
    EXPECT_LT(l.min, l.max);
  }
  // Every number is bounded on both sides; a field's limits all come from the table.
  for (const DescriptionEntry& e : description_.entries)
    if (e.type.Str() == "REAL" || e.type.Str() == "LONG" || e.type.Str() == "VECTOR") {
      EXPECT_NE(attribute(e, "MIN"), "") << e.id;
      EXPECT_NE(attribute(e, "MAX"), "") << e.id;
      EXPECT_TRUE(FindParamLimit(e.id) || FindPartLimit(e.id, 0) || e.type.Str() == "LONG") << e.id;
    }
  // A few rows as a user reads them: the skull's first exponent, its first ring angle (19.1 to 28.8
  // degrees), the lips' width, the eyeball's depth and the head size's parts.
  struct Row {
    Int32 id;
    const char* min;
    const char* max;
    const char* unit;
  } rows[] = {{1005, "0.1", "1.94", "RATIO"},
              {1003, "0.33335788713091696", "0.5026548245743669", "DEGREE"},
              {1282, "3.7", "5.9", "LENGTH"},
              {1045, "0.578", "0.802", "LENGTH"},
              {1000, "13.1,17.1,18.1", "16,27.5,25.5", "LENGTH"}};
  for (const Row& r : rows) {
    const DescriptionEntry* e = find(r.id);
    ASSERT_NE(e, nullptr) << r.id;
    EXPECT_EQ(attribute(*e, "MIN"), r.min) << r.id;
    EXPECT_EQ(attribute(*e, "MAX"), r.max) << r.id;
    EXPECT_EQ(attribute(*e, "UNIT"), r.unit) << r.id;
  }
}
