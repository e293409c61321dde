#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "eyeParams.h"
#include "headerFormat.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The eye file with the defaults, written independently of the export code (code page 932).
std::string Golden() { return ReadFile(fs::path(QV_SOURCE_DIR) / "tests/module/golden/exHeadParams03_EyeDef.h"); }

std::string Cp932(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(ToCp932(utf8, out)) << utf8;
  return out;
}

// The region alone with its defaults.
struct DefaultEye : EyeParams {
  DefaultEye() { SetDefaults(); }
};

const FieldRow& Row(const char* name) {
  const Int32 i = FindField(EyeParams::kTable, name);
  EXPECT_GE(i, 0) << name;
  return EyeParams::kTable.fields[static_cast<std::size_t>(i < 0 ? 0 : i)];
}

class EyeExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv_eye_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    live_ = hostmem::LiveCount();
  }
  void TearDown() override {
    EXPECT_EQ(hostmem::LiveCount(), live_) << "host blocks leaked";
    fs::remove_all(dir_);
  }
  String Folder() const { return String(dir_.string()); }
  std::string Written() const { return ReadFile(dir_ / "exHeadParams03_EyeDef.h"); }

  fs::path dir_;
  Int live_ = 0;
};

TEST_F(EyeExportTest, DefaultsMatchTheGoldenFile) {
  const std::string golden = Golden();
  ASSERT_FALSE(golden.empty());
  DefaultEye r;
  ASSERT_TRUE(r.ExportDef(Folder()));
  EXPECT_EQ(Written(), golden);
}

// The eyelid-width lines are fixed texts: neither the widths nor the radius change them, while the
// radius line itself shows the record's value; only the byte 1 is written as true.
TEST_F(EyeExportTest, FixedWidthLinesAndTheDoubleEyelidByte) {
  DefaultEye r;
  r.cmR_DefEyeball = 2.0;
  r.cmW_DefEyelid_1 = -1.7;
  r.cmW_DefEyelid_3 = 0.5;
  const unsigned char two = 2;
  std::memcpy(&r.cmDefDblEyelid, &two, 1);
  ASSERT_TRUE(r.ExportDef(Folder()));
  const std::string text = Written();
  EXPECT_NE(text.find("#define cmR_DefEyeball\t\t\t( 4.000*0.5)\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmW_DefEyelid_1\t\t\t(cmR_DefEyeball* -1.00)\t\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmW_DefEyelid_3\t\t\t0.1\t\t\t\t\t\t\t//\t"), std::string::npos);
  EXPECT_NE(text.find("#define cmDefDblEyelid\t\t\tfalse\t\t//\t"), std::string::npos);
  // Everything else as with the defaults.
  std::string expected = Golden();
  const auto swap = [&expected](const std::string& from, const std::string& to) {
    const std::size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  swap("( 3.200*0.5)\t//\t" + Cp932("眼球の半径"), "( 4.000*0.5)\t//\t" + Cp932("眼球の半径"));
  swap("\ttrue\t", "\tfalse\t");
  EXPECT_EQ(text, expected);
}

// A curve that cannot give its block ends the file just before the block's heading: a radial curve
// with a fourth knot, and a record without curves (the first block is the upper eyelid edge).
TEST_F(EyeExportTest, ACurveWithoutItsBlockEndsTheFileBeforeItsHeading) {
  const std::string golden = Golden();
  const auto before = [&golden](const std::string& heading) {
    const std::size_t at = golden.find("\n//\t" + Cp932(heading) + "\n");
    EXPECT_NE(at, std::string::npos) << heading;
    return golden.substr(0, at);
  };
  {
    DefaultEye r;
    ASSERT_GE(r.cmDefEyeSktRdLPC_[4].GetData()->InsertKnot(0.75, 0.0), 0);
    EXPECT_FALSE(r.ExportDef(Folder()));
    EXPECT_EQ(Written(), before("眼窩放射曲線5(LP)"));
  }
  {
    // Upper ring 3's LY curve: the file goes ring by ring, so LX 3 is written and LY 3 is not.
    DefaultEye r;
    ASSERT_GE(r.cmDefEyeUSktArdLYC_[2].GetData()->InsertKnot(1.5, 0.0), 0);
    EXPECT_FALSE(r.ExportDef(Folder()));
    EXPECT_EQ(Written(), before("上側眼窩曲線3(LY)"));
  }
  {
    EyeParams empty;
    EXPECT_FALSE(empty.ExportDef(Folder()));
    const std::string text = Written();
    EXPECT_EQ(text.find("cmDefUEyelidXYC_"), std::string::npos);
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1, 24), "#define cmW_DefEyelid_8\t");
  }
}

