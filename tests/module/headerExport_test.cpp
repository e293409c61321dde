// The export of a whole record: fifteen header files into "\defaultParams" in the module's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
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

void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The fifteen file names in export order, without the leading backslash.
std::array<std::string, 15> FileNames() {
  std::array<std::string, 15> names;
  HeadParamSet r(0);
  std::size_t i = 0;
  r.ForEachRegion([&](const auto& region) {
    names[i++] = HeaderFileName(std::remove_cvref_t<decltype(region)>::kTable).Str().substr(1);
  });
  return names;
}

// Writes of a region file with every block buildable: its items, less those joined to the one before.
template <class R>
Int WritesOf(const R&) {
  Int n = 0;
  for (const HeaderItem& item : R::kTable.header) n += item.joined ? 0 : 1;
  return n;
}

class HeaderExportDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("qv_export_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "module");
    fs::create_directories(root_ / "reference");
    savedPath_ = GeGetPluginPath();
    hostfiles::SetPluginPath(Filename(String((root_ / "module").string())));
    live_ = hostmem::LiveCount();
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    hostfiles::SetPluginPath(savedPath_);
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
    fs::remove_all(root_);
  }
  fs::path Out() const { return root_ / "module" / "defaultParams"; }
  // Each file exported completely from r, written one by one into a folder of its own.
  std::array<std::string, 15> Complete(const HeadParamSet& r) const {
    const String folder((root_ / "reference").string());
    r.ForEachRegion([&](const auto& region) { (void)region.ExportDef(folder); });
    std::array<std::string, 15> texts;
    const auto names = FileNames();
    for (std::size_t i = 0; i < 15; ++i) texts[i] = ReadFile(root_ / "reference" / names[i]);
    return texts;
  }

  fs::path root_;
  Filename savedPath_;
  Int live_ = 0;
};

TEST_F(HeaderExportDriverTest, WritesTheFifteenFilesIntoANewFolderAndRewritesThem) {
  HeadParamSet r(1);
  ASSERT_FALSE(fs::exists(Out()));
  ASSERT_TRUE(r.ExportDefaultParams());
  ASSERT_TRUE(fs::is_directory(Out()));
  const auto names = FileNames();
  std::set<std::string> found;
  for (const auto& e : fs::directory_iterator(Out())) found.insert(e.path().filename().string());
  EXPECT_EQ(found, std::set<std::string>(names.begin(), names.end()));
  // Each file as its writer alone gives it, and as written by hand where a golden file exists.
  const auto complete = Complete(r);
  for (std::size_t i = 0; i < 15; ++i) {
    const std::string text = ReadFile(Out() / names[i]);
    EXPECT_EQ(text, complete[i]) << names[i];
    const fs::path golden = fs::path(QV_SOURCE_DIR) / "tests/module/golden" / names[i];
    if (fs::exists(golden)) {
      EXPECT_EQ(text, ReadFile(golden)) << names[i];
    }
  }
  // A second export into the existing folder replaces every file, longer old contents included.
  for (const std::string& name : names) WriteFile(Out() / name, std::string(60000, 'x'));
  ASSERT_TRUE(r.ExportDefaultParams());
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(ReadFile(Out() / names[i]), complete[i]) << names[i];
}

// Without a module folder the name would be "\defaultParams" alone: nothing is created or written.
TEST_F(HeaderExportDriverTest, AnEmptyPluginPathAnswersFalseAndWritesNothing) {
  const bool existedBefore = fs::exists("/defaultParams");
  hostfiles::SetPluginPath(Filename());
  HeadParamSet r(1);
  hostfiles::FailOn(hostfiles::Op::Exist, 1);
  EXPECT_FALSE(r.ExportDefaultParams());
  if (!existedBefore) {
    EXPECT_FALSE(fs::exists("/defaultParams"));
  }
  // The export asked nothing of the file system: the failure set for the next check is still due.
  EXPECT_FALSE(GeFExist(Filename(String(root_.string())), true));
  EXPECT_TRUE(GeFExist(Filename(String(root_.string())), true));
}

TEST_F(HeaderExportDriverTest, AFolderThatCannotBeHadAnswersFalseAndWritesNothing) {
  HeadParamSet r(1);
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_FALSE(r.ExportDefaultParams());
  EXPECT_FALSE(fs::exists(Out()));
  hostfiles::ClearFailures();
  // A file in the folder's place.
  WriteFile(Out(), "not a folder");
  EXPECT_FALSE(r.ExportDefaultParams());
  EXPECT_EQ(ReadFile(Out()), "not a folder");
  fs::remove(Out());
  // An existing folder is used as it is: no creation is attempted.
  fs::create_directories(Out());
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_TRUE(r.ExportDefaultParams());
}

