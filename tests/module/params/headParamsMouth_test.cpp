// The mouth region: defaults, ids, the ratio blocks and their sums, the lip-curve tables and the
// header file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "exactDefaults.h"
#include "regionExportTesting.h"
#include "regionTableLookup.h"

namespace {
constexpr const char* kFile = "exHeadParams10_MouthDef.h";
// Writes of the complete file: one per step and one per curve block.
constexpr Int kWrites = 34;

using MouthRegionTest = RegionExportTest;

TEST_F(MouthRegionTest, FileWithTheDefaultsMatchesTheGoldenFile) {
  HeadParamSet r(1);
  ExpectExportMatchesGolden(ExportOf(r.mouth), kFile);
  // The interior flags are never exported.
  EXPECT_EQ(Written(kFile).find("Interior"), std::string::npos);
}

TEST_F(MouthRegionTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  HeadParamSet r(1);
  ExpectEachFailedWriteLeavesTheWritesBefore(ExportOf(r.mouth), kFile, kWrites);
}

TEST_F(MouthRegionTest, ALipCurveWithAFifthKnotEndsTheFileBeforeItsHeading) {
  HeadParamSet r(1);
  ASSERT_GE(r.mouth.cmDefLLipArdXLC_.GetData()->InsertKnot(0.8, 0.3), 0);
  ExpectExportEndsBeforeBlock(ExportOf(r.mouth), kFile, "cmDefLLipArdXLC_");
}

TEST(MouthDefaults, StoredValuesAreTheLiteralsOfTheTables) {
  HeadParamSet r(1);
  const MouthParams& m = r.mouth;
  // The angles are the literals, bit for bit.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(m.cmH_OralAgl), 0x3fd657184ae74487u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(m.cmD_OralUDAgl), 0x3fd0c152382d7365u);
  const ExpectedValue cases[] = {
      // Stored halves: the object and the file show 7.0, 5.2 and 8.0.
      {"cmW_DefMouth", m.cmW_DefMouth, 3.5},
      {"cmW_DefLips", m.cmW_DefLips, 2.6},
      {"cmW_DefOral", m.cmW_DefOral, 4.0},
      {"cmH_DefNasolabialExt", m.cmH_DefNasolabialExt, 0.0},
      {"cmD_DefUprLipTip", m.cmD_DefUprLipTip, -0.3},
      {"cmW_DefUprLipMdPt5", m.cmW_DefUprLipMdPt5, 0.9},
      {"cmTD_DefUprLipBtm6", m.cmTD_DefUprLipBtm6, 0.18},
      {"cmH_DefUprLipBtmTip3", m.cmH_DefUprLipBtmTip3, -0.075},
      {"cmH_DefLwrLipTopTip6", m.cmH_DefLwrLipTopTip6, 0.025},
      {"cmW_DefLwrLipInPt5", m.cmW_DefLwrLipInPt5, 0.8},
      {"cmW_DefLwrLipArdPt2", m.cmW_DefLwrLipArdPt2, 0.95},
      {"cmH_DefOralUpr", m.cmH_DefOralUpr, 2.5},
      {"cmH_DefOralLwr", m.cmH_DefOralLwr, -2.0},
      {"cmD_DefOral", m.cmD_DefOral, -7.0},
  };
  ExpectValues(cases);
  EXPECT_TRUE(m.showUprMouthInterior);
  EXPECT_TRUE(m.showLwrMouthInterior);
}

TEST(MouthDefineLines, AnglesHalvesAndParenthesesAreWrittenAsTheObjectShowsThem) {
  HeadParamSet r(1);
  const auto line = [&](const char* name) { return DefineLineOf(MouthParams::kTable, &r.mouth, name); };
  EXPECT_EQ(line("cmH_OralAgl"), "#define cmH_OralAgl\t\t\t\tRad( 20.000)\t\t//\t上下方向の角度\n");
  EXPECT_EQ(line("cmD_OralUDAgl"), "#define cmD_OralUDAgl\t\t\tRad( 15.000)\t\t//\t深度上下方向の角度\n");
  EXPECT_EQ(line("cmW_DefOral"), "#define cmW_DefOral\t\t\t\t( 8.000*0.5)\t//\t幅(X)\n");
  EXPECT_EQ(line("cmH_DefOralUpr"), "#define cmH_DefOralUpr\t\t\t( 2.500)\t\t//\t上側の高さ(Y)\n");
  std::string none;
  EXPECT_FALSE(DefineLine(
      MouthParams::kTable.fields[static_cast<std::size_t>(FindField(MouthParams::kTable, "showUprMouthInterior"))],
      &r.mouth, none));
}

// The ids fill 1280-1375 but 1361. The interior flags are read and written under 1286 and 1325;
// the curve ids alternate per line (Ou XY, Ou XZ, Md XY, ...) while the record groups by kind.
TEST(MouthIds, TheRangeIsFilledButOneAndCurveIdsRunByLine) {
  EXPECT_EQ(UniqueIdsOf(MouthParams::kTable), IdRange(1280, 1375, {1361}));
  EXPECT_EQ(FieldIdOf(MouthParams::kTable, "showUprMouthInterior"), 1286);
  EXPECT_EQ(FieldIdOf(MouthParams::kTable, "showLwrMouthInterior"), 1325);
  const auto curveId = [](const char* name) { return CurveIdOf(MouthParams::kTable, name, 0); };
  const char* upper[] = {"cmDefULipOuXYC_", "cmDefULipOuXZC_", "cmDefULipMdXYC_",  "cmDefULipMdXZC_",
                         "cmDefULipInXYC_", "cmDefULipInXZC_", "cmDefULipArdXLC_", "cmDefULipArdXZC_"};
  const char* lower[] = {"cmDefLLipInXYC_", "cmDefLLipInXZC_", "cmDefLLipMdXYC_",  "cmDefLLipMdXZC_",
                         "cmDefLLipOuXYC_", "cmDefLLipOuXZC_", "cmDefLLipArdXLC_", "cmDefLLipArdXZC_"};
  for (Int32 i = 0; i < 8; ++i) {
    EXPECT_EQ(curveId(upper[i]), 1317 + i) << upper[i];
    EXPECT_EQ(curveId(lower[i]), 1362 + i) << lower[i];
  }
}

// The sums of the seven blocks as running sums of their default ratios, in the order of addition.
TEST(MouthRatioSums, TheDefaultsEndWithTheRunningSums) {
  HeadParamSet r(1);
  const MouthParams& m = r.mouth;
  const struct {
    const char* label;
    const RatioSums<5>& block;
    Float sums[6];
  } cases[] = {
      {"UprLipOu",
       m.uprLipOuSums,
       {0, 0.7, 0.7 + 1.0, 0.7 + 1.0 + 1.4, 0.7 + 1.0 + 1.4 + 1.0, 0.7 + 1.0 + 1.4 + 1.0 + 1.0}},
      {"UprLipMd",
       m.uprLipMdSums,
       {0, 0.9, 0.9 + 1.0, 0.9 + 1.0 + 1.4, 0.9 + 1.0 + 1.4 + 1.0, 0.9 + 1.0 + 1.4 + 1.0 + 0.9}},
      {"UprLipIn",
       m.uprLipInSums,
       {0, 0.7, 0.7 + 1.0, 0.7 + 1.0 + 1.4, 0.7 + 1.0 + 1.4 + 1.0, 0.7 + 1.0 + 1.4 + 1.0 + 1.0}},
      {"LwrLipIn",
       m.lwrLipInSums,
       {0, 0.95, 0.95 + 1.0, 0.95 + 1.0 + 0.9, 0.95 + 1.0 + 0.9 + 0.9, 0.95 + 1.0 + 0.9 + 0.9 + 0.8}},
      {"LwrLipMd",
       m.lwrLipMdSums,
       {0, 1.1, 1.1 + 1.1, 1.1 + 1.1 + 1.0, 1.1 + 1.1 + 1.0 + 1.0, 1.1 + 1.1 + 1.0 + 1.0 + 0.6}},
      {"LwrLipOu",
       m.lwrLipOuSums,
       {0, 0.95, 0.95 + 0.95, 0.95 + 0.95 + 1.0, 0.95 + 0.95 + 1.0 + 1.0, 0.95 + 0.95 + 1.0 + 1.0 + 0.6}},
      {"LwrLipArd",
       m.lwrLipArdSums,
       {0, 0.95, 0.95 + 0.95, 0.95 + 0.95 + 1.0, 0.95 + 0.95 + 1.0 + 1.0, 0.95 + 0.95 + 1.0 + 1.0 + 0.6}},
  };
  for (const auto& c : cases) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.block.ratioSums[i], c.sums[i]) << c.label << " " << i;
    EXPECT_EQ(c.block.ratioTotal, c.sums[5]) << c.label;
  }
  // As the description rounds them.
  EXPECT_DOUBLE_EQ(m.uprLipOuSums.ratioSums[3], 3.1);
  EXPECT_DOUBLE_EQ(m.uprLipMdSums.ratioTotal, 5.2);
  EXPECT_DOUBLE_EQ(m.lwrLipInSums.ratioTotal, 4.55);
  EXPECT_DOUBLE_EQ(m.lwrLipArdSums.ratioTotal, 4.5);
}

