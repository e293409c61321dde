// The three nose regions: defaults, ids, the dead columella slot and their header files.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exactDefaults.h"
#include "regionExportTesting.h"
#include "regionTableLookup.h"

namespace {
using NoseRegionsTest = RegionExportTest;

const RegionFile kFiles[] = {
    {"exHeadParams06_UNoseDef.h", [](const HeadParamSet& r, const String& d) { return r.uNose.ExportDef(d); }, 15},
    {"exHeadParams07_LNoseDef.h", [](const HeadParamSet& r, const String& d) { return r.lNose.ExportDef(d); }, 27},
    {"exHeadParams08_LNoseWDef.h", [](const HeadParamSet& r, const String& d) { return r.lNoseW.ExportDef(d); }, 31},
};

TEST_F(NoseRegionsTest, FilesWithTheDefaultsMatchTheGoldenFiles) { ExpectExportsMatchGolden(kFiles); }

TEST_F(NoseRegionsTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  ExpectEachFailedWriteLeavesTheWritesBefore(kFiles);
}

// A user who adds a knot in the spline editor: the wing curve Y3 LPy gets a sixth knot, and the
// file ends before that curve's heading; the same for a fourth knot on a 3-knot columella curve.
TEST_F(NoseRegionsTest, ACurveWithAnotherKnotCountEndsItsFileBeforeItsHeading) {
  const AddedKnotCase cases[] = {
      {"exHeadParams08_LNoseWDef.h", "cmDefNoseWgY3_LPyC_", 0.6,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lNoseW.cmDefNoseWgY_LPyC_[3]; }, kFiles[2].exportDef},
      {"exHeadParams07_LNoseDef.h", "cmDefNoseSepV2_ZXC_", 0.75,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lNose.cmDefNoseSepV_ZXC_[2]; }, kFiles[1].exportDef},
      {"exHeadParams06_UNoseDef.h", "cmDefDorsumNasiY1_LXC_", 0.5,
       [](HeadParamSet& r) -> SplineDataDC& { return r.uNose.cmDefDorsumNasiY_LXC_[0]; }, kFiles[0].exportDef},
  };
  for (const AddedKnotCase& c : cases) ExpectAddedKnotEndsTheFileBeforeItsBlock(c);
}

TEST(NoseDefaults, StoredValuesAreTheLiteralsOfTheTables) {
  HeadParamSet r(1);
  const ExpectedValue cases[] = {
      // Stored halves: the object and the file show twice these.
      {"cmW_DefNoseBridgeTop", r.uNose.cmW_DefNoseBridgeTop, 0.4},
      {"cmW_DefNoseBridgeBtm", r.uNose.cmW_DefNoseBridgeBtm, 1.3},
      {"cmW_DefNoseTip", r.lNose.cmW_DefNoseTip, 0.7},
      {"cmW_DefNoseTipUpr", r.lNose.cmW_DefNoseTipUpr, 0.45},
      {"cmW_DefNoseTipLwr", r.lNose.cmW_DefNoseTipLwr, 0.49},
      {"cmW_DefNoseSeptumTop", r.lNose.cmW_DefNoseSeptumTop, 0.4},
      {"cmW_DefNoseSeptumBtm", r.lNose.cmW_DefNoseSeptumBtm, 0.3},
      {"cmW_DefNoseWingY0Z6", r.lNoseW.cmW_DefNoseWingY0Z6, 1.2},
      {"cmW_DefNoseWingY5Z6", r.lNoseW.cmW_DefNoseWingY5Z6, 1.1},
      // Plain values.
      {"cmD_DorsumNasi2Tip", r.uNose.cmD_DorsumNasi2Tip, -0.342},
      {"cmH_DefNoseTipLwr", r.lNose.cmH_DefNoseTipLwr, -0.276},
      {"cmL_NoseSeptumTTipRv", r.lNose.cmL_NoseSeptumTTipRv, 0.114},
      {"cmH_DefNostrilBtmCt", r.lNose.cmH_DefNostrilBtmCt, -0.035},
      {"cmInnerNoseBtmRatio", r.lNose.cmInnerNoseBtmRatio, 0.6},
      {"cmH_DefNoseWingY3Z6", r.lNoseW.cmH_DefNoseWingY3Z6, 0.41},
      {"cmD_DefNoseWingY5Z6", r.lNoseW.cmD_DefNoseWingY5Z6, 0.4},
  };
  ExpectValues(cases);
  EXPECT_TRUE(r.lNose.cmNoseSeptumTTipRv);
}

TEST(NoseDefineLines, HalvesAndTheBoolAreWrittenAsTheObjectShowsThem) {
  HeadParamSet r(1);
  EXPECT_EQ(DefineLineOf(UNoseParams::kTable, &r.uNose, "cmW_DefNoseBridgeTop"),
            "#define cmW_DefNoseBridgeTop\t( 0.800*0.5)\t//\t幅(X)\n");
  EXPECT_EQ(DefineLineOf(UNoseParams::kTable, &r.uNose, "cmD_DorsumNasi2Tip"),
            "#define cmD_DorsumNasi2Tip\t\t-0.342\t\t\t//\t鼻尖側2段目の高さ(Z)\n");
  EXPECT_EQ(DefineLineOf(LNoseParams::kTable, &r.lNose, "cmNoseSeptumTTipRv"),
            "#define cmNoseSeptumTTipRv\t\ttrue\t\t\t\t//\t先端反転移動有効\n");
  r.lNose.cmNoseSeptumTTipRv = false;
  EXPECT_EQ(DefineLineOf(LNoseParams::kTable, &r.lNose, "cmNoseSeptumTTipRv"),
            "#define cmNoseSeptumTTipRv\t\tfalse\t\t\t\t//\t先端反転移動有効\n");
}

