#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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

// The General file with the defaults, written by hand from the file's description (code page 932).
std::string Golden() { return ReadFile(fs::path(QV_SOURCE_DIR) / "tests/module/golden/exHeadParams01_GeneralDef.h"); }

class HeaderExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv_header_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    live_ = hostmem::LiveCount();
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
    fs::remove_all(dir_);
  }
  String Folder() const { return String(dir_.string()); }
  fs::path GeneralFile() const { return dir_ / "exHeadParams01_GeneralDef.h"; }

  fs::path dir_;
  Int live_ = 0;
};

TEST_F(HeaderExportTest, GeneralFileWithTheDefaultsMatchesTheGoldenFile) {
  const std::string golden = Golden();
  ASSERT_FALSE(golden.empty());
  HeadParamSet r(1);
  ASSERT_TRUE(r.general.ExportDef(Folder()));
  EXPECT_EQ(ReadFile(GeneralFile()), golden);
}

TEST_F(HeaderExportTest, AnExistingFileIsReplaced) {
  std::ofstream(GeneralFile(), std::ios::binary) << Golden() << std::string(4000, 'x');
  HeadParamSet r(1);
  ASSERT_TRUE(r.general.ExportDef(Folder()));
  EXPECT_EQ(ReadFile(GeneralFile()), Golden());
}

// The General file is written in 23 writes (banner, sections, each heading with its defines, each
// curve block). A writer whose k-th write fails answers false and leaves exactly the writes before.
TEST_F(HeaderExportTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  const std::string golden = Golden();
  HeadParamSet r(1);
  std::vector<std::size_t> sizes;
  for (Int k = 1; k <= 23; ++k) {
    hostfiles::FailOn(hostfiles::Op::Write, k);
    EXPECT_FALSE(r.general.ExportDef(Folder())) << k;
    hostfiles::ClearFailures();
    const std::string text = ReadFile(GeneralFile());
    ASSERT_EQ(text, golden.substr(0, text.size())) << k;
    if (k > 1) {
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.back(), '\n') << k;
      EXPECT_GT(text.size(), sizes.back()) << k;
    }
    sizes.push_back(text.size());
  }
  EXPECT_EQ(sizes.front(), 0u);
  // Write 8 is the first curve block: the file ends with the line before its heading.
  EXPECT_EQ(sizes[7], golden.rfind("\n\n//\t", golden.find("#define cmDefSideHeadFrZXC_B")) + 1);
  hostfiles::FailOn(hostfiles::Op::Write, 24);
  EXPECT_TRUE(r.general.ExportDef(Folder()));
  EXPECT_EQ(ReadFile(GeneralFile()), golden);
}

TEST_F(HeaderExportTest, NoFileOrNoOpenAnswersFalse) {
  HeadParamSet r(1);
  hostmem::FailAllocationAfter(1);  // the host file itself
  EXPECT_FALSE(r.general.ExportDef(Folder()));
  hostmem::FailAllocationAfter(0);
  EXPECT_FALSE(fs::exists(GeneralFile()));
  hostfiles::FailOn(hostfiles::Op::Open, 1);
  EXPECT_FALSE(r.general.ExportDef(Folder()));
  EXPECT_FALSE(fs::exists(GeneralFile()));
  EXPECT_FALSE(r.general.ExportDef(Folder() + String("\\missing")));
}

// A curve that cannot give its block (no curve, or another knot count) ends the file before the
// block's heading.
TEST_F(HeaderExportTest, ACurveWithoutItsBlockEndsTheFileBeforeItsHeading) {
  const std::string golden = Golden();
  const std::size_t beforeBlock = golden.rfind("\n\n//\t", golden.find("#define cmDefSideHeadFrZXC_B")) + 1;
  {
    HeadParamSet r(1);
    ASSERT_TRUE(r.general.cmDefSideHeadFrZXC_.GetData()->InsertKnot(0.75, 0.0) >= 0);  // a fourth knot
    EXPECT_FALSE(r.general.ExportDef(Folder()));
    EXPECT_EQ(ReadFile(GeneralFile()), golden.substr(0, beforeBlock));
  }
  {
    HeadParamSet empty(0);  // no curve at all
    EXPECT_FALSE(empty.general.ExportDef(Folder()));
    const std::string text = ReadFile(GeneralFile());
    EXPECT_EQ(text.find("cmDefSideHeadFrZXC_"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1, 24), "#define cmDefBhLwrOuLwr\t");
  }
}

TEST_F(HeaderExportTest, EveryRegionFileStartsWithItsBannerInCodePage932) {
  HeadParamSet r(1);
  bool all = true;
  r.ForEachRegion([&](const auto& region) { all = region.ExportDef(Folder()) && all; });
  ASSERT_TRUE(all);
  int files = 0;
  r.ForEachRegion([&](const auto& region) {
    const RegionTable& t = std::remove_cvref_t<decltype(region)>::kTable;
    const std::string name = HeaderFileName(t).Str().substr(1);
    const std::string text = ReadFile(dir_ / name);
    EXPECT_EQ(text.substr(0, 101), std::string(100, '/') + "\n") << name;
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    EXPECT_EQ(text.back(), '\n') << name;
    ++files;
  });
  EXPECT_EQ(files, 15);
  // The fourth line of the mouth file: "//\t口部パラメータ" in code page 932.
  const std::string mouth = ReadFile(dir_ / "exHeadParams10_MouthDef.h");
  EXPECT_EQ(mouth.substr(205, 18), "//\t\x8C\xFB\x95\x94\x83\x70\x83\x89\x83\x81\x81\x5B\x83\x5E\n");
}
}  // namespace
