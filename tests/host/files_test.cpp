#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/host.h"

namespace fs = std::filesystem;

namespace {
class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qv_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    hostfiles::ClearFailures();
    fs::remove_all(dir_);
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};
}  // namespace

TEST_F(TempFolder, BackslashNamesAChildFolder) {
  const Filename folder = Filename(String(dir_.string())).GetString() + String("\\defaultParams");
  EXPECT_FALSE(GeFExist(folder, true));
  ASSERT_TRUE(GeFCreateDir(folder));
  EXPECT_TRUE(GeFExist(folder, true));
  EXPECT_TRUE(fs::is_directory(dir_ / "defaultParams"));
  EXPECT_FALSE(GeFCreateDir(folder));  // exists already
}

TEST_F(TempFolder, WriteReplacesAnExistingFile) {
  const fs::path path = dir_ / "out.h";
  std::ofstream(path) << "a much longer old content";
  BaseFile* f = BaseFile::Alloc();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Open(Filename(String(path.string())), FILEOPEN::WRITE));
  ASSERT_TRUE(f->WriteBytes("new", 3));
  BaseFile::Free(f);
  EXPECT_EQ(read(path), "new");
}

TEST_F(TempFolder, EachOperationFailsOnDemand) {
  const Filename name(String((dir_ / "x.txt").string()));
  struct Case {
    hostfiles::Op op;
    bool openOk, firstWriteOk, secondWriteOk;
  } cases[] = {
      {hostfiles::Op::Open, false, false, false},
      {hostfiles::Op::Write, true, false, true},
  };
  for (const Case& c : cases) {
    hostfiles::FailOn(c.op, 1);
    BaseFile* f = BaseFile::Alloc();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Open(name, FILEOPEN::WRITE), c.openOk);
    EXPECT_EQ(f->WriteBytes("ab", 2), c.firstWriteOk);
    EXPECT_EQ(f->WriteBytes("cd", 2), c.secondWriteOk);
    BaseFile::Free(f);
    hostfiles::ClearFailures();
  }
  EXPECT_EQ(read(dir_ / "x.txt"), "cd");
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_FALSE(GeFCreateDir(Filename(String((dir_ / "sub").string()))));
  hostfiles::FailOn(hostfiles::Op::Exist, 1);
  EXPECT_FALSE(GeFExist(Filename(String(dir_.string())), true));
}

TEST_F(TempFolder, StringTableAndDescriptionFiles) {
  fs::create_directories(dir_ / "res" / "strings");
  fs::create_directories(dir_ / "res" / "description");
  std::ofstream(dir_ / "res" / "strings" / "strings.str") << "# comment\n10000 \"Eyeball\"\n10003 \"say \\\"hi\\\"\"\n";
  GeResource res;
  ASSERT_TRUE(res.Init(Filename(String(dir_.string()))));
  EXPECT_EQ(res.LoadString(10000), String("Eyeball"));
  EXPECT_EQ(res.LoadString(10003), String("say \"hi\""));
  EXPECT_EQ(res.LoadString(10001), String());  // id without text

  std::ofstream(dir_ / "res" / "description" / "Test.res")
      << "DESCRIPTION Test\nLONG 1000 SEGMENTS MIN 3 MAX 360\nSTRING 1001 LABEL TEXT \"two words\"\n";
  DescriptionTemplate t;
  std::string error;
  ASSERT_TRUE(ParseDescriptionFile(Filename(String((dir_ / "res" / "description" / "Test.res").string())), t, &error))
      << error;
  ASSERT_EQ(t.entries.size(), 2u);
  EXPECT_EQ(t.entries[0].settings.GetFloat(DESC_MIN), 3.0);
  EXPECT_EQ(t.entries[1].attributes.at("TEXT"), "two words");

  std::ofstream(dir_ / "res" / "description" / "Bad.res") << "DESCRIPTION Bad\nLONG x NAME\n";
  EXPECT_FALSE(ParseDescriptionFile(Filename(String((dir_ / "res" / "description" / "Bad.res").string())), t, &error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
}