// The ZX slot of V0 carries no parameter: the defaults leave it empty, it has no row and no id, and
// the file has no ZX curve of V0; a copy keeps it empty.
TEST_F(NoseRegionsTest, TheDeadColumellaSlotStaysEmptyAndUnwritten) {
  HeadParamSet r(1);
  EXPECT_EQ(r.lNose.cmDefNoseSepV_ZXC_[0].GetData(), nullptr);
  EXPECT_EQ(r.lNose.cmDefNoseSepV_ZXC_[0].GetSlot(), -1);
  EXPECT_NE(r.lNose.cmDefNoseSepV_ZXC_[1].GetData(), nullptr);
  for (const CurveRow& c : LNoseParams::kTable.curves) EXPECT_NE(c.at(&r.lNose), &r.lNose.cmDefNoseSepV_ZXC_[0]);
  EXPECT_EQ(FindCurve(LNoseParams::kTable, "cmDefNoseSepV%d_ZXC_", 0), -1);
  ASSERT_TRUE(r.lNose.ExportDef(Folder()));
  const std::string text = Written("exHeadParams07_LNoseDef.h");
  EXPECT_EQ(text.find("cmDefNoseSepV0_ZXC_"), std::string::npos);
  EXPECT_NE(text.find("#define cmDefNoseSepV1_ZXC_B  \t"), std::string::npos);
  HeadParamSet copy(r);
  EXPECT_EQ(copy.lNose.cmDefNoseSepV_ZXC_[0].GetData(), nullptr);
  EXPECT_EQ(copy.lNose.cmDefNoseSepV_ZXC_[1].GetData(), r.lNose.cmDefNoseSepV_ZXC_[1].GetData());
}

// The ids of each nose region fill their range, except 1196, which belongs to no field. Curve ids
// run row by row (LX, LPy, LPz of each row) although the record groups the curves by kind.
TEST(NoseIds, RangesAreFilledAndTheCurveIdsRunRowByRow) {
  const struct {
    const RegionTable* table;
    Int32 first;
    Int32 last;
    std::set<Int32> unused;
  } ranges[] = {
      {&UNoseParams::kTable, 1151, 1166, {}},
      {&LNoseParams::kTable, 1167, 1218, {1196}},
      {&LNoseWParams::kTable, 1219, 1253, {}},
  };
  for (const auto& g : ranges) EXPECT_EQ(UniqueIdsOf(*g.table), IdRange(g.first, g.last, g.unused)) << g.table->word;
  for (Int32 k = 1; k <= 3; ++k) {
    EXPECT_EQ(CurveIdOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LXC_", k), 1158 + 3 * (k - 1));
    EXPECT_EQ(CurveIdOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LPyC_", k), 1159 + 3 * (k - 1));
    EXPECT_EQ(CurveIdOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LPzC_", k), 1160 + 3 * (k - 1));
  }
  for (Int32 k = 0; k <= 5; ++k) {
    EXPECT_EQ(CurveIdOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LXC_", k), 1236 + 3 * k);
    EXPECT_EQ(CurveIdOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LPyC_", k), 1237 + 3 * k);
    EXPECT_EQ(CurveIdOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LPzC_", k), 1238 + 3 * k);
  }
  // The columella ids run by line (V0 LZ, V0 ZY, V1 LZ, V1 ZX, V1 ZY, ...), the record by kind.
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNoseSepV%d_LZC_", 0), 1195);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZYC_", 0), 1197);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNoseSepV%d_LZC_", 1), 1198);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZXC_", 1), 1199);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZYC_", 2), 1203);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNostrilIn_ZYC_", 0), 1211);
  EXPECT_EQ(CurveIdOf(LNoseParams::kTable, "cmDefNostrilOu_LZC_", 0), 1212);
}

// Each row reaches its own slot: the nose-wing arrays are indexed by row number, the nostril
// arrays inner first.
TEST(NoseCurveSlots, RowsReachTheirArrayElements) {
  LNoseWParams w;
  EXPECT_EQ(CurveSlotOf(LNoseWParams::kTable, &w, "cmDefNoseWgY%d_LPzC_", 4), &w.cmDefNoseWgY_LPzC_[4]);
  LNoseParams l;
  EXPECT_EQ(CurveSlotOf(LNoseParams::kTable, &l, "cmDefNostrilOu_ZXC_", 0), &l.cmDefNostril_ZXC_[1]);
  UNoseParams u;
  EXPECT_EQ(CurveSlotOf(UNoseParams::kTable, &u, "cmDefDorsumNasiY%d_LPyC_", 3), &u.cmDefDorsumNasiY_LPyC_[2]);
}
}  // namespace
