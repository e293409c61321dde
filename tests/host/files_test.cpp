#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// A backslash the system gave in a path is part of a name: the host writes it twice, keeps it through
// a separator appended as on the host's own platform, and gives the system the name back as it was.
TEST(Filenames, ABackslashFromTheSystemStaysPartOfAName) {
  const struct {
    const char* what;
    Filename name;
    const char* system;
    const char* directory;  // as the system names it
    const char* file;       // as the host names it
  } cases[] = {
      {"a plain path", Filename::FromSystemPath("/m/Q/x.obj"), "/m/Q/x.obj", "/m/Q", "x.obj"},
      {"a backslash in a file's name", Filename::FromSystemPath("a\\b.obj"), "a\\b.obj", "", "a\\\\b.obj"},
      {"a backslash in a folder's name, a child appended by the host",
       Filename::FromSystemPath("/m/Q\\x") + Filename("res"), "/m/Q\\x/res", "/m/Q\\x", "res"},
      {"a child appended with a backslash",
       Filename(Filename::FromSystemPath("/m/Q\\x").GetString() + String("\\defaultParams")), "/m/Q\\x/defaultParams",
       "/m/Q\\x", "defaultParams"},
      {"a folder's name ending in a backslash",
       Filename(Filename::FromSystemPath("/m/Q\\").GetString() + String("\\defaultParams")), "/m/Q\\/defaultParams",
       "/m/Q\\", "defaultParams"},
      {"two backslashes in a name", Filename::FromSystemPath("/m/a\\\\b"), "/m/a\\\\b", "/m", "a\\\\\\\\b"},
      {"a host path of the host's own platform", Filename("C:\\m\\x.obj"), "C:/m/x.obj", "C:/m", "x.obj"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.name.GetSystemPath(), c.system) << c.what;
    EXPECT_EQ(c.name.GetDirectory().GetSystemPath(), c.directory) << c.what;
    EXPECT_EQ(c.name.GetFileString().Str(), c.file) << c.what;
  }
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

// Parts go out in order whatever their number (more than one request holds) and sizes (empty ones
// among them); a failure is reported as for a single write.
TEST_F(TempFolder, WritePartsWritesThePartsInOrder) {
  const fs::path path = dir() / "parts.txt";
  std::vector<std::string> texts;
  std::string expected;
  for (int i = 0; i < 40; ++i) {
    const auto length = static_cast<size_t>(i % 7 == 3 ? 0 : 1 + i * 37);
    texts.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    expected += texts.back();
  }
  const std::vector<std::string_view> parts(texts.begin(), texts.end());
  BaseFile* f = BaseFile::Alloc();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Open(Filename(String(path.string())), FILEOPEN::WRITE));
  EXPECT_TRUE(f->WriteParts(parts));
  EXPECT_TRUE(f->WriteParts({}));
  hostfiles::FailOn(hostfiles::Op::Write, 1);
  EXPECT_FALSE(f->WriteParts(parts));
  EXPECT_EQ(f->GetError(), FILEERRORS::WRITE);
  BaseFile::Free(f);
  EXPECT_EQ(ReadFileText(path), expected);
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

// A VECTOR's MIN and MAX limit all three components with one number, or each with x,y,z; a
// number's limit and a vector's STEP stay one number, and a limit of two or four numbers is refused.
TEST_F(TempFolder, VectorLimitsPerComponent) {
  const fs::path file = dir() / "Vectors.res";
  WriteFileText(file, "DESCRIPTION Vectors\nVECTOR 1000 TARGET MIN -5,-6,15 MAX 100\nVECTOR 1001 SIZE MIN 1\n");
  DescriptionTemplate t;
  std::string error;
  ASSERT_TRUE(ParseDescriptionFile(Filename(String(file.string())), t, &error)) << error;
  ASSERT_EQ(t.entries.size(), 2u);
  const struct {
    size_t entry;
    Int32 limit;
    Float expected[3];
  } limits[] = {{0, DESC_MIN, {-5, -6, 15}}, {0, DESC_MAX, {100, 100, 100}}, {1, DESC_MIN, {1, 1, 1}}};
  for (const auto& l : limits)
    for (Int32 c = 0; c < 3; ++c)
      EXPECT_EQ(DescriptionLimit(t.entries[l.entry].settings, l.limit, c), l.expected[c])
          << l.entry << " " << l.limit << " " << c;
  EXPECT_TRUE(HasPartLimits(t.entries[0].settings));
  EXPECT_FALSE(HasPartLimits(t.entries[1].settings));
  EXPECT_FALSE(t.entries[1].settings.Contains(DESC_MAX));

  for (const char* line : {"REAL 1000 R MIN 1,2,3", "VECTOR 1000 V MIN 1,2", "VECTOR 1000 V MAX 1,2,3,4",
                           "VECTOR 1000 V STEP 1,2,3", "VECTOR 1000 V MIN 1,,3"}) {
    WriteFileText(file, std::string("DESCRIPTION Vectors\n") + line + "\n");
    EXPECT_FALSE(ParseDescriptionFile(Filename(String(file.string())), t, &error)) << line;
  }
}

namespace {
// Parses a one-entry description whose id and MIN words are given; false when the file is refused.
bool ParseIdAndMin(const fs::path& dir, const std::string& id, const std::string& min, Int32& idOut, Float& minOut) {
  const fs::path file = dir / "Numbers.res";
  WriteFileText(file, "DESCRIPTION Numbers\nREAL " + id + " VALUE MIN " + min + "\n");
  DescriptionTemplate t;
  if (!ParseDescriptionFile(Filename(String(file.string())), t, nullptr)) return false;
  idOut = t.entries.at(0).id;
  minOut = t.entries.at(0).settings.GetFloat(DESC_MIN);
  return true;
}
}  // namespace

// Ids are whole decimal Int32 words and MIN/MAX/STEP plain decimal numbers with a point, whatever
// the process locale: a sign and blanks before the number (inside quotes) are allowed, anything
// after it, hexadecimal, inf/nan and numbers out of range are not.
TEST_F(TempFolder, DescriptionNumbersKeepTheirSyntaxInEveryLocale) {
  struct Case {
    const char* id;
    const char* min;
    bool accepted;
    Int32 idValue;
    Float minValue;
  };
  const Case cases[] = {
      {"7", "1.5", true, 7, 1.5},
      {"+7", "+1.5", true, 7, 1.5},
      {"-7", "-.5", true, -7, -0.5},
      {"007", "1.", true, 7, 1.0},
      {"\" 7\"", "\" 2\"", true, 7, 2.0},
      {"2147483647", "1e3", true, 2147483647, 1000.0},
      {"-2147483648", "1E-2", true, INT32_MIN, 0.01},
      {"7", "0.1", true, 7, 0.1},
      {"7", "1e-310", true, 7, 1e-310},
      {"7", "1e-400", true, 7, 0.0},
      {"2147483648", "1", false, 0, 0},
      {"-2147483649", "1", false, 0, 0},
      {"7x", "1", false, 0, 0},
      {"\"7 \"", "1", false, 0, 0},
      {"+-7", "1", false, 0, 0},
      {"0x10", "1", false, 0, 0},
      {"\"\"", "1", false, 0, 0},
      {"7", "inf", false, 0, 0},
      {"7", "-inf", false, 0, 0},
      {"7", "nan", false, 0, 0},
      {"7", "1,5", false, 0, 0},
      {"7", "0x1p3", false, 0, 0},
      {"7", "1e", false, 0, 0},
      {"7", "1e999", false, 0, 0},
      {"7", ".", false, 0, 0},
      {"7", "+-1", false, 0, 0},
      {"7", "1.5.3", false, 0, 0},
      {"7", "\"2 \"", false, 0, 0},
      {"7", "\"\"", false, 0, 0},
  };
  const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
  const char* comma = nullptr;
  for (const char* n : commaLocales)
    if (std::setlocale(LC_ALL, n)) {
      comma = n;
      break;
    }
  std::setlocale(LC_ALL, "C");
  for (const char* locale : {"C", comma}) {
    if (!locale) continue;
    std::setlocale(LC_ALL, locale);
    for (const Case& c : cases) {
      Int32 id = 0;
      Float min = 0;
      const bool accepted = ParseIdAndMin(dir(), c.id, c.min, id, min);
      EXPECT_EQ(accepted, c.accepted) << locale << ": id " << c.id << ", MIN " << c.min;
      if (!accepted || !c.accepted) continue;
      EXPECT_EQ(id, c.idValue) << locale << ": id " << c.id;
      EXPECT_EQ(min, c.minValue) << locale << ": MIN " << c.min;
    }
    std::setlocale(LC_ALL, "C");
  }
  Int32 id = 0;
  Float min = 0;
  ASSERT_TRUE(ParseIdAndMin(dir(), "1", "-0", id, min));
  EXPECT_TRUE(std::signbit(min));
}
