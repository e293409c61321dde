#include <gtest/gtest.h>

#include <filesystem>

#include "host/host.h"
#include "support/fileText.h"
#include "support/leakCheckedTest.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
// A fresh folder for each test; injected file failures are switched off afterwards.
class TempFolder : public LeakCheckedTest {
 protected:
  const fs::path& dir() const { return folder_.path(); }

  TestFolder folder_{"files"};
};
}  // namespace

TEST_F(TempFolder, BackslashNamesAChildFolder) {
  const Filename folder = Filename(folder_.folder()).GetString() + String("\\defaultParams");
  EXPECT_FALSE(GeFExist(folder, true));
  ASSERT_TRUE(GeFCreateDir(folder));
  EXPECT_TRUE(GeFExist(folder, true));
  EXPECT_TRUE(fs::is_directory(dir() / "defaultParams"));
  EXPECT_FALSE(GeFCreateDir(folder));  // exists already
}

TEST_F(TempFolder, WriteReplacesAnExistingFile) {
  const fs::path path = dir() / "out.h";
  WriteFileText(path, "a much longer old content");
  BaseFile* f = BaseFile::Alloc();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Open(Filename(String(path.string())), FILEOPEN::WRITE));
  ASSERT_TRUE(f->WriteBytes("new", 3));
  BaseFile::Free(f);
  EXPECT_EQ(ReadFileText(path), "new");
}

TEST_F(TempFolder, EachOperationFailsOnDemand) {
  const Filename name(String((dir() / "x.txt").string()));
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
  EXPECT_EQ(ReadFileText(dir() / "x.txt"), "cd");
  hostfiles::FailOn(hostfiles::Op::CreateDir, 1);
  EXPECT_FALSE(GeFCreateDir(Filename(String((dir() / "sub").string()))));
  hostfiles::FailOn(hostfiles::Op::Exist, 1);
  EXPECT_FALSE(GeFExist(Filename(folder_.folder()), true));
}

TEST_F(TempFolder, StringTableAndDescriptionFiles) {
  fs::create_directories(dir() / "res" / "strings");
  fs::create_directories(dir() / "res" / "description");
  WriteFileText(dir() / "res" / "strings" / "strings.str", "# comment\n10000 \"Eyeball\"\n10003 \"say \\\"hi\\\"\"\n");
  GeResource res;
  ASSERT_TRUE(res.Init(Filename(folder_.folder())));
  EXPECT_EQ(res.LoadString(10000), String("Eyeball"));
  EXPECT_EQ(res.LoadString(10003), String("say \"hi\""));
  EXPECT_EQ(res.LoadString(10001), String());  // id without text

  WriteFileText(dir() / "res" / "description" / "Test.res",
                "DESCRIPTION Test\nLONG 1000 SEGMENTS MIN 3 MAX 360\nSTRING 1001 LABEL TEXT \"two words\"\n");
  DescriptionTemplate t;
  std::string error;
  ASSERT_TRUE(ParseDescriptionFile(Filename(String((dir() / "res" / "description" / "Test.res").string())), t, &error))
      << error;
  ASSERT_EQ(t.entries.size(), 2u);
  EXPECT_EQ(t.entries[0].settings.GetFloat(DESC_MIN), 3.0);
  EXPECT_EQ(t.entries[1].attributes.at("TEXT"), "two words");

  WriteFileText(dir() / "res" / "description" / "Bad.res", "DESCRIPTION Bad\nLONG x NAME\n");
  EXPECT_FALSE(ParseDescriptionFile(Filename(String((dir() / "res" / "description" / "Bad.res").string())), t, &error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
}