TEST(EyeDefaults, ExactValuesAndStorage) {
  DefaultEye r;
  const EyeParams& e = r;
  // The eyelid widths are the products of the default radius, not their rounded display.
  const struct {
    Float value, expected;
  } exact[] = {
      {e.cmW_DefEyelid_1, -1.6},
      {e.cmW_DefEyelid_2, -1.1199999999999999},
      {e.cmW_DefEyelid_3, 0.1},
      {e.cmW_DefEyelid_4, 1.2000000000000002},
      {e.cmW_DefEyelid_5, 1.6},
      {e.cmW_DefEyelid_6, 1.2000000000000002},
      {e.cmW_DefEyelid_7, 0.3},
      {e.cmW_DefEyelid_8, -1.1199999999999999},
      // Stored halves: the object shows 3.0, 3.2 and 3.0.
      {e.cmW_DefEyeIn, 1.5},
      {e.cmR_DefEyeball, 1.6},
      {e.cmW_DefEyeSktLwrIn, 1.5},
      {e.cmL_DefBrowBtmToEyeBL, 2.3},
      {e.cmD_DefDblEyelid, -0.07},
  };
  for (const auto& c : exact) EXPECT_EQ(c.value, c.expected);
  EXPECT_NE(e.cmW_DefEyelid_2, -1.12);
  EXPECT_NE(e.cmW_DefEyelid_4, 1.2);
  EXPECT_EQ(e.cmDefEyeArd1, Vector(0.15, -0.15, 0));
  EXPECT_EQ(e.cmDefEyeArd6, Vector(-0.1, -0.1, -0.1));
  EXPECT_EQ(e.cmDefEyeArd8, Vector(0.2, 0, 0));
  EXPECT_TRUE(e.cmDefDblEyelid);
  EXPECT_EQ(e.cmDefDblEyelidBegin, 0);
  EXPECT_EQ(e.cmdefDblEyelidEnd, 8);

  std::set<std::string> halves;
  for (const FieldRow& row : EyeParams::kTable.fields)
    if (row.storage == Storage::Half) halves.insert(row.name);
  EXPECT_EQ(halves, (std::set<std::string>{"cmW_DefEyeIn", "cmR_DefEyeball", "cmW_DefEyeSktLwrIn"}));
  EXPECT_EQ(Row("cmDefDblEyelid").ref.kind, FieldKind::Bool);
  EXPECT_EQ(Row("cmdefDblEyelidEnd").ref.kind, FieldKind::Int32);
  EXPECT_EQ(Row("cmDefEyeArd5").ref.kind, FieldKind::Vector);

  // A construction without defaults leaves the offsets at zero and every curve empty.
  EyeParams empty;
  EXPECT_EQ(empty.cmDefEyeArd1, Vector());
  for (const CurveRow& c : EyeParams::kTable.curves) EXPECT_EQ(CurveOf(c, &empty).GetData(), nullptr);
}

