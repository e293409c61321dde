// The upper and lower jaw regions: defaults, ids, the lower-edge ratio sums and their header files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exactDefaults.h"
#include "regionExportTesting.h"
#include "regionTableLookup.h"

namespace {
using JawRegionsTest = RegionExportTest;

const RegionFile kFiles[] = {
    {"exHeadParams09_UJawDef.h", [](const HeadParamSet& r, const String& d) { return r.uJaw.ExportDef(d); }, 33},
    {"exHeadParams11_LJawDef.h", [](const HeadParamSet& r, const String& d) { return r.lJaw.ExportDef(d); }, 40},
};

TEST_F(JawRegionsTest, FilesWithTheDefaultsMatchTheGoldenFiles) { ExpectExportsMatchGolden(kFiles); }

TEST_F(JawRegionsTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  ExpectEachFailedWriteLeavesTheWritesBefore(kFiles);
}

TEST_F(JawRegionsTest, ACurveWithAnotherKnotCountEndsItsFileBeforeItsHeading) {
  const AddedKnotCase cases[] = {
      {"exHeadParams09_UJawDef.h", "cmDefFaceU4XZC_", 0.8,
       [](HeadParamSet& r) -> SplineDataDC& { return r.uJaw.cmDefFaceUXZC_[1]; }, kFiles[0].exportDef},
      {"exHeadParams09_UJawDef.h", "cmDefPltrmHlwOuYZC_", 0.25,
       [](HeadParamSet& r) -> SplineDataDC& { return r.uJaw.cmDefPltrmHlwOuYZC_; }, kFiles[0].exportDef},
      // The lower face curves mix knot counts: a fourth knot on a U curve, a sixth on a V curve.
      {"exHeadParams11_LJawDef.h", "cmDefFaceU12LZC_", 0.25,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lJaw.cmDefFaceULZC_[4]; }, kFiles[1].exportDef},
      {"exHeadParams11_LJawDef.h", "cmDefFaceV5LZC_", 0.6,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lJaw.cmDefFaceVLZC_[3]; }, kFiles[1].exportDef},
  };
  for (const AddedKnotCase& c : cases) ExpectAddedKnotEndsTheFileBeforeItsBlock(c);
}

// The upper jaw's fixed lines: "//" and a line of 81 '/' after the philtrum curves, and the
// continuation of the nasolabial comment on a line of twelve tabs.
TEST_F(JawRegionsTest, TheUpperJawFileHasItsFixedLines) {
  HeadParamSet r(1);
  ASSERT_TRUE(r.uJaw.ExportDef(Folder()));
  const std::string text = Written("exHeadParams09_UJawDef.h");
  const std::string rule = "\n\n//\n" + std::string(81, '/') + "\n\n#define cmL_DefNasolabialExt\t";
  EXPECT_NE(text.find(std::string("\t//\t") + Cp932("停止点の接線値") + rule), std::string::npos);
  const std::string outer = "#define cmDefOuterNasolabial\t 0.300\t\t\t//\t" + Cp932("ほうれい線外側線の位置") + "\n";
  const std::string continuation =
      std::string(12, '\t') + "//\t" +
      Cp932("（ほうれい線と水平顔中央線の交点から垂直水平顔中央線と水平顔中央線の交点間長の割合）") + "\n";
  EXPECT_NE(text.find(outer + continuation + "\n" + std::string(81, '/') + "\n"), std::string::npos);
}

// U8 to U12 have no XY or XZ blocks and U12 no LX block; the V curves are LP and LZ.
TEST_F(JawRegionsTest, TheLowerJawFileHasOnlyTheCurvesItsRowsOwn) {
  HeadParamSet r(1);
  ASSERT_TRUE(r.lJaw.ExportDef(Folder()));
  const std::string text = Written("exHeadParams11_LJawDef.h");
  for (int k = 8; k <= 12; ++k) {
    const std::string u = "cmDefFaceU" + std::to_string(k);
    EXPECT_EQ(text.find(u + "XYC_"), std::string::npos) << k;
    EXPECT_EQ(text.find(u + "XZC_"), std::string::npos) << k;
    EXPECT_NE(text.find("#define " + u + "LZC_B  \t"), std::string::npos) << k;
    EXPECT_EQ(text.find("#define " + u + "LXC_B  \t") == std::string::npos, k == 12) << k;
  }
  EXPECT_NE(text.find("#define cmDefFaceV5LPC_M3 \tXY( 0.750,  0.000)"), std::string::npos);
}

