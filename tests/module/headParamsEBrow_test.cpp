// The eyebrow, temple and cheek regions: their files, defaults and ids.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "cheekParams.h"
#include "eBrowParams.h"
#include "headerFormat.h"
#include "templeParams.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Files with the defaults, written independently of the export code (code page 932).
std::string Golden(const char* name) { return ReadFile(fs::path(QV_SOURCE_DIR) / "tests/module/golden" / name); }

std::string Cp932(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(ToCp932(utf8, out)) << utf8;
  return out;
}

// The three regions alone with their defaults.
struct DefaultRegions {
  DefaultRegions() {
    eBrow.SetDefaults();
    temple.SetDefaults();
    cheek.SetDefaults();
  }
  EBrowParams eBrow;
  TempleParams temple;
  CheekParams cheek;
};

// Each test gets its own folder, named with the process id and the test name, emptied before the
// test and removed after it.
class BrowTempleCheekExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv_btc_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The live host-block count is saved here so that TearDown can require every block allocated
    // during the test to be freed again.
    live_ = hostmem::LiveCount();
  }
  void TearDown() override {
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
    fs::remove_all(dir_);
  }
  String Folder() const { return String(dir_.string()); }
  std::string Written(const char* name) const { return ReadFile(dir_ / name); }

  fs::path dir_;
  Int live_ = 0;
};

// Pairs a golden file name with the export of the region that writes that file into the given
// folder and reports success.
struct FileCase {
  const char* file;
  std::function<Bool(const DefaultRegions&, const String&)> exportDef;
};

const FileCase kFiles[] = {
    {"exHeadParams02_EBrowDef.h", [](const DefaultRegions& r, const String& f) { return r.eBrow.ExportDef(f); }},
    {"exHeadParams04_TempleDef.h", [](const DefaultRegions& r, const String& f) { return r.temple.ExportDef(f); }},
    {"exHeadParams05_CheekDef.h", [](const DefaultRegions& r, const String& f) { return r.cheek.ExportDef(f); }},
};

// Each region writes only its own file, which must equal the golden bytes exactly, so an empty
// golden file is rejected before any export.
TEST_F(BrowTempleCheekExportTest, DefaultsMatchTheGoldenFiles) {
  DefaultRegions r;
  for (const FileCase& c : kFiles) {
    const std::string golden = Golden(c.file);
    ASSERT_FALSE(golden.empty()) << c.file;
    ASSERT_TRUE(c.exportDef(r, Folder())) << c.file;
    EXPECT_EQ(Written(c.file), golden) << c.file;
  }
}

// A curve that cannot give its block ends the file just before the block's heading. The temple
// file goes line by line (U1 ZX, U1 ZY, U2 ZX, ...), unlike the record.
TEST_F(BrowTempleCheekExportTest, ACurveWithoutItsBlockEndsTheFileBeforeItsHeading) {
  // Keeps the golden text up to the newline of the line before the blank line that precedes the
  // heading. For "...a\n\n//\tH\n", the found position is the blank line's newline, so the result
  // is "...a\n". If the heading is missing, the result is the whole file.
  const auto before = [](const char* file, const std::string& heading) {
    const std::string golden = Golden(file);
    const std::size_t at = golden.find("\n//\t" + Cp932(heading) + "\n");
    EXPECT_NE(at, std::string::npos) << heading;
    return golden.substr(0, at);
  };
  {
    DefaultRegions r;
    ASSERT_GE(r.temple.cmDefTempleUZYC_[1].GetData()->InsertKnot(0.75, 0.0), 0);  // 4 knots, 3 expected
    EXPECT_FALSE(r.temple.ExportDef(Folder()));
    EXPECT_EQ(Written("exHeadParams04_TempleDef.h"), before("exHeadParams04_TempleDef.h", "こめかみU2(ZY)曲線"));
  }
  {
    DefaultRegions r;
    // Three knots where the eyebrow's five are expected.
    const Vector2d p[3] = {{0, 0}, {0.5, 0}, {1, 0}}, t[3] = {};
    // The tangent arrays are all zero; only the knot count differs from the defaults.
    ASSERT_TRUE(r.eBrow.cmDefEyebrowXYC_.SetFromKnots(3, p, t, t));
    EXPECT_FALSE(r.eBrow.ExportDef(Folder()));
    EXPECT_EQ(Written("exHeadParams02_EBrowDef.h"), before("exHeadParams02_EBrowDef.h", "XY"));
  }
  {
    // Without SetDefaults the record has no curves, so writing stops before the first curve block.
    // The last line is the temple's middle depth define.
    TempleParams empty;
    EXPECT_FALSE(empty.ExportDef(Folder()));
    const std::string text = Written("exHeadParams04_TempleDef.h");
    EXPECT_EQ(text.find("cmDefTempleU"), std::string::npos);
    // Searching back from size minus 2 skips the final newline, so the substring is exactly the
    // file's last line.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              "#define\tcmD_DefTempleMd\t\t\t 0.000\t\t\t//\t" + Cp932("高さ(Z)") + "\n");
  }
}

