#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "exactDefaults.h"
#include "eyeParams.h"
#include "regionExportTesting.h"
#include "regionTableLookup.h"

namespace {
constexpr const char* kFile = "exHeadParams03_EyeDef.h";

// The region alone with its defaults.
struct DefaultEye : EyeParams {
  DefaultEye() { SetDefaults(); }
};

const FieldRow& Row(const char* name) {
  const Int32 i = FindField(EyeParams::kTable, name);
  EXPECT_GE(i, 0) << name;
  return EyeParams::kTable.fields[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

using EyeExportTest = RegionExportTest;

TEST_F(EyeExportTest, DefaultsMatchTheGoldenFile) {
  DefaultEye r;
  ExpectExportMatchesGolden(ExportOf(r), kFile);
}

// The eyelid-width lines are fixed texts: neither the widths nor the radius change them, while the
// radius line itself shows the record's value; only the byte 1 is written as true.
TEST_F(EyeExportTest, FixedWidthLinesAndTheDoubleEyelidByte) {
  DefaultEye r;
  r.cmR_DefEyeball = 2.0;
  r.cmW_DefEyelid_1 = -1.7;
  r.cmW_DefEyelid_3 = 0.5;
  const unsigned char two = 2;
  std::memcpy(&r.cmDefDblEyelid, &two, 1);
  ASSERT_TRUE(r.ExportDef(Folder()));
  const std::string text = Written(kFile);
  EXPECT_NE(text.find("#define cmR_DefEyeball\t\t\t( 4.000*0.5)\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmW_DefEyelid_1\t\t\t(cmR_DefEyeball* -1.00)\t\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmW_DefEyelid_3\t\t\t0.1\t\t\t\t\t\t\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmDefDblEyelid\t\t\tfalse\t\t//\t"), std::string::npos);
  // Everything else as with the defaults.
  std::string expected = GoldenFile(kFile);
  const auto swap = [&expected](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  swap("( 3.200*0.5)\t//\t" + Cp932("眼球の半径"), "( 4.000*0.5)\t//\t" + Cp932("眼球の半径"));
  swap("\ttrue\t", "\tfalse\t");
  EXPECT_EQ(text, expected);
}

// A curve that cannot give its block ends the file just before the block's heading: a radial curve
// with a fourth knot, and a record without curves (the first block is the upper eyelid edge).
TEST_F(EyeExportTest, ACurveWithoutItsBlockEndsTheFileBeforeItsHeading) {
  const std::string golden = GoldenFile(kFile);
  const auto before = [&golden](const std::string& heading) { return TextBeforeHeading(golden, heading); };
  {
    DefaultEye r;
    ASSERT_GE(r.cmDefEyeSktRdLPC_[4].GetData()->InsertKnot(0.75, 0.0), 0);
    EXPECT_FALSE(r.ExportDef(Folder()));
    EXPECT_EQ(Written(kFile), before("眼窩放射曲線5(LP)"));
  }
  {
    // Upper ring 3's LY curve: the file goes ring by ring, so LX 3 is written and LY 3 is not.
    DefaultEye r;
    ASSERT_GE(r.cmDefEyeUSktArdLYC_[2].GetData()->InsertKnot(1.5, 0.0), 0);
    EXPECT_FALSE(r.ExportDef(Folder()));
    EXPECT_EQ(Written(kFile), before("上側眼窩曲線3(LY)"));
  }
  {
    EyeParams empty;
    EXPECT_FALSE(empty.ExportDef(Folder()));
    const std::string text = Written(kFile);
    EXPECT_EQ(text.find("cmDefUEyelidXYC_"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1, 24), "#define cmW_DefEyelid_8\t");
  }
}

TEST(EyeDefaults, ExactValuesAndStorage) {
  DefaultEye r;
  const EyeParams& e = r;
  // The eyelid widths are the products of the default radius, not their rounded display.
  const ExpectedValue exact[] = {
      {"cmW_DefEyelid_1", e.cmW_DefEyelid_1, -1.6},
      {"cmW_DefEyelid_2", e.cmW_DefEyelid_2, -1.1199999999999999},
      {"cmW_DefEyelid_3", e.cmW_DefEyelid_3, 0.1},
      {"cmW_DefEyelid_4", e.cmW_DefEyelid_4, 1.2000000000000002},
      {"cmW_DefEyelid_5", e.cmW_DefEyelid_5, 1.6},
      {"cmW_DefEyelid_6", e.cmW_DefEyelid_6, 1.2000000000000002},
      {"cmW_DefEyelid_7", e.cmW_DefEyelid_7, 0.3},
      {"cmW_DefEyelid_8", e.cmW_DefEyelid_8, -1.1199999999999999},
      // Stored halves: the object shows 3.0, 3.2 and 3.0.
      {"cmW_DefEyeIn", e.cmW_DefEyeIn, 1.5},
      {"cmR_DefEyeball", e.cmR_DefEyeball, 1.6},
      {"cmW_DefEyeSktLwrIn", e.cmW_DefEyeSktLwrIn, 1.5},
      {"cmL_DefBrowBtmToEyeBL", e.cmL_DefBrowBtmToEyeBL, 2.3},
      {"cmD_DefDblEyelid", e.cmD_DefDblEyelid, -0.07},
  };
  ExpectValues(exact);
  EXPECT_NE(e.cmW_DefEyelid_2, -1.12);
  EXPECT_NE(e.cmW_DefEyelid_4, 1.2);
  EXPECT_EQ(e.cmDefEyeArd1, Vector(0.15, -0.15, 0));
  EXPECT_EQ(e.cmDefEyeArd6, Vector(-0.1, -0.1, -0.1));
  EXPECT_EQ(e.cmDefEyeArd8, Vector(0.2, 0, 0));
  EXPECT_TRUE(e.cmDefDblEyelid);
  EXPECT_EQ(e.cmDefDblEyelidBegin, 0);
  EXPECT_EQ(e.cmdefDblEyelidEnd, 8);

  std::set<std::string> halves;
  for (const FieldRow& row : EyeParams::kTable.fields)
    if (row.storage == Storage::Half) halves.insert(row.name);
  EXPECT_EQ(halves, (std::set<std::string>{"cmW_DefEyeIn", "cmR_DefEyeball", "cmW_DefEyeSktLwrIn"}));
  EXPECT_EQ(Row("cmDefDblEyelid").ref.kind, FieldKind::Bool);
  EXPECT_EQ(Row("cmdefDblEyelidEnd").ref.kind, FieldKind::Int32);
  EXPECT_EQ(Row("cmDefEyeArd5").ref.kind, FieldKind::Vector);

  // A construction without defaults leaves the offsets at zero and every curve empty.
  EyeParams empty;
  EXPECT_EQ(empty.cmDefEyeArd1, Vector());
  for (const CurveRow& c : EyeParams::kTable.curves) EXPECT_EQ(CurveOf(c, &empty).GetData(), nullptr);
}

// Ids 1041-1063 and 1065-1132 each once; 1064 is the offsets' reset button and no field. The ring
// curves' ids go ring by ring while the record holds them family by family.
TEST(EyeIds, EveryIdOnceAndTheRingsRingByRing) {
  EXPECT_EQ(UniqueIdsOf(EyeParams::kTable), IdRange(1041, 1132, {1064}));
  EXPECT_EQ(EyeParams::kTable.curves.size(), 50u);

  EyeParams e;
  struct Family {
    const char* pattern;
    SplineDataDC* slots;
    Int32 firstId;  // id of ring 1; ring j has firstId + 3 (j - 1)
  } families[] = {
      {"cmDefEyeUSktArd%dLXC_", e.cmDefEyeUSktArdLXC_, 1109}, {"cmDefEyeUSktArd%dLYC_", e.cmDefEyeUSktArdLYC_, 1110},
      {"cmDefEyeUSktArd%dLZC_", e.cmDefEyeUSktArdLZC_, 1111}, {"cmDefEyeLSktArd%dLXC_", e.cmDefEyeLSktArdLXC_, 1121},
      {"cmDefEyeLSktArd%dLYC_", e.cmDefEyeLSktArdLYC_, 1122}, {"cmDefEyeLSktArd%dLZC_", e.cmDefEyeLSktArdLZC_, 1123},
  };
  for (const Family& f : families) {
    for (Int32 j = 1; j <= 4; ++j) {
      const Int32 i = FindCurve(EyeParams::kTable, f.pattern, j);
      ASSERT_GE(i, 0) << f.pattern << j;
      const CurveRow& c = EyeParams::kTable.curves[static_cast<std::size_t>(i)];
      EXPECT_EQ(c.id, f.firstId + 3 * (j - 1)) << f.pattern << j;
      EXPECT_EQ(c.at(&e), &f.slots[j - 1]) << f.pattern << j;
      EXPECT_EQ(c.knotCount, 5);
    }
  }
  for (Int32 k = 1; k <= 18; ++k) {
    const Int32 i = FindCurve(EyeParams::kTable, "cmDefEyeSktRd%dLPC_", k);
    ASSERT_GE(i, 0) << k;
    const CurveRow& c = EyeParams::kTable.curves[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.id, 1090 + k);
    EXPECT_EQ(c.at(&e), &e.cmDefEyeSktRdLPC_[k - 1]);
  }
}

// Knots and tangents as the curves hold them, exactly (the file shows three decimals only).
TEST(EyeDefaults, CurveKnotsAndTangentExceptions) {
  DefaultEye r;
  // clang-format off
  const ExpectedKnot knots[] = {
      {"upper eyelid XY 2", r.cmDefUEyelidXYC_, 1, {0.5, 1, 0}, {-0.4, -0.15, 0}, {0.4, 0.15, 0}},
      {"lower eyelid top LV first", r.cmDefLEyelidTopLVC_, 0, {0, 0.065, 0}, {0, 0, 0}, {0.1, 0.12, 0}},
      {"lower eyelid top LV last", r.cmDefLEyelidTopLVC_, 4, {1, 0.065, 0}, {-0.1, 0.225, 0}, {0, 0, 0}},
      {"socket radial 12, knot 2", r.cmDefEyeSktRdLPC_[11], 1, {0.546, -0.14, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {"socket radial 18 first", r.cmDefEyeSktRdLPC_[17], 0, {0, -0.153, 0}, {0, 0, 0}, {0.1, 0.264, 0}},
      {"upper ring 2 LX last", r.cmDefEyeUSktArdLXC_[1], 4, {1, -0.236, 0}, {-0.14, -0.278, 0}, {0, 0, 0}},
      {"upper ring 4 LZ, knot 2", r.cmDefEyeUSktArdLZC_[3], 1, {0.25, 0, 0}, {-0.101, 0.181, 0}, {0.1, 0, 0}},
      {"lower ring 4 LZ, knot 2", r.cmDefEyeLSktArdLZC_[3], 1, {0.25, 0.097, 0}, {-0.097, 0.181, 0}, {0.1, 0, 0}},
      {"lower ring 2 LZ last", r.cmDefEyeLSktArdLZC_[1], 4, {1, 0, 0}, {0, -1.888, 0}, {0, 0, 0}},
  };
  // clang-format on
  ExpectKnots(knots);
}
}  // namespace
