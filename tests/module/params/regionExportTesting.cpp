/*
 * Helpers that find where a broken-off header file should end, and the fixture checks built on
 * them. Each check runs an export into the fixture's folder, reads the file back with Written, and
 * compares it with a golden file or a prefix of one. The failed-write check makes hostfiles fail
 * write k, so the export stops there. The span overloads build one default record and run a check
 * for each RegionFile through its From lambda.
 */
#include "regionExportTesting.h"

#include "support/fileText.h"

namespace fs = std::filesystem;

std::string Cp932(const std::string& utf8) {
  std::string out;
  // After a failed conversion the test goes on; utf8 is printed to show which text could not be
  // converted.
  EXPECT_TRUE(ToCp932(utf8, out)) << utf8;
  return out;
}

std::size_t BeforeBlockHeading(const std::string& text, const std::string& curveName) {
  const std::size_t block = text.find("#define " + curveName + "B ");
  if (block == std::string::npos) return std::string::npos;
  // The block's own define is found first, then the last blank line before it that opens a "//\t"
  // heading; the +1 keeps the first line feed, so the cut ends a line. For example,
  // "x\n\n//\tHead\n#define CB " cuts just after "x\n". Without such a heading, rfind gives npos
  // and npos + 1 wraps to 0.
  return text.rfind("\n\n//\t", block) + 1;
}

std::string TextBeforeHeading(const std::string& text, const std::string& heading) {
  const std::size_t at = text.find("\n//\t" + Cp932(heading) + "\n");
  // When the heading is missing, at is npos, and substr returns the whole text after the reported
  // failure.
  EXPECT_NE(at, std::string::npos) << heading;
  return text.substr(0, at);
}

std::string RegionExportTest::Written(const std::string& file) const { return ReadFileText(Path() / file); }

void RegionExportTest::ExpectExportMatchesGolden(const Export& exportDef, const char* file) {
  const std::string golden = GoldenFile(file);
  // An empty golden file would match an export that wrote nothing, so the test stops here.
  ASSERT_FALSE(golden.empty()) << file;
  ASSERT_TRUE(exportDef(Folder())) << file;
  EXPECT_EQ(Written(file), golden) << file;
}

void RegionExportTest::ExpectEachFailedWriteLeavesTheWritesBefore(const Export& exportDef, const char* file, Int writes,
                                                                  std::vector<std::size_t>* sizes) {
  const std::string golden = GoldenFile(file);
  std::vector<std::size_t> left;
  for (Int k = 1; k <= writes; ++k) {
    hostfiles::FailOn(hostfiles::Op::Write, k);
    EXPECT_FALSE(exportDef(Folder())) << file << " " << k;
    // Cleared before reading back, so the armed failure does not reach the read or the next
    // export.
    hostfiles::ClearFailures();
    const std::string text = Written(file);
    // Whatever the failure left must be a prefix of the golden file.
    ASSERT_EQ(text, golden.substr(0, text.size())) << file << " " << k;
    // From the second failure on, the file must hold more than after k - 1 and end at a line feed;
    // for writes = 3, sizes might run 0, 120, 340.
    if (k > 1) {
      ASSERT_FALSE(text.empty()) << file << " " << k;
      EXPECT_GT(text.size(), left.back()) << file << " " << k;
      EXPECT_EQ(text.back(), '\n') << file << " " << k;
    }
    left.push_back(text.size());
  }
  // A failure on the first write must leave an empty file.
  EXPECT_EQ(left.front(), 0u) << file;
  // The last write completes the file.
  hostfiles::FailOn(hostfiles::Op::Write, writes + 1);
  // This succeeds only if the export never reaches write writes + 1, that is, if it takes no more
  // than writes writes.
  EXPECT_TRUE(exportDef(Folder())) << file;
  hostfiles::ClearFailures();
  EXPECT_EQ(Written(file), golden) << file;
  if (sizes) *sizes = left;
}

void RegionExportTest::ExpectExportEndsBeforeBlock(const Export& exportDef, const char* file, const char* curveName) {
  EXPECT_FALSE(exportDef(Folder())) << file << " " << curveName;
  const std::string golden = GoldenFile(file);
  const std::size_t cut = BeforeBlockHeading(golden, curveName);
  // cut is npos when the curve has no block, so this also checks that the block exists.
  ASSERT_LT(cut, golden.size()) << file << " " << curveName;
  EXPECT_EQ(Written(file), golden.substr(0, cut)) << file << " " << curveName;
}

void RegionExportTest::ExpectAddedKnotEndsTheFileBeforeItsBlock(const AddedKnotCase& c) {
  HeadParamSet r(1);
  // The case needs the knot in place; a negative answer stops it here.
  ASSERT_GE(c.curve(r).GetData()->InsertKnot(c.knotX, 0.0), 0) << c.curveName;
  // r is captured by reference and stays alive for the whole check, which runs inside this scope.
  ExpectExportEndsBeforeBlock([&](const String& folder) { return c.exportDef(r, folder); }, c.file, c.curveName);
}

void RegionExportTest::ExpectExportsMatchGolden(std::span<const RegionFile> files) {
  const HeadParamSet r(1);
  // From captures r by reference, so each export reads this one default record.
  for (const RegionFile& c : files) ExpectExportMatchesGolden(c.From(r), c.file);
}

void RegionExportTest::ExpectEachFailedWriteLeavesTheWritesBefore(std::span<const RegionFile> files) {
  const HeadParamSet r(1);
  for (const RegionFile& c : files) ExpectEachFailedWriteLeavesTheWritesBefore(c.From(r), c.file, c.writes);
}
