#include "headerFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "headParamSet.h"

namespace {
// A record of one field of each kind, described by its own rows.
struct Probe {
  Float f = 0.0;
  Bool b = false;
  Int32 i = 0;
  Vector v;
};

struct FormCase {
  const char* label;
  FieldRow row;
  Float f;
  unsigned char boolByte;
  Int32 i;
  Vector v;
  const char* expected;
};

// Curve families and factor rows are arrays: a row reaches one element.
struct ArrayProbe {
  Float a[3] = {};
  SplineDataDC c[2];
};

TEST(ParamTableRows, ReachTheElementsOfArrayMembers) {
  ArrayProbe p;
  constexpr FieldRef r = ParamRefAt<&ArrayProbe::a, 2>;
  static_assert(r.kind == FieldKind::Float);
  EXPECT_EQ(r.at(&p), &p.a[2]);
  const MemberAccess slot = CurveSlotAt<&ArrayProbe::c, 1>;
  EXPECT_EQ(slot(&p), &p.c[1]);
}

TEST(HeaderValueForms, EachFormWritesItsValueText) {
  using S = Storage;
  using F = ValueForm;
  // clang-format off
  const FormCase cases[] = {
      {"plain positive", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Plain, 1, 1, "c"}, 0.8, 0, 0, {}, " 0.800"},
      {"plain negative", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Plain, 1, 1, "c"}, -0.342, 0, 0, {}, "-0.342"},
      {"plain minus zero", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Plain, 1, 1, "c"}, -0.0, 0, 0, {}, "-0.000"},
      {"plain rounds", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Plain, 1, 1, "c"}, 0.0005, 0, 0, {}, " 0.001"},
      {"plain no exponent", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Plain, 1, 1, "c"}, 1e20, 0, 0, {},
       " 100000000000000000000.000"},
      {"half doubles", {"p", ParamRef<&Probe::f>, 1, S::Half, 0.0, F::Half, 1, 1, "c"}, 0.4, 0, 0, {}, "( 0.800*0.5)"},
      {"half of 7.1", {"p", ParamRef<&Probe::f>, 1, S::Half, 0.0, F::Half, 1, 1, "c"}, 7.1, 0, 0, {}, "( 14.200*0.5)"},
      {"paren", {"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Paren, 1, 1, "c"}, 2.5, 0, 0, {}, "( 2.500)"},
      {"radians in degrees", {"p", ParamRef<&Probe::f>, 1, S::Radians, 0.0, F::Rad, 1, 1, "c"}, 0.3490658503988659, 0,
       0, {}, "Rad( 20.000)"},
      {"vector", {"p", ParamRef<&Probe::v>, 1, S::AsIs, 0.0, F::Vector, 1, 1, "c"}, 0, 0, 0, {0.15, -0.15, 0},
       "Vector( 0.150, -0.150,  0.000)"},
      {"bool 1", {"p", ParamRef<&Probe::b>, 1, S::AsIs, 0.0, F::BoolText, 1, 1, "c"}, 0, 1, 0, {}, "true"},
      {"bool 0", {"p", ParamRef<&Probe::b>, 1, S::AsIs, 0.0, F::BoolText, 1, 1, "c"}, 0, 0, 0, {}, "false"},
      {"bool byte 2", {"p", ParamRef<&Probe::b>, 1, S::AsIs, 0.0, F::BoolText, 1, 1, "c"}, 0, 2, 0, {}, "false"},
      {"int", {"p", ParamRef<&Probe::i>, 1, S::AsIs, 0.0, F::Int, 1, 1, "c"}, 0, 0, -8, {}, "-8"},
      {"literal", FieldRow{"p", ParamRef<&Probe::f>, 1, S::AsIs, 0.0, F::Literal, 1, 1, "c"}.Literal("0.1"), 5.0, 0, 0,
       {}, "0.1"},
  };
  // clang-format on
  for (const FormCase& c : cases) {
    Probe p;
    p.f = c.f;
    std::memcpy(&p.b, &c.boolByte, 1);  // a byte the mapping could never store, as the host might
    p.i = c.i;
    p.v = c.v;
    std::string text;
    ASSERT_TRUE(ValueText(c.row, &p, text)) << c.label;
    EXPECT_EQ(text, c.expected) << c.label;
  }
}

TEST(HeaderValueForms, AFormThatDoesNotFitTheFieldIsRefused) {
  Probe p;
  std::string text = "unchanged";
  const FieldRow rows[] = {
      {"p", ParamRef<&Probe::v>, 1, Storage::AsIs, 0.0, ValueForm::Plain, 1, 1, "c"},
      {"p", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::Vector, 1, 1, "c"},
      {"p", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::BoolText, 1, 1, "c"},
      {"p", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::None, 1, 1, "c"},
      {"p", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::Literal, 1, 1, "c"},  // no literal
  };
  for (const FieldRow& row : rows) EXPECT_FALSE(ValueText(row, &p, text));
  EXPECT_EQ(text, "unchanged");
}

