// The three nose regions: defaults, ids, the dead columella slot and their header files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "headParamSet.h"
#include "headerFormat.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files with the defaults, written from the files' descriptions (code page 932).
std::string Golden(const char* name) { return ReadFile(fs::path(QV_SOURCE_DIR) / "tests/module/golden" / name); }

// The length of the file text before the write that holds the block of the curve named name: up to
// the blank line that opens its heading.
std::size_t BeforeBlockHeading(const std::string& text, const std::string& name) {
  const std::size_t block = text.find("#define " + name + "B ");
  return text.rfind("\n\n//\t", block) + 1;
}

class NoseRegionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv_nose_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    live_ = hostmem::LiveCount();
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
    fs::remove_all(dir_);
  }
  String Folder() const { return String(dir_.string()); }

  fs::path dir_;
  Int live_ = 0;
};

struct FileCase {
  const char* file;
  std::function<Bool(const HeadParamSet&, const String&)> exportDef;
  Int writes;  // writes of the complete file: one per step, one per sub-section and one per curve block
};

const FileCase kFiles[] = {
    {"exHeadParams06_UNoseDef.h", [](const HeadParamSet& r, const String& d) { return r.uNose.ExportDef(d); }, 15},
    {"exHeadParams07_LNoseDef.h", [](const HeadParamSet& r, const String& d) { return r.lNose.ExportDef(d); }, 27},
    {"exHeadParams08_LNoseWDef.h", [](const HeadParamSet& r, const String& d) { return r.lNoseW.ExportDef(d); }, 31},
};

TEST_F(NoseRegionsTest, FilesWithTheDefaultsMatchTheGoldenFiles) {
  HeadParamSet r(1);
  for (const FileCase& c : kFiles) {
    const std::string golden = Golden(c.file);
    ASSERT_FALSE(golden.empty()) << c.file;
    ASSERT_TRUE(c.exportDef(r, Folder())) << c.file;
    EXPECT_EQ(ReadFile(dir_ / c.file), golden) << c.file;
  }
}

TEST_F(NoseRegionsTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  HeadParamSet r(1);
  for (const FileCase& c : kFiles) {
    const std::string golden = Golden(c.file);
    std::size_t previous = 0;
    for (Int k = 1; k <= c.writes; ++k) {
      hostfiles::FailOn(hostfiles::Op::Write, k);
      EXPECT_FALSE(c.exportDef(r, Folder())) << c.file << " " << k;
      hostfiles::ClearFailures();
      const std::string text = ReadFile(dir_ / c.file);
      ASSERT_EQ(text, golden.substr(0, text.size())) << c.file << " " << k;
      if (k > 1) {
        EXPECT_GT(text.size(), previous) << c.file << " " << k;
        EXPECT_EQ(text.back(), '\n') << c.file << " " << k;
      }
      previous = text.size();
    }
    hostfiles::FailOn(hostfiles::Op::Write, c.writes + 1);
    EXPECT_TRUE(c.exportDef(r, Folder())) << c.file;
    hostfiles::ClearFailures();
    EXPECT_EQ(ReadFile(dir_ / c.file), golden) << c.file;
  }
}

// A user who adds a knot in the spline editor: the wing curve Y3 LPy gets a sixth knot, and the
// file ends before that curve's heading; the same for a fourth knot on a 3-knot columella curve.
TEST_F(NoseRegionsTest, ACurveWithAnotherKnotCountEndsItsFileBeforeItsHeading) {
  const struct {
    const char* file;
    const char* name;
    Float knotX;
    std::function<SplineDataDC&(HeadParamSet&)> curve;
    std::function<Bool(const HeadParamSet&, const String&)> exportDef;
  } cases[] = {
      {"exHeadParams08_LNoseWDef.h", "cmDefNoseWgY3_LPyC_", 0.6,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lNoseW.cmDefNoseWgY_LPyC_[3]; }, kFiles[2].exportDef},
      {"exHeadParams07_LNoseDef.h", "cmDefNoseSepV2_ZXC_", 0.75,
       [](HeadParamSet& r) -> SplineDataDC& { return r.lNose.cmDefNoseSepV_ZXC_[2]; }, kFiles[1].exportDef},
      {"exHeadParams06_UNoseDef.h", "cmDefDorsumNasiY1_LXC_", 0.5,
       [](HeadParamSet& r) -> SplineDataDC& { return r.uNose.cmDefDorsumNasiY_LXC_[0]; }, kFiles[0].exportDef},
  };
  for (const auto& c : cases) {
    HeadParamSet r(1);
    ASSERT_GE(c.curve(r).GetData()->InsertKnot(c.knotX, 0.0), 0);
    EXPECT_FALSE(c.exportDef(r, Folder())) << c.file;
    const std::string golden = Golden(c.file);
    const std::size_t cut = BeforeBlockHeading(golden, c.name);
    ASSERT_LT(cut, golden.size()) << c.file;
    EXPECT_EQ(ReadFile(dir_ / c.file), golden.substr(0, cut)) << c.file;
  }
}