// A write failing in the middle of file 13: files 01-12 complete, 13 holds the writes before the
// failing one, 14 and 15 keep what an earlier export left there.
TEST_F(HeaderExportDriverTest, AWriteFailingInTheMiddleOfAFileStopsTheExportThere) {
  HeadParamSet r(1);
  const auto complete = Complete(r);
  const auto names = FileNames();
  fs::create_directories(Out());
  WriteFile(Out() / names[13], "earlier 14");
  WriteFile(Out() / names[14], "earlier 15");
  Int before = 0;
  std::size_t region = 0;
  r.ForEachRegion([&](const auto& reg) { before += region++ < 12 ? WritesOf(reg) : 0; });
  hostfiles::FailOn(hostfiles::Op::Write, before + 5);
  EXPECT_FALSE(r.ExportDefaultParams());
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(ReadFile(Out() / names[i]), complete[i]) << names[i];
  const std::string partial = ReadFile(Out() / names[12]);
  EXPECT_FALSE(partial.empty());
  EXPECT_LT(partial.size(), complete[12].size());
  EXPECT_EQ(partial, complete[12].substr(0, partial.size()));
  EXPECT_EQ(partial.back(), '\n');
  EXPECT_EQ(ReadFile(Out() / names[13]), "earlier 14");
  EXPECT_EQ(ReadFile(Out() / names[14]), "earlier 15");
}

// A nose-wing curve with 6 knots: files 01-07 complete, 08 ends before that curve's heading, no
// later file is touched, and the export answers false.
TEST_F(HeaderExportDriverTest, ANoseWingCurveWithSixKnotsStopsTheExportAtFileEight) {
  if (LNoseWParams::kTable.curves.empty()) GTEST_SKIP() << "the nose-wing region has no curves yet";
  HeadParamSet r(1);
  const auto complete = Complete(r);
  const auto names = FileNames();
  const CurveRow& row = LNoseWParams::kTable.curves[0];
  SplineData* data = CurveOf(row, &r.lNoseW).GetData();
  ASSERT_NE(data, nullptr);
  for (Int32 k = data->GetKnotCount(); k < 6; ++k) ASSERT_GE(data->InsertKnot(0.05 + 0.1 * k, 0.0), 0);
  ASSERT_EQ(data->GetKnotCount(), 6);
  fs::create_directories(Out());
  for (std::size_t i = 8; i < 15; ++i) WriteFile(Out() / names[i], "earlier");
  EXPECT_FALSE(r.ExportDefaultParams());
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(ReadFile(Out() / names[i]), complete[i]) << names[i];
  char name[kCurveNameSize];
  FormatCurveName(name, row.pattern, row.number);
  const std::size_t block = complete[7].find(std::string("#define ") + name + "B ");
  ASSERT_NE(block, std::string::npos);
  EXPECT_EQ(ReadFile(Out() / names[7]), complete[7].substr(0, complete[7].rfind("\n\n//\t", block) + 1));
  for (std::size_t i = 8; i < 15; ++i) EXPECT_EQ(ReadFile(Out() / names[i]), "earlier") << names[i];
}

// With the defaults the record holds a curve in every slot that carries a parameter: 250 of its
// 252 slots, each with a use-count slot of its own.
TEST_F(HeaderExportDriverTest, TheDefaultRecordFillsEveryCurveParameter) {
  HeadParamSet r(1);
  std::set<Int32> slots;
  int rows = 0;
  r.ForEachRegion([&](const auto& region) {
    for (const CurveRow& row : std::remove_cvref_t<decltype(region)>::kTable.curves) {
      ++rows;
      const SplineDataDC& c = CurveOf(row, &region);
      EXPECT_NE(c.GetData(), nullptr) << row.pattern << " " << row.number;
      slots.insert(c.GetSlot());
    }
  });
  EXPECT_EQ(rows, 250);
  EXPECT_EQ(slots.size(), 250u);
  EXPECT_EQ(slots.count(-1), 0u);
  EXPECT_EQ(r.btmFace.emptySlot.GetData(), nullptr);
}
}  // namespace