TEST(HeaderValueForms, NumbersUseAPointInEveryLocale) {
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* set = nullptr;
  for (const char* n : names)
    if ((set = std::setlocale(LC_NUMERIC, n))) break;
  if (!set) GTEST_SKIP() << "no locale with a decimal comma installed";
  const std::string text = FormatFloat3(-1.5);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "-1.500");
}

TEST(HeaderDefineLine, LayoutOfNameTabsValueTabsComment) {
  Probe p;
  p.f = 1.5;
  p.v = {0.15, -0.15, 0};
  struct Case {
    FieldRow row;
    const char* expected;
  } cases[] = {
      {{"cmW_DefBrowBtmIn", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::Plain, 2, 2, "幅(X)"},
       "#define cmW_DefBrowBtmIn\t\t 1.500\t\t//\t幅(X)\n"},
      // A tab in place of the blank after #define.
      {FieldRow{"cmD_DefTempleMd", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::Plain, 3, 3, "高さ(Z)"}
           .TabAfterDefine(),
       "#define\tcmD_DefTempleMd\t\t\t 1.500\t\t\t//\t高さ(Z)\n"},
      // No comment: the line ends after the value.
      {{"cmDefEyeArd1", ParamRef<&Probe::v>, 1, Storage::AsIs, 0.0, ValueForm::Vector, 3, 0, nullptr},
       "#define cmDefEyeArd1\t\t\tVector( 0.150, -0.150,  0.000)\n"},
      {FieldRow{"cmW_DefEyelid_3", ParamRef<&Probe::f>, 1, Storage::AsIs, 0.0, ValueForm::Literal, 3, 7,
                "ポイント3の中央からの幅"}
           .Literal("0.1"),
       "#define cmW_DefEyelid_3\t\t\t0.1\t\t\t\t\t\t\t//\tポイント3の中央からの幅\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    ASSERT_TRUE(DefineLine(c.row, &p, line));
    EXPECT_EQ(line, c.expected);
  }
}

// Column reached from column col by n tabs with tab stops every 4 columns.
int AfterTabs(int col, int n) {
  for (int k = 0; k < n; ++k) col = (col / 4 + 1) * 4;
  return col;
}

// Width of a value text when every "% .03f" counts as six characters.
int NominalWidth(const FieldRow& row, const void* record) {
  switch (row.form) {
    case ValueForm::Plain:
      return 6;
    case ValueForm::Half:
      return 12;  // "(" + 6 + "*0.5)"
    case ValueForm::Paren:
      return 8;
    case ValueForm::Rad:
      return 11;
    case ValueForm::Vector:
      return 30;
    default: {
      std::string text;
      return ValueText(row, record, text) ? static_cast<int>(text.size()) : -1;
    }
  }
}

// The tab counts are copied from the region tables, not computed; this checks them against the
// alignment rule (names to column 32, comments to column 48) and lists the lines the tables give
// off the rule on purpose, so that a mistyped count shows up.
TEST(HeaderDefineLine, TabCountsFollowTheAlignmentRuleExceptWhereTheTablesSayOtherwise) {
  const std::set<std::string> offRule = {
      // General: long names, and the forehead and vertical lines whose comments sit at 44.
      "cmW_DefBrowBtmIn", "cmH_DefBrowBtmIn", "cmD_DefBrowBtmIn", "cmW_DefBrowBtmOu", "cmH_DefBrowBtmOu",
      "cmD_DefBrowBtmOu", "cmH_DefBrowTip",   "cmD_DefBrowTip",   "cmBrowEBRatioIn",  "cmBrowEBRatioMd",
      "cmBrowEBRatioOu",  "cmH_DefHCCt",      "cmH_DefLJawBtmC",  "cmH_DefLJawBtmOu", "cmD_DefEyeCtIn",
      "cmD_DefEyeCtOu",   "cmD_DefUJawIn",    "cmD_DefUJawOu",
      // Eye: the corner, eyelid and double-eyelid lines (comments at 44), the fixed eyelid-width
      // lines (comments at 60).
      "cmW_CanthusIn", "cmD_CanthusIn", "cmD_CanthusOu", "cmW_DefEyelid_1", "cmW_DefEyelid_2", "cmW_DefEyelid_3",
      "cmW_DefEyelid_4", "cmW_DefEyelid_5", "cmW_DefEyelid_6", "cmW_DefEyelid_7", "cmW_DefEyelid_8",
      "cmL_DefEyelidClearance", "cmT_DefEyelid", "cmDefDblEyelid", "cmDefDblEyelidBegin", "cmdefDblEyelidEnd",
      "cmH_DefDblEyelid", "cmD_DefDblEyelid",
      // Cheek: every comment at 44.
      "cmW_DefCheekBoneTop", "cmH_DefCheekBoneTop", "cmD_DefCheekBoneTop", "cmW_DefCheekOuCt", "cmH_DefCheekOuCt",
      "cmD_DefCheekOuCt",
      // LNose: the Bool line's comment sits at 52.
      "cmNoseSeptumTTipRv",
      // Head: every factor line has two tabs on each side of its value.
      "cmHeadRadiusV1", "cmHeadRadiusV2", "cmHeadRadiusV3", "cmHeadRadiusV4", "cmHeadRadiusV5", "cmHeadRadiusV6",
      "cmHeadRadiusV7", "cmHeadRadiusV8", "cmHeadRadiusU1", "cmHeadRadiusU2", "cmHeadRadiusU3", "cmHeadRadiusU4",
      "cmHeadRadiusU5", "cmHeadRadiusU6", "cmHeadRadiusU7", "cmHeadRadiusU8", "cmHeadRadiusU9", "cmHeadRadiusU10",
      "cmHeadRadiusU11", "cmHeadRadiusU12", "cmHeadRadiusU13", "cmHeadRadiusU14", "cmHeadRadiusU15",
      "cmHeadRadiusU16", "cmHeadRadiusU17", "cmHeadRadiusU18",
      // Neck: the nape-hollow values start at column 28.
      "cmD_NapeHollow1", "cmD_NapeHollow2", "cmD_NapeHollow3", "cmD_NapeHollow4", "cmD_NapeHollow5",
  };
  HeadParamSet record(1);
  std::set<std::string> found;
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    for (const FieldRow& row : t.fields) {
      if (row.form == ValueForm::None) continue;
      const int valueCol = AfterTabs(8 + static_cast<int>(std::strlen(row.name)), row.tabsAfterName);
      bool onRule = valueCol == 32;
      if (row.comment) onRule = onRule && AfterTabs(32 + NominalWidth(row, &region), row.tabsAfterValue) == 48;
      if (!onRule) found.insert(row.name);
    }
  });
  EXPECT_EQ(found, offRule);
}