// UpdateRatioSums rebuilds every block from its own ratios, whatever sums the record held; a block
// whose ratios sum to 0 gets total 0 and its points fall back to even spacing instead of 0 / 0.
TEST(MouthRatioSums, EachBlockFollowsItsOwnRatios) {
  const struct {
    const char* label;
    Float ratios[5];
    Float sums[6];
    Float point1;  // Share(1, 10)
    Float point4;  // Share(4, 10)
  } cases[] = {
      {"ones", {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 5}, 2.0, 8.0},
      {"last zero", {2, 1, 1, 1, 0}, {0, 2, 3, 4, 5, 5}, 4.0, 10.0},
      {"binary fractions", {0.5, 0.25, 0.125, 0.125, 1}, {0, 0.5, 0.75, 0.875, 1, 2}, 2.5, 5.0},
      {"all zero", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 2.0, 8.0},
  };
  for (const auto& c : cases) {
    MouthParams m;
    m.SetDefaults();
    // Stale sums from an earlier read must not survive.
    m.uprLipOuSums.ratioSums[2] = 99.0;
    m.uprLipOuSums.ratioTotal = -1.0;
    m.cmW_DefUprLipOuPt1 = c.ratios[0];
    m.cmW_DefUprLipOuPt2 = c.ratios[1];
    m.cmW_DefUprLipOuPt3 = c.ratios[2];
    m.cmW_DefUprLipOuPt4 = c.ratios[3];
    m.cmW_DefUprLipOuPt5 = c.ratios[4];
    m.UpdateRatioSums();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.uprLipOuSums.ratioSums[i], c.sums[i]) << c.label << " " << i;
    EXPECT_EQ(m.uprLipOuSums.ratioTotal, c.sums[5]) << c.label;
    EXPECT_EQ(m.uprLipOuSums.Share(1, 10.0), c.point1) << c.label;
    EXPECT_EQ(m.uprLipOuSums.Share(4, 10.0), c.point4) << c.label;
    EXPECT_EQ(m.uprLipOuSums.Share(0, 10.0), 0.0) << c.label;
    EXPECT_EQ(m.uprLipOuSums.Share(5, 10.0), 10.0) << c.label;
    for (Int32 i = 0; i <= 5; ++i) EXPECT_TRUE(std::isfinite(m.uprLipOuSums.Share(i, m.cmW_DefLips))) << c.label;
  }
  // Every block reads its own five ratios and writes its own sums: block b gets ratios all b + 1.
  MouthParams m;
  Float* blocks[7][5] = {
      {&m.cmW_DefUprLipOuPt1, &m.cmW_DefUprLipOuPt2, &m.cmW_DefUprLipOuPt3, &m.cmW_DefUprLipOuPt4,
       &m.cmW_DefUprLipOuPt5},
      {&m.cmW_DefUprLipMdPt1, &m.cmW_DefUprLipMdPt2, &m.cmW_DefUprLipMdPt3, &m.cmW_DefUprLipMdPt4,
       &m.cmW_DefUprLipMdPt5},
      {&m.cmW_DefUprLipInPt1, &m.cmW_DefUprLipInPt2, &m.cmW_DefUprLipInPt3, &m.cmW_DefUprLipInPt4,
       &m.cmW_DefUprLipInPt5},
      {&m.cmW_DefLwrLipInPt1, &m.cmW_DefLwrLipInPt2, &m.cmW_DefLwrLipInPt3, &m.cmW_DefLwrLipInPt4,
       &m.cmW_DefLwrLipInPt5},
      {&m.cmW_DefLwrLipMdPt1, &m.cmW_DefLwrLipMdPt2, &m.cmW_DefLwrLipMdPt3, &m.cmW_DefLwrLipMdPt4,
       &m.cmW_DefLwrLipMdPt5},
      {&m.cmW_DefLwrLipOuPt1, &m.cmW_DefLwrLipOuPt2, &m.cmW_DefLwrLipOuPt3, &m.cmW_DefLwrLipOuPt4,
       &m.cmW_DefLwrLipOuPt5},
      {&m.cmW_DefLwrLipArdPt1, &m.cmW_DefLwrLipArdPt2, &m.cmW_DefLwrLipArdPt3, &m.cmW_DefLwrLipArdPt4,
       &m.cmW_DefLwrLipArdPt5},
  };
  for (int b = 0; b < 7; ++b)
    for (Float* ratio : blocks[b]) *ratio = b + 1;
  m.UpdateRatioSums();
  const RatioSums<5>* sums[7] = {&m.uprLipOuSums, &m.uprLipMdSums, &m.uprLipInSums, &m.lwrLipInSums,
                                 &m.lwrLipMdSums, &m.lwrLipOuSums, &m.lwrLipArdSums};
  for (int b = 0; b < 7; ++b) {
    EXPECT_EQ(sums[b]->ratioTotal, 5.0 * (b + 1)) << b;
    EXPECT_EQ(sums[b]->ratioSums[2], 2.0 * (b + 1)) << b;
  }
}

