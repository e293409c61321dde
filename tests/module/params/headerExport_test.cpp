// The export of a whole record: fifteen header files into "\defaultParams" in the module's folder.
#include "headerExport.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "regionExportTesting.h"
#include "support/fileText.h"

namespace fs = std::filesystem;

namespace {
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

class HeaderExportDriverTest : public LeakCheckedTest {
 protected:
  void SetUp() override {
    fs::create_directories(root_.path() / "module");
    fs::create_directories(root_.path() / "reference");
    savedPath_ = GeGetPluginPath();
    hostfiles::SetPluginPath(Filename(String((root_.path() / "module").string())));
    LeakCheckedTest::SetUp();
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    hostfiles::SetPluginPath(savedPath_);
    LeakCheckedTest::TearDown();
  }
  fs::path Out() const { return root_.path() / "module" / "defaultParams"; }
  // Each file exported completely from r, written one by one into a folder of its own.
  std::array<std::string, 15> Complete(const HeadParamSet& r) const {
    const String folder((root_.path() / "reference").string());
    r.ForEachRegion([&](const auto& region) { (void)region.ExportDef(folder); });
    std::array<std::string, 15> texts;
    const auto names = FileNames();
    for (std::size_t i = 0; i < 15; ++i) texts[i] = ReadFileText(root_.path() / "reference" / names[i]);
    return texts;
  }

  TestFolder root_{"export"};
  Filename savedPath_;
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
    const std::string text = ReadFileText(Out() / names[i]);
    EXPECT_EQ(text, complete[i]) << names[i];
    if (fs::exists(GoldenPath(names[i]))) {
      EXPECT_EQ(text, GoldenFile(names[i])) << names[i];
    }
  }
  // A second export into the existing folder replaces every file, longer old contents included.
  for (const std::string& name : names) WriteFileText(Out() / name, std::string(60000, 'x'));
  ASSERT_TRUE(r.ExportDefaultParams());
  for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), complete[i]) << names[i];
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
  EXPECT_FALSE(GeFExist(Filename(root_.folder()), true));
  EXPECT_TRUE(GeFExist(Filename(root_.folder()), true));
}

TEST_F(HeaderExportDriverTest, AFolderThatCannotBeHadAnswersFalseAndWritesNothing) {
  HeadParamSet r(1);
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_FALSE(r.ExportDefaultParams());
  EXPECT_FALSE(fs::exists(Out()));
  hostfiles::ClearFailures();
  // A file in the folder's place.
  WriteFileText(Out(), "not a folder");
  EXPECT_FALSE(r.ExportDefaultParams());
  EXPECT_EQ(ReadFileText(Out()), "not a folder");
  fs::remove(Out());
  // An existing folder is used as it is: no creation is attempted.
  fs::create_directories(Out());
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_TRUE(r.ExportDefaultParams());
}

// No file is left beside the headers: every partial file was renamed or removed.
void ExpectNoPartialFile(const fs::path& folder) {
  for (const auto& e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().string().find(kPartialSuffix), std::string::npos) << e.path();
}

// A write failing in the middle of file 13 (a full disk): files 01-12 complete, 13 to 15 keep what
// an earlier export left there, and no partial file is left.
TEST_F(HeaderExportDriverTest, AWriteFailingInTheMiddleOfAFileLeavesThatFileAsItWas) {
  HeadParamSet r(1);
  const auto complete = Complete(r);
  const auto names = FileNames();
  fs::create_directories(Out());
  for (std::size_t i = 12; i < 15; ++i) WriteFileText(Out() / names[i], "earlier " + std::to_string(i + 1));
  Int before = 0;
  std::size_t region = 0;
  r.ForEachRegion([&](const auto& reg) { before += region++ < 12 ? WritesOf(reg) : 0; });
  hostfiles::FailOn(hostfiles::Op::Write, before + 5);
  HeaderExportReport report;
  EXPECT_FALSE(ExportHeaderFiles(r, report));
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), complete[i]) << names[i];
  for (std::size_t i = 12; i < 15; ++i)
    EXPECT_EQ(ReadFileText(Out() / names[i]), "earlier " + std::to_string(i + 1)) << names[i];
  ExpectNoPartialFile(Out());
  EXPECT_EQ(report.failedPath, (Out() / names[12]).string());
  EXPECT_EQ(report.reason, "a write failed");
  EXPECT_EQ(report.replaced, std::vector<std::string>(names.begin(), names.begin() + 12));
}