TEST(HeaderElements, BannerSectionSubSectionHeading) {
  const std::string s100(100, '/'), s81(81, '/');
  EXPECT_EQ(BannerText("T"), s100 + "\n" + s100 + "\n//\n//\tT\n//\n\n" + s81 + "\n" + s81 + "\n//\tデフォルト値\n");
  EXPECT_EQ(SectionText("T"), "\n" + s81 + "\n//\tT\n");
  EXPECT_EQ(SubSectionText("T"), "\n//" + std::string(79, '-') + "\n//\tT\n");
  EXPECT_EQ(HeadingText("T"), "\n//\tT\n");
  EXPECT_EQ(FormatTitle("こめかみU%d(ZX)曲線", 3), "こめかみU3(ZX)曲線");
  EXPECT_EQ(FormatTitle("額先端", 3), "額先端");
}

TEST(HeaderElements, CurveNamesAreFormedInAThirtyTwoByteBuffer) {
  char name[kCurveNameSize];
  FormatCurveName(name, "cmDefNoseWgY%d_LXC_", 5);
  EXPECT_STREQ(name, "cmDefNoseWgY5_LXC_");
  FormatCurveName(name, "cmDefAVeryLongCurveNamePattern%d_LXC_", 12);
  EXPECT_EQ(std::strlen(name), 31u);
  EXPECT_STREQ(name, "cmDefAVeryLongCurveNamePattern1");
}

// The fifteen files: number, word and title as the export names them.
TEST(HeaderFiles, NamesAndTitlesOfTheFifteenRegions) {
  const struct {
    const char* file;
    const char* title;
  } expected[] = {
      {"\\exHeadParams01_GeneralDef.h", "概形パラメータ"},    {"\\exHeadParams02_EBrowDef.h", "眉部パラメータ"},
      {"\\exHeadParams03_EyeDef.h", "目部パラメータ"},        {"\\exHeadParams04_TempleDef.h", "こめかみ部パラメータ"},
      {"\\exHeadParams05_CheekDef.h", "頬部パラメータ"},      {"\\exHeadParams06_UNoseDef.h", "鼻上部パラメータ"},
      {"\\exHeadParams07_LNoseDef.h", "鼻下部パラメータ"},    {"\\exHeadParams08_LNoseWDef.h", "鼻翼部パラメータ"},
      {"\\exHeadParams09_UJawDef.h", "上顎部パラメータ"},     {"\\exHeadParams10_MouthDef.h", "口部パラメータ"},
      {"\\exHeadParams11_LJawDef.h", "下顎部パラメータ"},     {"\\exHeadParams12_HeadDef.h", "頭部パラメータ"},
      {"\\exHeadParams13_SideFaceDef.h", "側顔部パラメータ"}, {"\\exHeadParams14_BtmFaceDef.h", "底顔部パラメータ"},
      {"\\exHeadParams15_NeckDef.h", "首部パラメータ"},
  };
  HeadParamSet record(0);
  int n = 0;
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    EXPECT_EQ(t.number, n + 1);
    EXPECT_EQ(HeaderFileName(t).Str(), expected[n].file);
    EXPECT_EQ(HeaderFileTitle(t), expected[n].title);
    ++n;
  });
  EXPECT_EQ(n, 15);
}