// Upper table: (Ou XY, Ou XZ), (Md ...), (In ...), (Ard XL, Ard XZ); lower: In, Md, Ou, Ard.
std::vector<const SplineDataDC*> OwnUpperCurves(const MouthParams& m) {
  return {&m.cmDefULipOuXYC_, &m.cmDefULipOuXZC_, &m.cmDefULipMdXYC_,  &m.cmDefULipMdXZC_,
          &m.cmDefULipInXYC_, &m.cmDefULipInXZC_, &m.cmDefULipArdXLC_, &m.cmDefULipArdXZC_};
}
std::vector<const SplineDataDC*> OwnLowerCurves(const MouthParams& m) {
  return {&m.cmDefLLipInXYC_, &m.cmDefLLipInXZC_, &m.cmDefLLipMdXYC_,  &m.cmDefLLipMdXZC_,
          &m.cmDefLLipOuXYC_, &m.cmDefLLipOuXZC_, &m.cmDefLLipArdXLC_, &m.cmDefLLipArdXZC_};
}
void ExpectOwnTables(const MouthParams& m, const char* label) {
  const std::vector<const SplineDataDC*> upper = OwnUpperCurves(m), lower = OwnLowerCurves(m);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(m.uprLipCurveTable[i], upper[i]) << label << " " << i;
    EXPECT_EQ(m.lwrLipCurveTable[i], lower[i]) << label << " " << i;
  }
}

