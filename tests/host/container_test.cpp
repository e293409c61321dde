#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "host/host.h"

TEST(BaseContainer, GetAnswersTheDefaultForAbsentOrOtherKinds) {
  BaseContainer bc;
  bc.SetString(1, "text");
  EXPECT_EQ(bc.GetFloat(7, 2.5), 2.5);
  EXPECT_EQ(bc.GetInt32(7, -4), -4);
  EXPECT_EQ(bc.GetBool(7, true), true);
  EXPECT_EQ(bc.GetVector(7, Vector(1, 2, 3)), Vector(1, 2, 3));
  EXPECT_EQ(bc.GetFloat(1, 9.0), 9.0);  // a string is no number
  EXPECT_EQ(bc.GetString(1), String("text"));
  EXPECT_EQ(bc.GetObjectLink(1, nullptr), nullptr);
}

TEST(BaseContainer, StoresEachKindAndConvertsBetweenNumbers) {
  BaseContainer bc;
  bc.SetInt32(1, 72);
  bc.SetFloat(2, 1.4);
  bc.SetBool(3, true);
  bc.SetVector(4, Vector(0, 0, 200));
  EXPECT_EQ(bc.GetInt32(1), 72);
  EXPECT_EQ(bc.GetFloat(1), 72.0);
  EXPECT_EQ(bc.GetFloat(2), 1.4);
  EXPECT_TRUE(bc.GetBool(3));
  EXPECT_EQ(bc.GetInt32(3), 1);
  EXPECT_EQ(bc.GetVector(4), Vector(0, 0, 200));
}

// A stored scene can hold any real where an integer belongs; reading it must stay defined.
TEST(BaseContainer, ARealReadAsAnIntegerStaysInRange) {
  const struct {
    Float stored;
    Int32 read;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {std::nan(""), 0},
               {1e300, INT32_MAX},
               {-1e300, INT32_MIN},
               {std::numeric_limits<Float>::infinity(), INT32_MAX},
               {-std::numeric_limits<Float>::infinity(), INT32_MIN}};
  for (const auto& c : cases) {
    BaseContainer bc;
    bc.SetFloat(1, c.stored);
    EXPECT_EQ(bc.GetInt32(1), c.read) << c.stored;
  }
}

TEST(BaseContainer, DirtyCountGrowsWithEveryChange) {
  BaseContainer bc;
  const UInt32 start = bc.GetDirty();
  bc.SetFloat(1, 1.0);
  const UInt32 afterOne = bc.GetDirty();
  bc.SetFloat(1, 1.0);  // the same value again still counts as a change
  bc.RemoveData(1);
  EXPECT_GT(afterOne, start);
  EXPECT_GT(bc.GetDirty(), afterOne + 1);
  BaseContainer copy = bc;
  EXPECT_EQ(copy.GetDirty(), bc.GetDirty());
}

TEST(BaseContainer, LinksAreWeak) {
  BaseObject* target = BaseObject::Alloc(Onull);
  BaseMaterial* material = BaseMaterial::Alloc();
  ASSERT_TRUE(target && material);
  BaseContainer bc;
  bc.SetLink(1, target);
  bc.SetLink(2, material);
  EXPECT_EQ(bc.GetObjectLink(1, nullptr), target);
  EXPECT_EQ(bc.GetMaterialLink(1, nullptr), nullptr);  // wrong kind
  EXPECT_EQ(bc.GetMaterialLink(2, nullptr), material);
  EXPECT_EQ(bc.GetLink(1, nullptr, Ocamera), nullptr);  // not an instance of that type
  BaseObject::Free(target);
  EXPECT_EQ(bc.GetObjectLink(1, nullptr), nullptr);
  BaseContainer copy = bc;
  BaseMaterial::Free(material);
  EXPECT_EQ(copy.GetMaterialLink(2, nullptr), nullptr);
}
