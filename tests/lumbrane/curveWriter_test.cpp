#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "baseFileEx.h"
#include "host/memory.h"
#include "splineDataEx.h"

namespace fs = std::filesystem;

namespace {
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The expected blocks were written by hand from the format rules, then converted with iconv.
std::string Golden(const char* name) { return ReadBytes(fs::path(QV_SOURCE_DIR) / "tests/lumbrane/golden" / name); }

struct Block {
  CurveDefineText out;
  ~Block() { SystemInterface::Free(out.text); }
  std::string Text() const { return out.text ? std::string(out.text) : std::string(); }
};

Bool WriteDefault(const SplineDataEx& h, Int32 count, Block& b, const char* name) {
  return h.WriteCurveDefines(count, b.out, name, "B", "M", "E", "T");
}

class CurveWriter : public ::testing::Test {
 protected:
  void SetUp() override { live_ = hostmem::LiveCount(); }
  void TearDown() override {
    hostmem::FailAllocationAfter(0);
    EXPECT_EQ(hostmem::LiveCount(), live_);
  }
  Int64 live_ = 0;
};

TEST_F(CurveWriter, ThreeKnotDefaultCurve) {
  SplineDataEx h;
  const Vector2d pos[3] = {{0, 0}, {0.5, 0.25}, {1, 0}};
  const Vector2d left[3] = {{0, 0}, {-0.1, 0}, {-0.1, 0}};
  const Vector2d right[3] = {{0.1, 0}, {0.1, 0}, {0, 0}};
  ASSERT_TRUE(h.SetFromKnots3(pos, left, right));
  Block b;
  ASSERT_TRUE(WriteDefault(h, 3, b, "cmDefLJawZXC_"));
  const std::string golden = Golden("curve3_LJawZX.txt");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(b.Text(), golden);
  EXPECT_EQ(b.out.length, static_cast<Int32>(golden.size()) + 1);
  EXPECT_EQ(b.out.text[b.out.length - 1], '\0');
}

TEST_F(CurveWriter, FiveKnotCurveNumbersItsMiddleKnots) {
  SplineDataEx h;
  const Vector2d pos[5] = {{0, 0.1}, {0.25, 0.3}, {0.5, -0.25}, {0.75, 1.2}, {1, 0}};
  const Vector2d left[5] = {{0, 0}, {-0.1, 0}, {-0.1, 0}, {-0.1, 0}, {-0.245, -0.604}};
  const Vector2d right[5] = {{0.1, 0}, {0.1, 0}, {0.1, 0}, {0.1, 0}, {0, 0}};
  ASSERT_TRUE(h.SetFromKnots5(pos, left, right));
  Block b;
  ASSERT_TRUE(WriteDefault(h, 5, b, "cmDefSideHeadFrZXC_"));
  const std::string golden = Golden("curve5_SideHeadFrZX.txt");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(b.Text(), golden);
  EXPECT_EQ(b.out.length, static_cast<Int32>(golden.size()) + 1);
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

class FileWrapper : public CurveWriter {
 protected:
  void SetUp() override {
    CurveWriter::SetUp();
    path_ = fs::temp_directory_path() / ("qv_printf_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".h");
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    fs::remove(path_);
    CurveWriter::TearDown();
  }
  Bool Open(BaseFileEx& f) { return f.file && f.file->Open(Filename(path_.string().c_str()), FILEOPEN::WRITE); }
  fs::path path_;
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
  EXPECT_EQ(ReadBytes(path_), "#define cmA\t 0.500\t(-0.800*0.5)\t42\nRad( 20.000)\n");
}

TEST_F(FileWrapper, AFileThatExistsIsReplaced) {
  {
    std::ofstream old(path_, std::ios::binary);
    old << std::string(200, 'x');
  }
  BaseFileEx f;
  ASSERT_TRUE(Open(f));
  ASSERT_TRUE(BaseFileEx::PrintF(f.file, "short\n"));
  BaseFile::Free(f.file);
  EXPECT_EQ(ReadBytes(path_), "short\n");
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
      EXPECT_EQ(ReadBytes(path_), expected);
    }
  }
}

TEST_F(FileWrapper, NoHostFileWhenOutOfMemory) {
  hostmem::FailAllocationAfter(1);
  BaseFileEx f;
  EXPECT_EQ(f.file, nullptr);
}
}  // namespace
