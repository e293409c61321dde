// The eyebrow, temple and cheek regions: their files, defaults and ids.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "cheekParams.h"
#include "eBrowParams.h"
#include "exactDefaults.h"
#include "regionExportTesting.h"
#include "regionTableLookup.h"
#include "templeParams.h"

namespace {
// The three regions alone with their defaults.
struct DefaultRegions {
  // Each region starts from its defaults; a record built without SetDefaults has no curves, as the
  // empty temple further down shows.
  DefaultRegions() {
    eBrow.SetDefaults();
    temple.SetDefaults();
    cheek.SetDefaults();
  }
  EBrowParams eBrow;
  TempleParams temple;
  CheekParams cheek;
};

using BrowTempleCheekExportTest = RegionExportTest;

// Pairs a golden file name with the call that exports that region into a folder, so one loop
// covers all three regions.
struct FileCase {
  const char* file;
  std::function<Bool(const DefaultRegions&, const String&)> exportDef;
};

const FileCase kFiles[] = {
    {"exHeadParams02_EBrowDef.h", [](const DefaultRegions& r, const String& f) { return r.eBrow.ExportDef(f); }},
    {"exHeadParams04_TempleDef.h", [](const DefaultRegions& r, const String& f) { return r.temple.ExportDef(f); }},
    {"exHeadParams05_CheekDef.h", [](const DefaultRegions& r, const String& f) { return r.cheek.ExportDef(f); }},
};

TEST_F(BrowTempleCheekExportTest, DefaultsMatchTheGoldenFiles) {
  DefaultRegions r;
  for (const FileCase& c : kFiles)
    ExpectExportMatchesGolden([&](const String& folder) { return c.exportDef(r, folder); }, c.file);
}

// A curve that cannot give its block ends the file just before the block's heading. The temple
// file goes line by line (U1 ZX, U1 ZY, U2 ZX, ...), unlike the record.
TEST_F(BrowTempleCheekExportTest, ACurveWithoutItsBlockEndsTheFileBeforeItsHeading) {
  // Gives the golden text up to the named heading, which is what an export that stops at that
  // block should leave on disk.
  const auto before = [](const char* file, const std::string& heading) {
    return TextBeforeHeading(GoldenFile(file), heading);
  };
  {
    DefaultRegions r;
    // Index 1 is the U2 curve, so the inserted knot gives its ZY curve a fourth knot; because the
    // file goes line by line, U2 ZX is still written and the file stops before the U2(ZY) heading.
    ASSERT_GE(r.temple.cmDefTempleUZYC_[1].GetData()->InsertKnot(0.75, 0.0), 0);  // 4 knots, 3 expected
    EXPECT_FALSE(r.temple.ExportDef(Folder()));
    EXPECT_EQ(Written("exHeadParams04_TempleDef.h"), before("exHeadParams04_TempleDef.h", "こめかみU2(ZY)曲線"));
  }
  {
    DefaultRegions r;
    // Three knots where the eyebrow's five are expected.
    const Vector2d p[3] = {{0, 0}, {0.5, 0}, {1, 0}}, t[3] = {};
    // The same zero array serves as both tangent arrays; the point is only that the knot count is
    // three, not five.
    ASSERT_TRUE(r.eBrow.cmDefEyebrowXYC_.SetFromKnots(3, p, t, t));
    EXPECT_FALSE(r.eBrow.ExportDef(Folder()));
    EXPECT_EQ(Written("exHeadParams02_EBrowDef.h"), before("exHeadParams02_EBrowDef.h", "XY"));
  }
  {
    // Without defaults no temple curve exists, so the export stops at the first curve block and
    // the last line written is the middle point's depth define, showing 0.000.
    TempleParams empty;
    EXPECT_FALSE(empty.ExportDef(Folder()));
    const std::string text = Written("exHeadParams04_TempleDef.h");
    EXPECT_EQ(text.find("cmDefTempleU"), std::string::npos);
    // Searching back from size() - 2 skips the final newline, so the substring is exactly the last
    // line.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              "#define\tcmD_DefTempleMd\t\t\t 0.000\t\t\t//\t" + Cp932("高さ(Z)") + "\n");
  }
}

// Checks exact stored values rather than the rounded text the files show.
TEST(BrowTempleCheekDefaults, ValuesKnotsAndIds) {
  DefaultRegions r;
  const ExpectedValue exact[] = {
      {"cmW_DefTempleFr", r.temple.cmW_DefTempleFr, 0.6},
      {"cmH_DefTempleFr", r.temple.cmH_DefTempleFr, 0.096},
      {"cmD_DefTempleFr", r.temple.cmD_DefTempleFr, -1.2},
      {"cmW_DefTempleMd", r.temple.cmW_DefTempleMd, 1.0},
      {"cmH_DefTempleMd", r.temple.cmH_DefTempleMd, 0.0},
      {"cmD_DefTempleMd", r.temple.cmD_DefTempleMd, -1.6},
      {"cmW_DefCheekBoneTop", r.cheek.cmW_DefCheekBoneTop, 0.8},
      {"cmH_DefCheekBoneTop", r.cheek.cmH_DefCheekBoneTop, -1.8},
      {"cmD_DefCheekBoneTop", r.cheek.cmD_DefCheekBoneTop, -0.6},
      {"cmW_DefCheekOuCt", r.cheek.cmW_DefCheekOuCt, -1.0},
      {"cmH_DefCheekOuCt", r.cheek.cmH_DefCheekOuCt, -0.308},
      {"cmD_DefCheekOuCt", r.cheek.cmD_DefCheekOuCt, -0.4},
  };
  ExpectValues(exact);

  // Knots and tangent exceptions exactly as the curves hold them.
  const ExpectedKnot knots[] = {
      {"eyebrow LX last", r.eBrow.cmDefEyebrowLXC_, 4, {1, 0, 0}, {-0.245, -0.604, 0}, {0, 0, 0}},
      {"eyebrow XZ 4", r.eBrow.cmDefEyebrowXZC_, 3, {0.753, 0.271, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {"eyebrow XZ last", r.eBrow.cmDefEyebrowXZC_, 4, {1, 0, 0}, {-0.1, 0.063, 0}, {0, 0, 0}},
      {"temple U1 ZY first", r.temple.cmDefTempleUZYC_[0], 0, {0, 0.097, 0}, {0, 0, 0}, {0.1, 0, 0}},
      {"temple U2 ZX middle", r.temple.cmDefTempleUZXC_[1], 1, {0.33, 0.13, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
  };
  ExpectKnots(knots);

  // Ids: eyebrow 1038-1040, temple 1133-1144 with the curves in pairs per line, cheek 1145-1150.
  EXPECT_EQ(UniqueIdsOf(EBrowParams::kTable), (std::set<Int32>{1038, 1039, 1040}));
  EXPECT_EQ(UniqueIdsOf(TempleParams::kTable), IdRange(1133, 1144));
  EXPECT_EQ(UniqueIdsOf(CheekParams::kTable), IdRange(1145, 1150));
  TempleParams t;
  const RegionTable& table = TempleParams::kTable;
  // For k = 1 the ZX curve has id 1139 and ZY 1140; for k = 3, 1143 and 1144, so the curve pairs
  // fill 1139-1144 and leave 1133-1138 below them.
  for (Int32 k = 1; k <= 3; ++k) {
    // FindCurve fills the pattern with k and returns a negative index when no row matches, hence
    // the asserts before indexing.
    const Int32 x = FindCurve(table, "cmDefTempleU%dZXC_", k), y = FindCurve(table, "cmDefTempleU%dZYC_", k);
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    const CurveRow& zx = table.curves[static_cast<std::size_t>(x)];
    const CurveRow& zy = table.curves[static_cast<std::size_t>(y)];
    EXPECT_EQ(zx.id, 1137 + 2 * k);
    EXPECT_EQ(zy.id, 1138 + 2 * k);
    // Each row's accessor must reach the array slot k - 1 of the record passed in, not merely a
    // curve with the right id.
    EXPECT_EQ(zx.at(&t), &t.cmDefTempleUZXC_[k - 1]);
    EXPECT_EQ(zy.at(&t), &t.cmDefTempleUZYC_[k - 1]);
  }
}
}  // namespace
