#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "regionExportTesting.h"
#include "support/fileText.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFile = "exHeadParams01_GeneralDef.h";

class HeaderExportTest : public RegionExportTest {
 protected:
  fs::path GeneralFile() const { return Path() / kFile; }
};

TEST_F(HeaderExportTest, GeneralFileWithTheDefaultsMatchesTheGoldenFile) {
  HeadParamSet r(1);
  ExpectExportMatchesGolden(ExportOf(r.general), kFile);
}

TEST_F(HeaderExportTest, AnExistingFileIsReplaced) {
  WriteFileText(GeneralFile(), GoldenFile(kFile) + std::string(4000, 'x'));
  HeadParamSet r(1);
  ASSERT_TRUE(r.general.ExportDef(Folder()));
  EXPECT_EQ(Written(kFile), GoldenFile(kFile));
}

// The General file is written in 23 writes (banner, sections, each heading with its defines, each
// curve block). A writer whose k-th write fails answers false and leaves exactly the writes before.
TEST_F(HeaderExportTest, AFailedWriteLeavesExactlyTheWritesBeforeIt) {
  HeadParamSet r(1);
  std::vector<std::size_t> sizes;
  ASSERT_NO_FATAL_FAILURE(ExpectEachFailedWriteLeavesTheWritesBefore(ExportOf(r.general), kFile, 23, &sizes));
  // Write 8 is the first curve block: the file ends with the line before its heading.
  EXPECT_EQ(sizes[7], BeforeBlockHeading(GoldenFile(kFile), "cmDefSideHeadFrZXC_"));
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
  {
    HeadParamSet r(1);
    ASSERT_TRUE(r.general.cmDefSideHeadFrZXC_.GetData()->InsertKnot(0.75, 0.0) >= 0);  // a fourth knot
    ExpectExportEndsBeforeBlock(ExportOf(r.general), kFile, "cmDefSideHeadFrZXC_");
  }
  {
    HeadParamSet empty(0);  // no curve at all
    EXPECT_FALSE(empty.general.ExportDef(Folder()));
    const std::string text = Written(kFile);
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
    const std::string text = Written(name);
    EXPECT_EQ(text.substr(0, 101), std::string(100, '/') + "\n") << name;
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    EXPECT_EQ(text.back(), '\n') << name;
    ++files;
  });
  EXPECT_EQ(files, 15);
  // The fourth line of the mouth file: "//\t口部パラメータ" in code page 932.
  const std::string mouth = Written("exHeadParams10_MouthDef.h");
  EXPECT_EQ(mouth.substr(205, 18), "//\t\x8C\xFB\x95\x94\x83\x70\x83\x89\x83\x81\x81\x5B\x83\x5E\n");
}
}  // namespace