TEST(NoseDefaults, StoredValuesAreTheLiteralsOfTheTables) {
  HeadParamSet r(1);
  const struct {
    const char* label;
    Float actual;
    Float expected;
  } cases[] = {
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
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
  EXPECT_TRUE(r.lNose.cmNoseSeptumTTipRv);
}

TEST(NoseDefineLines, HalvesAndTheBoolAreWrittenAsTheObjectShowsThem) {
  HeadParamSet r(1);
  const auto line = [](const RegionTable& t, const void* record, const char* name) {
    std::string out;
    const Int32 i = FindField(t, name);
    EXPECT_GE(i, 0) << name;
    if (i >= 0) {
      EXPECT_TRUE(DefineLine(t.fields[static_cast<std::size_t>(i)], record, out)) << name;
    }
    return out;
  };
  EXPECT_EQ(line(UNoseParams::kTable, &r.uNose, "cmW_DefNoseBridgeTop"),
            "#define cmW_DefNoseBridgeTop\t( 0.800*0.5)\t//\t幅(X)\n");
  EXPECT_EQ(line(UNoseParams::kTable, &r.uNose, "cmD_DorsumNasi2Tip"),
            "#define cmD_DorsumNasi2Tip\t\t-0.342\t\t\t//\t鼻尖側2段目の高さ(Z)\n");
  EXPECT_EQ(line(LNoseParams::kTable, &r.lNose, "cmNoseSeptumTTipRv"),
            "#define cmNoseSeptumTTipRv\t\ttrue\t\t\t\t//\t先端反転移動有効\n");
  r.lNose.cmNoseSeptumTTipRv = false;
  EXPECT_EQ(line(LNoseParams::kTable, &r.lNose, "cmNoseSeptumTTipRv"),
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
  const std::string text = ReadFile(dir_ / "exHeadParams07_LNoseDef.h");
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
  for (const auto& g : ranges) {
    std::set<Int32> ids;
    for (const FieldRow& f : g.table->fields) EXPECT_TRUE(ids.insert(f.id).second) << f.name;
    for (const CurveRow& c : g.table->curves) EXPECT_TRUE(ids.insert(c.id).second) << c.pattern << c.number;
    std::set<Int32> expected;
    for (Int32 id = g.first; id <= g.last; ++id)
      if (!g.unused.count(id)) expected.insert(id);
    EXPECT_EQ(ids, expected) << g.table->word;
  }
  const auto idOf = [](const RegionTable& t, const char* pattern, Int32 k) {
    const Int32 i = FindCurve(t, pattern, k);
    return i < 0 ? -1 : t.curves[static_cast<std::size_t>(i)].id;
  };
  for (Int32 k = 1; k <= 3; ++k) {
    EXPECT_EQ(idOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LXC_", k), 1158 + 3 * (k - 1));
    EXPECT_EQ(idOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LPyC_", k), 1159 + 3 * (k - 1));
    EXPECT_EQ(idOf(UNoseParams::kTable, "cmDefDorsumNasiY%d_LPzC_", k), 1160 + 3 * (k - 1));
  }
  for (Int32 k = 0; k <= 5; ++k) {
    EXPECT_EQ(idOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LXC_", k), 1236 + 3 * k);
    EXPECT_EQ(idOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LPyC_", k), 1237 + 3 * k);
    EXPECT_EQ(idOf(LNoseWParams::kTable, "cmDefNoseWgY%d_LPzC_", k), 1238 + 3 * k);
  }
  // The columella ids run by line (V0 LZ, V0 ZY, V1 LZ, V1 ZX, V1 ZY, ...), the record by kind.
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNoseSepV%d_LZC_", 0), 1195);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZYC_", 0), 1197);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNoseSepV%d_LZC_", 1), 1198);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZXC_", 1), 1199);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNoseSepV%d_ZYC_", 2), 1203);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNostrilIn_ZYC_", 0), 1211);
  EXPECT_EQ(idOf(LNoseParams::kTable, "cmDefNostrilOu_LZC_", 0), 1212);
}

// Each row reaches its own slot: the nose-wing arrays are indexed by row number, the nostril
// arrays inner first.
TEST(NoseCurveSlots, RowsReachTheirArrayElements) {
  LNoseWParams w;
  EXPECT_EQ(
      LNoseWParams::kTable.curves[static_cast<std::size_t>(FindCurve(LNoseWParams::kTable, "cmDefNoseWgY%d_LPzC_", 4))]
          .at(&w),
      &w.cmDefNoseWgY_LPzC_[4]);
  LNoseParams l;
  EXPECT_EQ(
      LNoseParams::kTable.curves[static_cast<std::size_t>(FindCurve(LNoseParams::kTable, "cmDefNostrilOu_ZXC_", 0))].at(
          &l),
      &l.cmDefNostril_ZXC_[1]);
  UNoseParams u;
  EXPECT_EQ(UNoseParams::kTable
                .curves[static_cast<std::size_t>(FindCurve(UNoseParams::kTable, "cmDefDorsumNasiY%d_LPyC_", 3))]
                .at(&u),
            &u.cmDefDorsumNasiY_LPyC_[2]);
}
}  // namespace