TEST(JawDefaults, StoredValuesAreTheLiteralsOfTheTables) {
  HeadParamSet r(1);
  const ExpectedValue cases[] = {
      {"cmL_DefNoseBtmToMouthC", r.uJaw.cmL_DefNoseBtmToMouthC, 2.0},
      {"cmW_DefPhiltrumHollow", r.uJaw.cmW_DefPhiltrumHollow, 0.224},
      {"cmD_DefPltrmHlwOu", r.uJaw.cmD_DefPltrmHlwOu, -0.064},
      {"cmDefOuterNasolabial", r.uJaw.cmDefOuterNasolabial, 0.3},
      {"cmW_DefLJawRoot", r.lJaw.cmW_DefLJawRoot, -0.2},
      {"cmH_DefLJawCorner", r.lJaw.cmH_DefLJawCorner, -5.3},
      {"cmD_LJawCorpusLwrPt3", r.lJaw.cmD_LJawCorpusLwrPt3, 0.9},
      {"cmD_LJawBtmMdPtOfs", r.lJaw.cmD_LJawBtmMdPtOfs, -0.5},
      {"cmT_DefChin", r.lJaw.cmT_DefChin, 0.5},
      // Stored halves: the object and the file show 3.0 and 4.2.
      {"cmW_DefChinTop", r.lJaw.cmW_DefChinTop, 1.5},
      {"cmW_DefChinBtm", r.lJaw.cmW_DefChinBtm, 2.1},
      {"cmD_DefChinBtmTip", r.lJaw.cmD_DefChinBtmTip, -0.6},
  };
  ExpectValues(cases);
}

// The jaw's default setter writes its sums as constants; they must be what the recomputation gives,
// to the last bit.
TEST(JawRatioSums, TheConstantDefaultSumsEqualTheComputedOnes) {
  LJawParams j;
  j.SetDefaults();
  const RatioSums<4> written = j.corpusLwrSums;
  EXPECT_EQ(written.ratioTotal, 3.9);
  EXPECT_EQ(written.ratioSums[2], 2.0);
  j.UpdateRatioSums();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(j.corpusLwrSums.ratioSums[i], written.ratioSums[i]) << i;
  EXPECT_EQ(j.corpusLwrSums.ratioTotal, written.ratioTotal);
}

// Point i of the lower edge lies at ratioSums[i] / ratioTotal of the way between the end depths;
// ratios summing to 0 space the points evenly instead of dividing 0 by 0.
TEST(JawRatioSums, SumsFollowTheRatiosAndPlaceThePoints) {
  const struct {
    Float ratios[4];
    Float sums[5];
    Float depth2;  // point 2 between depths 0 and 10
  } cases[] = {
      {{1, 1, 2, 4}, {0, 1, 2, 4, 8}, 2.5},
      {{1, 1, 1, 1}, {0, 1, 2, 3, 4}, 5.0},
      {{0, 0, 0, 4}, {0, 0, 0, 0, 4}, 0.0},
      {{0, 0, 0, 0}, {0, 0, 0, 0, 0}, 5.0},
  };
  for (const auto& c : cases) {
    HeadParamSet r(1);
    LJawParams& j = r.lJaw;
    j.cmD_LJawCorpusLwrPt1 = c.ratios[0];
    j.cmD_LJawCorpusLwrPt2 = c.ratios[1];
    j.cmD_LJawCorpusLwrPt3 = c.ratios[2];
    j.cmD_LJawCorpusLwrPt4 = c.ratios[3];
    j.UpdateRatioSums();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(j.corpusLwrSums.ratioSums[i], c.sums[i]) << c.depth2 << " " << i;
    EXPECT_EQ(j.corpusLwrSums.ratioTotal, c.sums[4]);
    EXPECT_EQ(j.corpusLwrSums.Share(2, 10.0), c.depth2);
    EXPECT_EQ(j.corpusLwrSums.Share(4, 10.0), 10.0);
    // A copy of the record carries the sums.
    HeadParamSet copy(r);
    EXPECT_EQ(copy.lJaw.corpusLwrSums.ratioTotal, c.sums[4]);
    EXPECT_EQ(copy.lJaw.corpusLwrSums.ratioSums[3], c.sums[3]);
  }
}