TEST(BrowTempleCheekDefaults, ValuesKnotsAndIds) {
  DefaultRegions r;
  const struct {
    Float value, expected;
  } exact[] = {
      {r.temple.cmW_DefTempleFr, 0.6},    {r.temple.cmH_DefTempleFr, 0.096},   {r.temple.cmD_DefTempleFr, -1.2},
      {r.temple.cmW_DefTempleMd, 1.0},    {r.temple.cmH_DefTempleMd, 0.0},     {r.temple.cmD_DefTempleMd, -1.6},
      {r.cheek.cmW_DefCheekBoneTop, 0.8}, {r.cheek.cmH_DefCheekBoneTop, -1.8}, {r.cheek.cmD_DefCheekBoneTop, -0.6},
      {r.cheek.cmW_DefCheekOuCt, -1.0},   {r.cheek.cmH_DefCheekOuCt, -0.308},  {r.cheek.cmD_DefCheekOuCt, -0.4},
  };
  // Exact equality holds because the defaults store these literals unchanged.
  for (const auto& c : exact) EXPECT_EQ(c.value, c.expected);

  // Knots and tangent exceptions exactly as the curves hold them.
  const struct {
    const SplineDataDC& curve;
    Int32 knot;
    Vector pos, left, right;
  } knots[] = {
      {r.eBrow.cmDefEyebrowLXC_, 4, {1, 0, 0}, {-0.245, -0.604, 0}, {0, 0, 0}},
      {r.eBrow.cmDefEyebrowXZC_, 3, {0.753, 0.271, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {r.eBrow.cmDefEyebrowXZC_, 4, {1, 0, 0}, {-0.1, 0.063, 0}, {0, 0, 0}},
      {r.temple.cmDefTempleUZYC_[0], 0, {0, 0.097, 0}, {0, 0, 0}, {0.1, 0, 0}},
      {r.temple.cmDefTempleUZXC_[1], 1, {0.33, 0.13, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
  };
  // A missing curve or knot stops this case through the ASSERTs before anything is dereferenced.
  for (const auto& c : knots) {
    ASSERT_NE(c.curve.GetData(), nullptr);
    const CustomSplineKnot* k = c.curve.GetData()->GetKnot(c.knot);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->vPos, c.pos);
    EXPECT_EQ(k->vTangentLeft, c.left);
    EXPECT_EQ(k->vTangentRight, c.right);
  }

  // Ids: eyebrow 1038-1040, temple 1133-1144 with the curves in pairs per line, cheek 1145-1150.
  const auto idsOf = [](const RegionTable& t) {
    std::set<Int32> ids;
    for (const FieldRow& row : t.fields) ids.insert(row.id);
    for (const CurveRow& c : t.curves) ids.insert(c.id);
    return ids;
  };
  EXPECT_EQ(idsOf(EBrowParams::kTable), (std::set<Int32>{1038, 1039, 1040}));
  std::set<Int32> temple, cheek;
  for (Int32 id = 1133; id <= 1144; ++id) temple.insert(id);
  for (Int32 id = 1145; id <= 1150; ++id) cheek.insert(id);
  EXPECT_EQ(idsOf(TempleParams::kTable), temple);
  EXPECT_EQ(idsOf(CheekParams::kTable), cheek);
  // The record is left without defaults because it serves only for slot addresses.
  TempleParams t;
  const RegionTable& table = TempleParams::kTable;
  // The %d in the pattern takes the curve number k. For k = 1 the ZX and ZY ids are 1139 and 1140;
  // for k = 3 they are 1143 and 1144.
  for (Int32 k = 1; k <= 3; ++k) {
    const Int32 x = FindCurve(table, "cmDefTempleU%dZXC_", k), y = FindCurve(table, "cmDefTempleU%dZYC_", k);
    ASSERT_GE(x, 0);
    ASSERT_GE(y, 0);
    const CurveRow& zx = table.curves[static_cast<std::size_t>(x)];
    const CurveRow& zy = table.curves[static_cast<std::size_t>(y)];
    EXPECT_EQ(zx.id, 1137 + 2 * k);
    EXPECT_EQ(zy.id, 1138 + 2 * k);
    // at returns the slot inside the record it is given, so curve k must reach array element k -
    // 1.
    EXPECT_EQ(zx.at(&t), &t.cmDefTempleUZXC_[k - 1]);
    EXPECT_EQ(zy.at(&t), &t.cmDefTempleUZYC_[k - 1]);
  }
}
}  // namespace
