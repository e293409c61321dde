#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "baseFileEx.h"
#include "host/memory.h"
#include "splineDataEx.h"
#include "support/fileText.h"
#include "support/leakCheckedTest.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
// The expected blocks were written by hand from the format rules, then converted with iconv.
std::string Golden(const char* name) { return ReadFileText(fs::path(QV_SOURCE_DIR) / "tests/lumbrane/golden" / name); }

struct Block {
  CurveDefineText out;
  ~Block() { SystemInterface::Free(out.text); }
  std::string Text() const { return out.text ? std::string(out.text) : std::string(); }
};

Bool WriteDefault(const SplineDataEx& h, Int32 count, Block& b, const char* name) {
  return h.WriteCurveDefines(count, b.out, name, "B", "M", "E", "T");
}

// h's block written under name is the golden file's text; its length counts the closing NUL.
void ExpectBlockIsGolden(const SplineDataEx& h, Int32 count, const char* name, const char* goldenFile) {
  Block b;
  ASSERT_TRUE(WriteDefault(h, count, b, name));
  const std::string golden = Golden(goldenFile);
  ASSERT_FALSE(golden.empty()) << goldenFile;
  EXPECT_EQ(b.Text(), golden);
  EXPECT_EQ(b.out.length, static_cast<Int32>(golden.size()) + 1);
  EXPECT_EQ(b.out.text[b.out.length - 1], '\0');
}

using CurveWriter = LeakCheckedTest;

TEST_F(CurveWriter, ThreeKnotDefaultCurve) {
  SplineDataEx h;
  const Vector2d pos[3] = {{0, 0}, {0.5, 0.25}, {1, 0}};
  const Vector2d left[3] = {{0, 0}, {-0.1, 0}, {-0.1, 0}};
  const Vector2d right[3] = {{0.1, 0}, {0.1, 0}, {0, 0}};
  ASSERT_TRUE(h.SetFromKnots3(pos, left, right));
  ExpectBlockIsGolden(h, 3, "cmDefLJawZXC_", "curve3_LJawZX.txt");
}

TEST_F(CurveWriter, FiveKnotCurveNumbersItsMiddleKnots) {
  SplineDataEx h;
  const Vector2d pos[5] = {{0, 0.1}, {0.25, 0.3}, {0.5, -0.25}, {0.75, 1.2}, {1, 0}};
  const Vector2d left[5] = {{0, 0}, {-0.1, 0}, {-0.1, 0}, {-0.1, 0}, {-0.245, -0.604}};
  const Vector2d right[5] = {{0.1, 0}, {0.1, 0}, {0.1, 0}, {0.1, 0}, {0, 0}};
  ASSERT_TRUE(h.SetFromKnots5(pos, left, right));
  ExpectBlockIsGolden(h, 5, "cmDefSideHeadFrZXC_", "curve5_SideHeadFrZX.txt");
}

// No text and no change to the caller's block whenever the curve is not what the export expects.
TEST_F(CurveWriter, RefusesMissingOrMiscountedCurves) {
  const struct {
    const char* what;
    Int32 knots;  // -1: a handle without a curve
    Int32 count;
    Int32 failAllocation;
  } cases[] = {
      {"no curve", -1, 3, 0},
      {"count below three", 2, 2, 0},
      {"user added a fourth knot", 4, 3, 0},
      {"fewer knots than expected", 3, 5, 0},
      {"no memory for the text", 3, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SplineDataEx h;
    if (c.knots >= 0) {
      std::vector<Vector> pts;
      for (Int32 i = 0; i < c.knots; ++i) pts.emplace_back(i, i * 0.5, 0);
      ASSERT_TRUE(h.SetFromPoints(c.knots, pts.data(), false));
    }
    hostmem::FailAllocationAfter(c.failAllocation);
    Block b;
    EXPECT_FALSE(WriteDefault(h, c.count, b, "cmDefLJawZXC_"));
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(b.out.text, nullptr);
    EXPECT_EQ(b.out.length, 0);
  }
}

// The file written lies in a fresh folder of the test's own.
class FileWrapper : public LeakCheckedTest {
 protected:
  Bool Open(BaseFileEx& f) { return f.file && f.file->Open(Filename(path_.string().c_str()), FILEOPEN::WRITE); }

  TestFolder folder_{"printf"};
  const fs::path path_ = folder_.path() / "out.h";
};

TEST_F(FileWrapper, PrintFWritesTheFormattedBytesOnly) {
  {
    BaseFileEx f;
    ASSERT_NE(f.file, nullptr);
    EXPECT_EQ(f.owned, 1);
    ASSERT_TRUE(Open(f));
    EXPECT_TRUE(BaseFileEx::PrintF(f.file, "#define %s\t% .03f\t(% .03f*0.5)\t%d\n", "cmA", 0.5, -0.8, 42));
    EXPECT_TRUE(BaseFileEx::PrintF(f.file, "%s", ""));  // nothing to write: the write's own result
    EXPECT_TRUE(BaseFileEx::PrintF(f.file, "Rad(% .03f)\n", 0.3490658503988659 * 57.29577951308232));
    EXPECT_FALSE(BaseFileEx::PrintF(nullptr, "x"));
  }  // the wrapper frees and so closes the file
  EXPECT_EQ(ReadFileText(path_), "#define cmA\t 0.500\t(-0.800*0.5)\t42\nRad( 20.000)\n");
}

TEST_F(FileWrapper, AFileThatExistsIsReplaced) {
  WriteFileText(path_, std::string(200, 'x'));
  BaseFileEx f;
  ASSERT_TRUE(Open(f));
  ASSERT_TRUE(BaseFileEx::PrintF(f.file, "short\n"));
  BaseFile::Free(f.file);
  EXPECT_EQ(ReadFileText(path_), "short\n");
}

// A writer stops at its first failed write: the file holds exactly the writes before it.
TEST_F(FileWrapper, FailedWriteOrMemoryLeavesTheEarlierWrites) {
  const char* lines[] = {"one\n", "two\n", "three\n"};
  for (const bool memory : {false, true}) {
    for (Int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(::testing::Message() << (memory ? "memory" : "write") << " fails at " << k);
      {
        BaseFileEx f;
        ASSERT_TRUE(Open(f));
        if (memory)
          hostmem::FailAllocationAfter(k);  // each PrintF allocates once
        else
          hostfiles::FailOn(hostfiles::Op::Write, k);
        Int written = 0;
        for (const char* line : lines) {
          if (!BaseFileEx::PrintF(f.file, "%s", line)) break;
          ++written;
        }
        EXPECT_EQ(written, k - 1);
        hostmem::FailAllocationAfter(0);
        hostfiles::ClearFailures();
      }
      std::string expected;
      for (Int i = 0; i < k - 1; ++i) expected += lines[i];
      EXPECT_EQ(ReadFileText(path_), expected);
    }
  }
}

TEST_F(FileWrapper, NoHostFileWhenOutOfMemory) {
  hostmem::FailAllocationAfter(1);
  BaseFileEx f;
  EXPECT_EQ(f.file, nullptr);
}
}  // namespace