// Every Japanese text the export writes must have a code page 932 form in the generated table.
TEST(HeaderCodePage, EveryTextOfEveryRegionConverts) {
  std::vector<std::string> texts = {BannerText("")};
  HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    texts.push_back(HeaderFileTitle(t));
    for (const FieldRow& row : t.fields) {
      if (row.comment) texts.push_back(row.comment);
      if (row.literal) texts.push_back(row.literal);
    }
    for (const HeaderItem& item : t.header)
      if (item.text) texts.push_back(FormatTitle(item.text, item.number));
  });
  for (const std::string& text : texts) {
    std::string out;
    EXPECT_TRUE(ToCp932(text, out)) << text;
  }
  std::string mouth;
  ASSERT_TRUE(ToCp932("口部パラメータ", mouth));
  EXPECT_EQ(mouth, "\x8C\xFB\x95\x94\x83\x70\x83\x89\x83\x81\x81\x5B\x83\x5E");
}

// Every define line and every curve appears exactly once in its region's file, and every item
// names rows that exist.
TEST(HeaderTables, ItemsCoverEveryExportedRowOnce) {
  HeadParamSet record(0);
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    std::vector<int> fieldUses(t.fields.size()), curveUses(t.curves.size());
    for (const HeaderItem& item : t.header) {
      if (item.kind == HeaderItem::Kind::Defines) {
        const Int32 first = FindField(t, item.first), last = FindField(t, item.last);
        ASSERT_GE(first, 0) << t.word << " " << item.first;
        ASSERT_GE(last, first) << t.word << " " << item.last;
        for (Int32 i = first; i <= last; ++i)
          if (t.fields[static_cast<std::size_t>(i)].form != ValueForm::None) ++fieldUses[static_cast<std::size_t>(i)];
      } else if (item.kind == HeaderItem::Kind::Curve) {
        const Int32 c = FindCurve(t, item.first, item.number);
        ASSERT_GE(c, 0) << t.word << " " << item.first << " " << item.number;
        ++curveUses[static_cast<std::size_t>(c)];
      }
    }
    for (std::size_t i = 0; i < t.fields.size(); ++i)
      EXPECT_EQ(fieldUses[i], t.fields[i].form == ValueForm::None ? 0 : 1) << t.word << " " << t.fields[i].name;
    for (std::size_t i = 0; i < t.curves.size(); ++i)
      EXPECT_EQ(curveUses[i], 1) << t.word << " " << t.curves[i].pattern << " " << t.curves[i].number;
    ASSERT_FALSE(t.header.empty());
    EXPECT_EQ(t.header[0].kind, HeaderItem::Kind::Banner) << t.word;
  });
}

// What the mapping and the description rely on: a stored half is written as a half, an angle in
// radians as an angle; ids are unique except the head size's three components and the field read
// from the id of another.
TEST(HeaderTables, StorageFormsAndIdsAgree) {
  HeadParamSet record(0);
  std::set<Int32> ids;
  record.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    for (const FieldRow& row : t.fields) {
      // Half and Rad forms exactly for the fields stored half and in radians.
      if (row.form != ValueForm::None) {
        EXPECT_EQ(row.form == ValueForm::Half, row.storage == Storage::Half) << row.name;
        EXPECT_EQ(row.form == ValueForm::Rad, row.storage == Storage::Radians) << row.name;
      }
      const bool shared = row.part > VectorPart::X || row.mapping == Mapping::ReadOnly;
      if (!shared && row.id >= 0) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.name << " " << row.id;
      }
    }
    for (const CurveRow& c : t.curves) {
      EXPECT_TRUE(ids.insert(c.id).second) << c.pattern << " " << c.id;
      EXPECT_GE(c.knotCount, 3) << c.pattern;
      EXPECT_LE(c.knotCount, kMaxCurveKnots) << c.pattern;
    }
  });
}
}  // namespace