TEST_F(MouthRegionTest, TheLipTablesPointAtTheRecordsOwnCurves) {
  MouthParams empty;
  ExpectOwnTables(empty, "constructed");
  HeadParamSet r(1);
  ExpectOwnTables(r.mouth, "defaults");
  HeadParamSet copy(r);
  ExpectOwnTables(copy.mouth, "copy");
  MouthParams direct(r.mouth);
  ExpectOwnTables(direct, "region copy");
  // The defaults go through the tables: the curves take their use-count slots in table order.
  MouthParams fresh;
  fresh.SetDefaults();
  Int32 previous = -1;
  for (const SplineDataDC* const* table : {fresh.uprLipCurveTable, fresh.lwrLipCurveTable})
    for (Int32 i = 0; i < 8; ++i) {
      EXPECT_GT(table[i]->GetSlot(), previous) << i;
      previous = table[i]->GetSlot();
    }
}

// A copy evaluates the same lip curves through its tables as its source, and keeps doing so after
// the source is destroyed.
TEST_F(MouthRegionTest, ACopyKeepsEvaluatingTheLipCurvesAfterItsSourceIsDestroyed) {
  const Float xs[] = {0.0, 0.1, 0.33, 0.5, 0.9, 1.0};
  auto source = std::make_unique<HeadParamSet>(1);
  std::vector<Float> before;
  for (const SplineDataDC* const* table : {source->mouth.uprLipCurveTable, source->mouth.lwrLipCurveTable})
    for (Int32 i = 0; i < 8; ++i)
      for (Float x : xs) before.push_back(table[i]->EvalY(x));
  HeadParamSet copy(*source);
  for (Int32 i = 0; i < 8; ++i)
    EXPECT_EQ(copy.mouth.uprLipCurveTable[i]->GetData(), source->mouth.uprLipCurveTable[i]->GetData()) << i;
  source.reset();
  ExpectOwnTables(copy.mouth, "copy after its source");
  std::size_t n = 0;
  for (const SplineDataDC* const* table : {copy.mouth.uprLipCurveTable, copy.mouth.lwrLipCurveTable})
    for (Int32 i = 0; i < 8; ++i) {
      ASSERT_NE(table[i]->GetData(), nullptr) << i;
      for (Float x : xs) EXPECT_EQ(table[i]->EvalY(x), before[n++]) << i << " " << x;
    }
  // Nonzero y on the curve the lower-lip stage reads: the comparison saw real values.
  EXPECT_NEAR(copy.mouth.lwrLipCurveTable[6]->EvalY(0.0), 0.3, 1e-9);
}
}  // namespace