// Failures the system reports, with its reason: a folder where a header should be cannot be replaced,
// a folder where its partial file should be cannot be opened. The files before it are replaced, the
// failing one and the later ones keep what they held, and nothing half-written is left.
TEST_F(HeaderExportDriverTest, AFileThatCannotBeWrittenIsNamedWithTheSystemsReason) {
  HeadParamSet r(1);
  const auto complete = Complete(r);
  const auto names = FileNames();
  struct Case {
    std::size_t file;     // index of the file that cannot be written
    std::string blocked;  // the name made a folder
  } cases[] = {{4, names[4]}, {2, names[2] + kPartialSuffix}, {0, names[0]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    fs::remove_all(Out());
    fs::create_directories(Out() / c.blocked);
    for (std::size_t i = c.file + 1; i < 15; ++i) WriteFileText(Out() / names[i], "earlier");
    HeaderExportReport report;
    EXPECT_FALSE(ExportHeaderFiles(r, report));
    EXPECT_TRUE(report.nonFinite.empty());
    EXPECT_EQ(report.failedPath, (Out() / names[c.file]).string());
    EXPECT_EQ(report.reason, std::error_code(EISDIR, std::generic_category()).message());
    EXPECT_EQ(report.replaced, std::vector<std::string>(names.begin(), names.begin() + c.file));
    for (std::size_t i = 0; i < c.file; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), complete[i]) << names[i];
    EXPECT_TRUE(fs::is_directory(Out() / c.blocked));
    for (std::size_t i = c.file + 1; i < 15; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), "earlier") << names[i];
    if (c.blocked != names[c.file]) {
      EXPECT_FALSE(fs::exists(Out() / names[c.file]));
    }
    for (const auto& e : fs::directory_iterator(Out()))
      if (e.path().filename() != c.blocked) {
        EXPECT_EQ(e.path().string().find(kPartialSuffix), std::string::npos) << e.path();
      }
  }
}

// A value that is not finite would be written as "inf" or "nan": the record is refused before the
// folder is made or any file is written, and the value is named, wherever it stands.
TEST_F(HeaderExportDriverTest, ANonFiniteValueIsRefusedBeforeAnythingIsWritten) {
  const Float inf = std::numeric_limits<Float>::infinity();
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(HeadParamSet&)> change;
    const char* named;
  } cases[] = {
      {"a length", [inf](HeadParamSet& r) { r.general.cmDefTempleRto = inf; }, "cmDefTempleRto = inf"},
      {"a negative infinity", [inf](HeadParamSet& r) { r.general.cmDefTempleRto = -inf; }, "cmDefTempleRto = -inf"},
      {"a vector's part", [nan](HeadParamSet& r) { r.eye.cmDefEyeArd3.y = nan; }, "cmDefEyeArd3.y = "},
      {"a curve knot",
       [nan](HeadParamSet& r) {
         SplineData* curve = r.general.cmDefSideHeadFrZXC_.GetData();
         const CustomSplineKnot k = *curve->GetKnot(1);
         curve->SetKnot(1, Vector(nan, k.vPos.y, 0.0), k.lFlagsSettings, false, k.vTangentLeft, k.vTangentRight,
                        k.interpol);
       },
       "the curve cmDefSideHeadFrZXC_, knot 1 = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadParamSet r(1);
    c.change(r);
    HeaderExportReport report;
    EXPECT_FALSE(ExportHeaderFiles(r, report));
    EXPECT_EQ(report.nonFinite.rfind(c.named, 0), 0u) << report.nonFinite;
    EXPECT_FALSE(fs::exists(Out()));
    EXPECT_FALSE(r.ExportDefaultParams());
    EXPECT_FALSE(fs::exists(Out()));
  }
  // Into an existing folder nothing is written either.
  fs::create_directories(Out());
  HeadParamSet r(1);
  r.general.cmDefTempleRto = nan;
  EXPECT_FALSE(r.ExportDefaultParams());
  EXPECT_TRUE(fs::is_empty(Out()));
}

// A nose-wing curve with 6 knots: files 01-07 complete, 08 and the later ones keep what an earlier
// export left there, and the export answers false.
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
  for (std::size_t i = 7; i < 15; ++i) WriteFileText(Out() / names[i], "earlier");
  EXPECT_FALSE(r.ExportDefaultParams());
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), complete[i]) << names[i];
  for (std::size_t i = 7; i < 15; ++i) EXPECT_EQ(ReadFileText(Out() / names[i]), "earlier") << names[i];
  ExpectNoPartialFile(Out());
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