// The ids fill their ranges. The upper jaw's inner philtrum curve (record row 7) has the id between
// those of rows 4 and 5; the face curves' ids alternate per line (U3 XY, U3 XZ, U4 XY, ...) while the
// record groups them by kind.
TEST(JawIds, RangesAreFilledAndOrdersDiffer) {
  const struct {
    const RegionTable* table;
    Int32 first;
    Int32 last;
  } ranges[] = {{&UJawParams::kTable, 1254, 1279}, {&LJawParams::kTable, 1376, 1412}};
  for (const auto& g : ranges) EXPECT_EQ(UniqueIdsOf(*g.table), IdRange(g.first, g.last)) << g.table->word;
  std::vector<Int32> fieldIds;
  for (const FieldRow& f : UJawParams::kTable.fields) fieldIds.push_back(f.id);
  EXPECT_EQ(fieldIds, (std::vector<Int32>{1254, 1255, 1256, 1257, 1259, 1260, 1262, 1263}));
  EXPECT_EQ(CurveIdOf(UJawParams::kTable, "cmDefPltrmHlwInYZC_", 0), 1258);
  for (Int32 k = 3; k <= 5; ++k) {
    EXPECT_EQ(CurveIdOf(UJawParams::kTable, "cmDefFaceU%dXYC_", k), 1264 + 2 * (k - 3));
    EXPECT_EQ(CurveIdOf(UJawParams::kTable, "cmDefFaceU%dXZC_", k), 1265 + 2 * (k - 3));
  }
  for (Int32 k = 1; k <= 5; ++k) {
    EXPECT_EQ(CurveIdOf(UJawParams::kTable, "cmDefFaceV%dUprYXC_", k), 1270 + 2 * (k - 1));
    EXPECT_EQ(CurveIdOf(UJawParams::kTable, "cmDefFaceV%dUprYZC_", k), 1271 + 2 * (k - 1));
  }
  for (Int32 k = 8; k <= 11; ++k) {
    EXPECT_EQ(CurveIdOf(LJawParams::kTable, "cmDefFaceU%dLXC_", k), 1396 + 2 * (k - 8));
    EXPECT_EQ(CurveIdOf(LJawParams::kTable, "cmDefFaceU%dLZC_", k), 1397 + 2 * (k - 8));
  }
  EXPECT_EQ(CurveIdOf(LJawParams::kTable, "cmDefFaceU%dLZC_", 12), 1404);
  for (Int32 k = 2; k <= 5; ++k) {
    EXPECT_EQ(CurveIdOf(LJawParams::kTable, "cmDefFaceV%dLPC_", k), 1405 + 2 * (k - 2));
    EXPECT_EQ(CurveIdOf(LJawParams::kTable, "cmDefFaceV%dLZC_", k), 1406 + 2 * (k - 2));
  }
}

// The face curve arrays are indexed from their first row or column.
TEST(JawCurveSlots, RowsReachTheirArrayElements) {
  UJawParams u;
  LJawParams l;
  EXPECT_EQ(CurveSlotOf(UJawParams::kTable, &u, "cmDefFaceU%dXZC_", 3), &u.cmDefFaceUXZC_[0]);
  EXPECT_EQ(CurveSlotOf(UJawParams::kTable, &u, "cmDefFaceV%dUprYZC_", 5), &u.cmDefFaceVUprYZC_[4]);
  EXPECT_EQ(CurveSlotOf(LJawParams::kTable, &l, "cmDefFaceU%dXYC_", 7), &l.cmDefFaceUXYC_[1]);
  EXPECT_EQ(CurveSlotOf(LJawParams::kTable, &l, "cmDefFaceU%dLZC_", 12), &l.cmDefFaceULZC_[4]);
  EXPECT_EQ(CurveSlotOf(LJawParams::kTable, &l, "cmDefFaceV%dLPC_", 2), &l.cmDefFaceVLPC_[0]);
}
}  // namespace