// Ids 1041-1063 and 1065-1132 each once; 1064 is the offsets' reset button and no field. The ring
// curves' ids go ring by ring while the record holds them family by family.
TEST(EyeIds, EveryIdOnceAndTheRingsRingByRing) {
  std::set<Int32> ids;
  for (const FieldRow& row : EyeParams::kTable.fields) EXPECT_TRUE(ids.insert(row.id).second) << row.name;
  for (const CurveRow& c : EyeParams::kTable.curves) EXPECT_TRUE(ids.insert(c.id).second) << c.pattern;
  std::set<Int32> expected;
  for (Int32 id = 1041; id <= 1132; ++id)
    if (id != 1064) expected.insert(id);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(EyeParams::kTable.curves.size(), 50u);

  EyeParams e;
  struct Family {
    const char* pattern;
    SplineDataDC* slots;
    Int32 firstId;  // id of ring 1; ring j has firstId + 3 (j - 1)
  } families[] = {
      {"cmDefEyeUSktArd%dLXC_", e.cmDefEyeUSktArdLXC_, 1109}, {"cmDefEyeUSktArd%dLYC_", e.cmDefEyeUSktArdLYC_, 1110},
      {"cmDefEyeUSktArd%dLZC_", e.cmDefEyeUSktArdLZC_, 1111}, {"cmDefEyeLSktArd%dLXC_", e.cmDefEyeLSktArdLXC_, 1121},
      {"cmDefEyeLSktArd%dLYC_", e.cmDefEyeLSktArdLYC_, 1122}, {"cmDefEyeLSktArd%dLZC_", e.cmDefEyeLSktArdLZC_, 1123},
  };
  for (const Family& f : families) {
    for (Int32 j = 1; j <= 4; ++j) {
      const Int32 i = FindCurve(EyeParams::kTable, f.pattern, j);
      ASSERT_GE(i, 0) << f.pattern << j;
      const CurveRow& c = EyeParams::kTable.curves[static_cast<std::size_t>(i)];
      EXPECT_EQ(c.id, f.firstId + 3 * (j - 1)) << f.pattern << j;
      EXPECT_EQ(c.at(&e), &f.slots[j - 1]) << f.pattern << j;
      EXPECT_EQ(c.knotCount, 5);
    }
  }
  for (Int32 k = 1; k <= 18; ++k) {
    const Int32 i = FindCurve(EyeParams::kTable, "cmDefEyeSktRd%dLPC_", k);
    ASSERT_GE(i, 0) << k;
    const CurveRow& c = EyeParams::kTable.curves[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.id, 1090 + k);
    EXPECT_EQ(c.at(&e), &e.cmDefEyeSktRdLPC_[k - 1]);
  }
}

// Knots and tangents as the curves hold them, exactly (the file shows three decimals only).
TEST(EyeDefaults, CurveKnotsAndTangentExceptions) {
  DefaultEye r;
  struct Case {
    const SplineDataDC& curve;
    Int32 knot;
    Vector pos, left, right;
  } cases[] = {
      {r.cmDefUEyelidXYC_, 1, {0.5, 1, 0}, {-0.4, -0.15, 0}, {0.4, 0.15, 0}},
      {r.cmDefLEyelidTopLVC_, 0, {0, 0.065, 0}, {0, 0, 0}, {0.1, 0.12, 0}},
      {r.cmDefLEyelidTopLVC_, 4, {1, 0.065, 0}, {-0.1, 0.225, 0}, {0, 0, 0}},
      {r.cmDefEyeSktRdLPC_[11], 1, {0.546, -0.14, 0}, {-0.1, 0, 0}, {0.1, 0, 0}},
      {r.cmDefEyeSktRdLPC_[17], 0, {0, -0.153, 0}, {0, 0, 0}, {0.1, 0.264, 0}},
      {r.cmDefEyeUSktArdLXC_[1], 4, {1, -0.236, 0}, {-0.14, -0.278, 0}, {0, 0, 0}},
      {r.cmDefEyeUSktArdLZC_[3], 1, {0.25, 0, 0}, {-0.101, 0.181, 0}, {0.1, 0, 0}},
      {r.cmDefEyeLSktArdLZC_[3], 1, {0.25, 0.097, 0}, {-0.097, 0.181, 0}, {0.1, 0, 0}},
      {r.cmDefEyeLSktArdLZC_[1], 4, {1, 0, 0}, {0, -1.888, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.curve.GetData(), nullptr);
    const CustomSplineKnot* k = c.curve.GetData()->GetKnot(c.knot);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->vPos, c.pos);
    EXPECT_EQ(k->vTangentLeft, c.left);
    EXPECT_EQ(k->vTangentRight, c.right);
  }
}
}  // namespace
