// The neck region: defaults, the id order of its curves and its header file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exactDefaults.h"
#include "regionExportTesting.h"

namespace {
constexpr const char* kFile = "exHeadParams15_NeckDef.h";

using NeckExportTest = RegionExportTest;

TEST_F(NeckExportTest, FileWithTheDefaultsMatchesTheGoldenFile) {
  HeadParamSet r(1);
  ExpectExportMatchesGolden(ExportOf(r.neck), kFile);
}

// The lines whose form the file description spells out.
TEST_F(NeckExportTest, SpecialLines) {
  HeadParamSet r(1);
  ASSERT_TRUE(r.neck.ExportDef(Folder()));
  const std::string file = Written(kFile);
  const char* lines[] = {
      "\n\n#define cmDefNeckFrBkAngle\t\tRad( 5.000)\t\t//\t",
      "\n#define cmL_DefNeck\t\t\t\t 5.500\t\t\t//\t",
      "\n#define cmW_DefUprNeckFrUpr\t\t-0.200\t\t\t//\t",
      "\n#define cmW_DefLwrNeckFrUpr\t\t( 9.800*0.5)\t//\t",
      "\n#define cmW_LwrSMLwr\t\t\t( 8.000*0.5)\t//\t",
      "\n#define cmD_NapeHollow1\t\t 0.000\n#define cmD_NapeHollow2\t\t 0.044\n#define cmD_NapeHollow3\t\t 0.047\n",
  };
  for (const char* line : lines) EXPECT_NE(file.find(line), std::string::npos) << line;
  // The sternocleidomastoid comment ends in a blank.
  std::string comment;
  ASSERT_TRUE(ToCp932("胸鎖乳突筋位置の幅(X) \n", comment));
  EXPECT_NE(file.find(comment), std::string::npos);
  // "上部" heads the upper neck front and, again, the upper curves: two sections of that title.
  std::string upper;
  ASSERT_TRUE(ToCp932(SectionText("上部"), upper));
  const std::size_t first = file.find(upper);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(file.find(upper, first + 1), std::string::npos);
}

TEST(NeckDefaults, ExactValues) {
  HeadParamSet r(1);
  const NeckParams& n = r.neck;
  const ExpectedValue values[] = {
      {"angle, 5 degrees", n.cmDefNeckFrBkAngle, 0.08726646259971647},
      {"length", n.cmL_DefNeck, 5.5},
      {"upper front, upper width", n.cmW_DefUprNeckFrUpr, -0.2},
      {"upper front, lower depth", n.cmD_DefUprNeckFrLwr, -0.3},
      {"lower front, upper width (half)", n.cmW_DefLwrNeckFrUpr, 4.9},
      {"lower front, lower width (half)", n.cmW_DefLwrNeckFrLwr, 4.75},
      {"sternocleidomastoid width (half)", n.cmW_LwrSMLwr, 4.0},
      {"upper throat width (half)", n.cmW_DefUprThroat, 3.0},
      {"upper throat depth", n.cmD_DefUprThroat, 2.0},
      {"upper throat outer ratio", n.cmW_DefUprThroatOu, 0.5},
      {"lower throat width (half)", n.cmW_DefLwrThroat, 2.25},
      {"lower throat outer ratio", n.cmW_DefLwrThroatOu, 0.4},
      {"nape 1", n.cmD_NapeHollow[0], 0.0},
      {"nape 2", n.cmD_NapeHollow[1], 0.044},
      {"nape 3", n.cmD_NapeHollow[2], 0.047},
      {"nape 5", n.cmD_NapeHollow[4], 0.0},
  };
  ExpectValues(values);

  // 35 of the 48 curves are the neutral curve; the others as given (knots numbered from 1 there).
  const Vector2d neutral[3] = {{0, 0}, {0.5, 0}, {1, 0}};
  int neutralCount = 0;
  for (const CurveRow& row : NeckParams::kTable.curves) {
    Vector2d pos[kMaxCurveKnots], left[kMaxCurveKnots], right[kMaxCurveKnots];
    DefaultKnots(row, pos, left, right);
    bool isNeutral = true;
    for (int k = 0; k < 3; ++k) {
      isNeutral = isNeutral && pos[k] == neutral[k];
      isNeutral = isNeutral && left[k] == (k == 0 ? Vector2d(0, 0) : Vector2d(-0.1, 0));
      isNeutral = isNeutral && right[k] == (k == 2 ? Vector2d(0, 0) : Vector2d(0.1, 0));
    }
    neutralCount += isNeutral;
  }
  EXPECT_EQ(neutralCount, 35);
  // clang-format off
  const ExpectedKnot knots[] = {
      {"side LZ 1, knot 3", n.cmSdNeckU_LZC_[0], 2, {0.999, 0.167, 0}, {-0.103, 0.111, 0}, {0, 0, 0}},
      {"side ZX 2, knot 2", n.cmSdNeckU_ZXC_[1], 1, {0.5, 0.229, 0}, {-0.1, 0, 0}, {0.103, 0.021, 0}},
      {"side ZX 4, knot 1", n.cmSdNeckU_ZXC_[3], 0, {0, 0, 0}, {0, 0, 0}, {0.099, -0.417, 0}},
      {"back XY 1, knot 2", n.cmBkNeckU_XYC_[0], 1, {0.5, 0.458, 0}, {-0.1, 0, 0}, {0.099, 0.063, 0}},
      {"back XZ 3, knot 1", n.cmBkNeckU_XZC_[2], 0, {0.003, 0.146, 0}, {0, 0, 0}, {0.1, 0, 0}},
      {"back XZ 4, knot 3", n.cmBkNeckU_XZC_[3], 2, {1, 0, 0}, {-0.2, -0.146, 0}, {0, 0, 0}},
      {"back LX 4, knot 2", n.cmBkNeckU_LXC_[3], 1, {0.5, 0.056, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {"upper ZX 5, knot 3", n.cmUprNeckU_ZXC_[4], 2, {1, 0, 0}, {-0.1, 0, 0}, {0, 0, 0}},
  };
  // clang-format on
  ExpectKnots(knots);
}

// The record groups the curves by kind, the ids run k first: the three kinds of one line take
// three consecutive ids, and the defaults take use-count slots in id order.
TEST(NeckTables, IdsRunLineFirstWhileTheRecordGroupsByKind) {
  HeadParamSet r(1);
  NeckParams& n = r.neck;
  struct Block {
    const char* kinds[3];
    const char* prefix;
    Int32 firstK;
    Int32 firstId;
    SplineDataDC* slots[3];
  };
  const Block blocks[] = {
      {{"LX", "XY", "XZ"}, "cmFrNeckU", 2, 1499, {n.cmFrNeckU_LXC_, n.cmFrNeckU_XYC_, n.cmFrNeckU_XZC_}},
      {{"LZ", "ZY", "ZX"}, "cmSdNeckU", 1, 1508, {n.cmSdNeckU_LZC_, n.cmSdNeckU_ZYC_, n.cmSdNeckU_ZXC_}},
      {{"LX", "XY", "XZ"}, "cmBkNeckU", 1, 1525, {n.cmBkNeckU_LXC_, n.cmBkNeckU_XYC_, n.cmBkNeckU_XZC_}},
      {{"LZ", "ZY", "ZX"}, "cmUprNeckU", 1, 1537, {n.cmUprNeckU_LZC_, n.cmUprNeckU_ZYC_, n.cmUprNeckU_ZXC_}},
  };
  int matched = 0;
  for (const CurveRow& row : NeckParams::kTable.curves) {
    for (const Block& b : blocks) {
      for (int j = 0; j < 3; ++j) {
        if (std::string(row.pattern) != std::string(b.prefix) + "%d_" + b.kinds[j] + "C_") continue;
        const Int32 i = row.number - b.firstK;
        EXPECT_EQ(row.id, b.firstId + 3 * i + j) << row.pattern << " " << row.number;
        EXPECT_EQ(&CurveOf(row, &n), b.slots[j] + i) << row.pattern << " " << row.number;
        ++matched;
      }
    }
  }
  EXPECT_EQ(matched, 48);
  ASSERT_EQ(NeckParams::kTable.curves.size(), 48u);
  // Id 1500 is the front XY curve of k = 2, the fourth front slot of the record.
  EXPECT_EQ(&CurveOf(NeckParams::kTable.curves[1], &n), &n.cmFrNeckU_XYC_[0]);
  EXPECT_EQ(NeckParams::kTable.curves[1].id, 1500);
  Int32 previousSlot = -1, previousId = 0;
  for (const CurveRow& row : NeckParams::kTable.curves) {
    EXPECT_GT(row.id, previousId) << row.pattern << " " << row.number;
    EXPECT_GT(CurveOf(row, &n).GetSlot(), previousSlot) << row.pattern << " " << row.number;
    previousId = row.id;
    previousSlot = CurveOf(row, &n).GetSlot();
  }
  // The nape hollows on ids 1520-1524 between the side and the back curves.
  for (Int32 i = 0; i < 5; ++i) {
    const Int32 f = FindField(NeckParams::kTable, ("cmD_NapeHollow" + std::to_string(i + 1)).c_str());
    ASSERT_GE(f, 0);
    EXPECT_EQ(NeckParams::kTable.fields[static_cast<std::size_t>(f)].id, 1520 + i);
    EXPECT_EQ(NeckParams::kTable.fields[static_cast<std::size_t>(f)].ref.at(&n), &n.cmD_NapeHollow[i]);
  }
}

// Every element is a write of its own (100 in all): a writer whose k-th write fails answers false
// and leaves exactly its first k - 1 writes.
TEST_F(NeckExportTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  const std::string golden = GoldenFile(kFile);
  HeadParamSet r(1);
  std::vector<std::size_t> sizes;
  ASSERT_NO_FATAL_FAILURE(ExpectEachFailedWriteLeavesTheWritesBefore(ExportOf(r.neck), kFile, 100, &sizes));
  // Writes 2 to 4: the empty line, then each of the first two define lines.
  EXPECT_EQ(sizes[2] - sizes[1], 1u);
  EXPECT_EQ(golden.substr(sizes[2], 27), "#define cmDefNeckFrBkAngle\t");
  EXPECT_EQ(golden.substr(sizes[3], 19), "#define cmL_DefNeck");
}

// A curve with another knot count than 3 has no block: the file ends before its heading.
TEST_F(NeckExportTest, ACurveWithAnotherKnotCountEndsTheFileBeforeItsHeading) {
  HeadParamSet r(1);
  ASSERT_GE(r.neck.cmUprNeckU_ZXC_[4].GetData()->InsertKnot(0.75, 0.0), 0);
  ExpectExportEndsBeforeBlock(ExportOf(r.neck), kFile, "cmUprNeckU5_ZXC_");
}
}  // namespace
