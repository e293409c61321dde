#include "host/description.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/fileText.h"
#include "support/testFolder.h"

namespace {
constexpr Int32 kType = 990001;

// Descriptions loaded from one template share its entries; a description whose settings are handed
// out for editing keeps the edit to itself, and a template registered later does not change it.
TEST(Description, EditsStayWithTheDescriptionThatMadeThem) {
  DescriptionTemplate t;
  t.name = String("Otest");
  DescriptionEntry e;
  e.type = String("REAL");
  e.id = 1000;
  e.symbol = String("OTEST_SIZE");
  e.settings.SetFloat(DESC_MAX, 10.0);
  t.entries.push_back(e);
  hostdesc::Register(kType, t);

  Description edited, other;
  ASSERT_TRUE(edited.LoadDescription(kType));
  ASSERT_TRUE(other.LoadDescription(kType));
  BaseContainer* settings = edited.GetParameterI(DescID(1000));
  ASSERT_NE(settings, nullptr);
  settings->SetFloat(DESC_MAX, 3.0);
  EXPECT_EQ(edited.Find(1000)->settings.GetFloat(DESC_MAX), 3.0);
  EXPECT_EQ(other.Find(1000)->settings.GetFloat(DESC_MAX), 10.0);
  EXPECT_EQ(edited.GetParameterI(DescID(1001)), nullptr);

  t.entries.clear();
  hostdesc::Register(kType, t);
  EXPECT_EQ(other.Entries().size(), 1u);  // still the template it loaded
  Description fresh;
  ASSERT_TRUE(fresh.LoadDescription(kType));
  EXPECT_TRUE(fresh.Entries().empty());
  EXPECT_FALSE(fresh.LoadDescription(kType + 1));
}
}  // namespace

namespace {
// Parses text as a description file; the reason of a refusal in error.
bool parseText(const std::string& text, DescriptionTemplate& out, std::string& error) {
  const TestFolder folder("description");
  const std::filesystem::path file = folder.path() / "Groups.res";
  WriteFileText(file, text);
  return ParseDescriptionFile(Filename(String(file.string())), out, &error);
}
}  // namespace

// Groups nest: an entry belongs to every group open at its line, outermost first; the group lines
// are no entries of their own.
TEST(DescriptionGroups, EntriesCarryTheGroupsOpenAtTheirLine) {
  DescriptionTemplate t;
  std::string error;
  ASSERT_TRUE(
      parseText("DESCRIPTION Otest\n"
                "REAL 1000 LOOSE\n"
                "GROUP \"Outer group\"\n"
                "  REAL 1001 IN_OUTER\n"
                "  GROUP Inner  # a comment\n"
                "    BOOL 1002 IN_INNER NAME \"Two words\"\n"
                "  END\n"
                "  REAL 1003 BACK_IN_OUTER\n"
                "END\n"
                "GROUP Other\n"
                "END\n"
                "BUTTON 1004 LOOSE_AGAIN\n",
                t, error))
      << error;
  const std::vector<std::vector<std::string>> groups = {
      {}, {"Outer group"}, {"Outer group", "Inner"}, {"Outer group"}, {}};
  ASSERT_EQ(t.entries.size(), groups.size());
  for (size_t i = 0; i < groups.size(); ++i) EXPECT_EQ(t.entries[i].group, groups[i]) << t.entries[i].id;
  EXPECT_EQ(t.entries[2].attributes.at("NAME"), "Two words");
}

// A group that is never closed, an END without a group and a group line of another shape are
// refused with the line that is wrong.
TEST(DescriptionGroups, MalformedNestingIsRefusedWithAReason) {
  struct Case {
    const char* body;
    const char* reason;
  } cases[] = {
      {"GROUP Open\nREAL 1000 A\n", "GROUP Open opened on line 2 is not closed"},
      {"GROUP A\nGROUP B\nEND\n", "GROUP A opened on line 2 is not closed"},
      {"REAL 1000 A\nEND\n", "line 3: END without an open GROUP"},
      {"GROUP A\nEND\nEND\n", "line 4: END without an open GROUP"},
      {"GROUP\nEND\n", "line 2: expected GROUP <name>"},
      {"GROUP \"\"\nEND\n", "line 2: expected GROUP <name>"},
      {"GROUP A B\nEND\n", "line 2: expected GROUP <name>"},
      {"GROUP A\nEND A\n", "line 3: expected END alone"},
  };
  for (const Case& c : cases) {
    DescriptionTemplate t;
    std::string error;
    EXPECT_FALSE(parseText(std::string("DESCRIPTION Otest\n") + c.body, t, error)) << c.body;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.body << " gave: " << error;
  }
}
