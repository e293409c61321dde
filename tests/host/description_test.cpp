#include "host/description.h"

#include <gtest/gtest.h>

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
