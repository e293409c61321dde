// The head, side-face and bottom-face regions: defaults, ids and their header files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exactDefaults.h"
#include "regionExportTesting.h"

namespace {
using HeadRegionsTest = RegionExportTest;

const RegionFile kFiles[] = {
    {"exHeadParams12_HeadDef.h", [](const HeadParamSet& r, const String& d) { return r.head.ExportDef(d); }, 33},
    {"exHeadParams13_SideFaceDef.h", [](const HeadParamSet& r, const String& d) { return r.sideFace.ExportDef(d); },
     36},
    {"exHeadParams14_BtmFaceDef.h", [](const HeadParamSet& r, const String& d) { return r.btmFace.ExportDef(d); }, 29},
};

TEST_F(HeadRegionsTest, FilesWithTheDefaultsMatchTheGoldenFiles) { ExpectExportsMatchGolden(kFiles); }

// A writer whose k-th write fails answers false and leaves exactly its first k - 1 writes; the
// head file's side-head curves go out with their section in one write, the other files write each
// sub-section and each block on its own.
TEST_F(HeadRegionsTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  ExpectEachFailedWriteLeavesTheWritesBefore(kFiles);
  HeadParamSet r(1);
  // Write 31 is the second side-head curve with its section line.
  hostfiles::FailOn(hostfiles::Op::Write, 31);
  EXPECT_FALSE(r.head.ExportDef(Folder()));
  const std::string golden = GoldenFile("exHeadParams12_HeadDef.h");
  EXPECT_EQ(Written("exHeadParams12_HeadDef.h"),
            golden.substr(0, golden.find("\n/////", golden.find("#define cmDefSHV5AXC_TE"))));
}

// A curve with another knot count than its row's has no block: the file ends before its heading.
TEST_F(HeadRegionsTest, ACurveWithAnotherKnotCountEndsItsFileBeforeItsHeading) {
  const AddedKnotCase cases[] = {
      {"exHeadParams13_SideFaceDef.h", "cmDefSideFaceU5ZXC_", 0.75,
       [](HeadParamSet& r) -> SplineDataDC& { return r.sideFace.cmDefSideFaceUZXC_[2]; }, kFiles[1].exportDef},
      {"exHeadParams14_BtmFaceDef.h", "cmDefBtmFaceV5eXYC_", 0.75,
       [](HeadParamSet& r) -> SplineDataDC& { return r.btmFace.cmDefBtmFaceV5eXYC_; }, kFiles[2].exportDef},
  };
  for (const AddedKnotCase& c : cases) ExpectAddedKnotEndsTheFileBeforeItsBlock(c);  // a fourth knot
  // The head file's blocks have no heading: the file ends before the block's section line.
  HeadParamSet r(1);
  ASSERT_GE(r.head.cmDefSHVAXC_[3].GetData()->InsertKnot(0.8, 0.0), 0);  // V8, a fifth knot
  EXPECT_FALSE(r.head.ExportDef(Folder()));
  const std::string golden = GoldenFile("exHeadParams12_HeadDef.h");
  EXPECT_EQ(Written("exHeadParams12_HeadDef.h"),
            golden.substr(0, golden.find("\n/////", golden.find("#define cmDefSHV7AXC_TE"))));
}

// Values as given, to the bit, and the tangents off the rule as they reach the curves.
TEST(HeadRegionDefaults, ExactValuesAndTangentExceptions) {
  HeadParamSet r(1);
  const ExpectedValue values[] = {
      {"V1", r.head.cmHeadRadiusV[0], 1.0},    {"V2", r.head.cmHeadRadiusV[1], 1.025},
      {"V4", r.head.cmHeadRadiusV[3], 1.037},  {"V8", r.head.cmHeadRadiusV[7], 1.0},
      {"U1", r.head.cmHeadRadiusU[0], 1.006},  {"U10", r.head.cmHeadRadiusU[9], 0.991},
      {"U13", r.head.cmHeadRadiusU[12], 1.03}, {"U15", r.head.cmHeadRadiusU[14], 1.042},
      {"U18", r.head.cmHeadRadiusU[17], 1.0},
  };
  ExpectValues(values);

  // clang-format off
  const ExpectedKnot knots[] = {
      {"SHV5 last", r.head.cmDefSHVAXC_[0], 3, {1, -0.25, 0}, {-0.1, 0.236, 0}, {0, 0, 0}},
      {"SHV6 middle 2", r.head.cmDefSHVAXC_[1], 2, {0.66, 0.3, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {"SideFace U3 ZY first", r.sideFace.cmDefSideFaceUZYC_[0], 0, {0, 0, 0}, {0, 0, 0}, {0.1, 0.5, 0}},
      {"SideFace U3 ZY middle", r.sideFace.cmDefSideFaceUZYC_[0], 1, {0.5, -0.05, 0}, {-0.1, -0.167, 0},
       {0.1, -0.167, 0}},
      {"SideFace U3 ZY last", r.sideFace.cmDefSideFaceUZYC_[0], 2, {1, 0, 0}, {-0.25, -0.6, 0}, {0, 0, 0}},
      {"SideFace U3 ZX middle", r.sideFace.cmDefSideFaceUZXC_[0], 1, {0.3, 0.45, 0}, {-0.1, 0.035, 0}, {0.1, 0, 0}},
      {"SideFace V7 YZ last", r.sideFace.cmDefSideFaceVYZC_[1], 2, {0.999, -0.083, 0}, {-0.093, -0.278, 0}, {0, 0, 0}},
      {"SideFace V8 YX last", r.sideFace.cmDefSideFaceVYXC_[2], 2, {1, 0, 0}, {-0.2, 0.472, 0}, {0, 0, 0}},
      {"BtmFace U12 ZY middle", r.btmFace.cmDefBtmFaceUZYC_[2], 1, {0.5, -0.359, 0}, {-0.103, -0.083, 0},
       {0.097, -0.194, 0}},
      {"BtmFace U10e ZY first", r.btmFace.cmDefBtmFaceU10eZYC_, 0, {0, -0.111, 0}, {0, 0, 0}, {0.1, -0.111, 0}},
      {"BtmFace V8 XY first", r.btmFace.cmDefBtmFaceVXYC_[2], 0, {0.001, -0.153, 0}, {0, 0, 0}, {0.1, -0.042, 0}},
      {"BtmFace V9 XZ middle", r.btmFace.cmDefBtmFaceVXZC_[3], 1, {0.499, 0.597, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
  };
  // clang-format on
  ExpectKnots(knots);
}

// Ids run in pairs per line while the record groups the slots by kind; each row reaches the slot
// of its line.
TEST(HeadRegionTables, IdsAndSlotsOfEveryCurve) {
  HeadParamSet r(0);
  struct Family {
    const char* pattern;
    Int32 firstNumber;
    Int32 firstId;
    Int32 idStep;
    const SplineDataDC* slots;
  };
  const Family families[] = {
      {"cmDefSHV%dAXC_", 5, 1439, 1, r.head.cmDefSHVAXC_},
      {"cmDefSideFaceU%dZYC_", 3, 1443, 2, r.sideFace.cmDefSideFaceUZYC_},
      {"cmDefSideFaceU%dZXC_", 3, 1444, 2, r.sideFace.cmDefSideFaceUZXC_},
      {"cmDefSideFaceV%dYZC_", 6, 1457, 2, r.sideFace.cmDefSideFaceVYZC_},
      {"cmDefSideFaceV%dYXC_", 6, 1458, 2, r.sideFace.cmDefSideFaceVYXC_},
      {"cmDefBtmFaceU%dZYC_", 10, 1465, 2, r.btmFace.cmDefBtmFaceUZYC_},
      {"cmDefBtmFaceU%dZXC_", 10, 1466, 2, r.btmFace.cmDefBtmFaceUZXC_},
      {"cmDefBtmFaceU10eZYC_", 0, 1470, 0, &r.btmFace.cmDefBtmFaceU10eZYC_},
      {"cmDefBtmFaceU10eZXC_", 0, 1471, 0, &r.btmFace.cmDefBtmFaceU10eZXC_},
      {"cmDefBtmFaceV%dXZC_", 6, 1472, 2, r.btmFace.cmDefBtmFaceVXZC_},
      {"cmDefBtmFaceV%dXYC_", 6, 1473, 2, r.btmFace.cmDefBtmFaceVXYC_},
      {"cmDefBtmFaceV5eXZC_", 0, 1480, 0, &r.btmFace.cmDefBtmFaceV5eXZC_},
      {"cmDefBtmFaceV5eXYC_", 0, 1481, 0, &r.btmFace.cmDefBtmFaceV5eXYC_},
  };
  int rows = 0;
  const auto check = [&](const RegionTable& t, const void* region) {
    for (const CurveRow& row : t.curves) {
      const Family* f = nullptr;
      for (const Family& candidate : families)
        if (std::strcmp(candidate.pattern, row.pattern) == 0) f = &candidate;
      ASSERT_NE(f, nullptr) << row.pattern;
      const Int32 i = row.number - f->firstNumber;
      EXPECT_EQ(row.id, f->firstId + f->idStep * i) << row.pattern << " " << row.number;
      EXPECT_EQ(&CurveOf(row, region), f->slots + i) << row.pattern << " " << row.number;
      EXPECT_EQ(row.knotCount, t.number == 12 ? 4 : 3) << row.pattern;
      ++rows;
    }
  };
  check(HeadParams::kTable, &r.head);
  check(SideFaceParams::kTable, &r.sideFace);
  check(BtmFaceParams::kTable, &r.btmFace);
  EXPECT_EQ(rows, 4 + 22 + 17);
  // Factors: V1-V8 then U1-U18 on consecutive ids.
  ASSERT_EQ(HeadParams::kTable.fields.size(), 26u);
  for (std::size_t i = 0; i < 26; ++i) {
    const FieldRow& row = HeadParams::kTable.fields[i];
    EXPECT_EQ(row.id, 1413 + static_cast<Int32>(i)) << row.name;
    EXPECT_EQ(row.ref.at(&r.head), i < 8 ? &r.head.cmHeadRadiusV[i] : &r.head.cmHeadRadiusU[i - 8]) << row.name;
  }
}

// The bottom face's slot 6 carries nothing: the defaults leave it empty, a copy keeps it empty.
TEST(HeadRegionTables, TheEmptyBottomFaceSlotStaysEmpty) {
  HeadParamSet r(1);
  EXPECT_EQ(r.btmFace.emptySlot.GetData(), nullptr);
  EXPECT_EQ(r.btmFace.emptySlot.GetSlot(), -1);
  for (const CurveRow& row : BtmFaceParams::kTable.curves) EXPECT_NE(&CurveOf(row, &r.btmFace), &r.btmFace.emptySlot);
  HeadParamSet copy(r);
  EXPECT_EQ(copy.btmFace.emptySlot.GetData(), nullptr);
  EXPECT_NE(copy.btmFace.cmDefBtmFaceV5eXYC_.GetData(), nullptr);
}
}  // namespace
