#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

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
  bc.RemoveData(1);
  EXPECT_GT(afterOne, start);
  EXPECT_GT(bc.GetDirty(), afterOne);
  BaseContainer copy = bc;
  EXPECT_EQ(copy.GetDirty(), bc.GetDirty());
}

// Ids set in any order give the same entries in id order, one change for each new id; an id at
// either end or in between that is set again changes only its own entry.
TEST(BaseContainer, EntriesAreTheSameInWhateverOrderTheIdsCome) {
  const std::vector<std::vector<Int32>> orders = {
      {1, 2, 3, 5, 8, 13}, {13, 8, 5, 3, 2, 1}, {5, 1, 13, 2, 8, 3}, {1, 13, 2, 8, 3, 5}};
  for (const std::vector<Int32>& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    BaseContainer bc;
    for (Int32 id : order) bc.SetFloat(id, id * 0.5);
    EXPECT_EQ(bc.GetDirty(), order.size());
    std::vector<Int32> ids;
    for (const auto& [id, value] : bc.Entries()) {
      ids.push_back(id);
      EXPECT_EQ(value.GetFloat(), id * 0.5);
    }
    EXPECT_EQ(ids, (std::vector<Int32>{1, 2, 3, 5, 8, 13}));
    for (Int32 id : {13, 1, 5}) {
      const UInt32 before = bc.GetDirty();
      bc.SetFloat(id, id * 0.5);
      EXPECT_EQ(bc.GetDirty(), before) << id;
      bc.SetInt32(id, -id);
      EXPECT_EQ(bc.GetDirty(), before + 1) << id;
      EXPECT_EQ(bc.GetInt32(id), -id);
    }
    EXPECT_EQ(bc.Entries().size(), 6u);
  }
}

// Storing the value already there is no change; anything else that differs is, including the kind
// of the entry, the sign of zero, and a link to another node. Custom data always counts.
TEST(BaseContainer, StoringTheSameValueIsNoChange) {
  BaseObject* a = BaseObject::Alloc(Onull);
  BaseObject* b = BaseObject::Alloc(Onull);
  ASSERT_TRUE(a && b);
  const Float nan = std::nan("");
  struct Case {
    const char* what;
    GeData first, second;
    bool change;
  };
  const Case cases[] = {
      {"equal real", GeData(1.5), GeData(1.5), false},
      {"other real", GeData(1.5), GeData(2.5), true},
      {"NaN again", GeData(nan), GeData(nan), false},
      {"zero's sign", GeData(0.0), GeData(-0.0), true},
      {"real to int", GeData(1.0), GeData(Int32{1}), true},
      {"equal int", GeData(Int32{7}), GeData(Int32{7}), false},
      {"equal vector", GeData(Vector(1, 2, 3)), GeData(Vector(1, 2, 3)), false},
      {"other vector", GeData(Vector(1, 2, 3)), GeData(Vector(1, 2, 4)), true},
      {"equal string", GeData(String("x")), GeData(String("x")), false},
      {"same link", GeData(BaseLink(a)), GeData(BaseLink(a)), false},
      {"other link", GeData(BaseLink(a)), GeData(BaseLink(b)), true},
  };
  // The same rule whether the value is copied in or moved in.
  for (const bool moved : {false, true}) {
    for (const Case& c : cases) {
      BaseContainer bc;
      bc.SetData(1, c.first);
      const UInt32 before = bc.GetDirty();
      GeData second = c.second;
      if (moved)
        bc.SetData(1, std::move(second));
      else
        bc.SetData(1, second);
      EXPECT_EQ(bc.GetDirty() != before, c.change) << c.what << (moved ? ", moved" : "");
      EXPECT_TRUE(bc.GetDataPointer(1)->SameValue(c.second)) << c.what;
    }
  }
  SplineData* curve = SplineData::Alloc();
  ASSERT_TRUE(curve);
  BaseContainer bc;
  bc.SetData(1, GeData::FromCustomData(*curve));
  const UInt32 before = bc.GetDirty();
  bc.SetData(1, GeData::FromCustomData(*curve));
  EXPECT_GT(bc.GetDirty(), before);
  const GeData copied = GeData::FromCustomData(*curve);
  bc.SetData(1, copied);
  EXPECT_GT(bc.GetDirty(), before + 1);
  SplineData::Free(curve);
  BaseObject::Free(a);
  BaseObject::Free(b);
}

// Custom data moved in is kept as it is, not copied; copied in, the container holds its own copy.
TEST(BaseContainer, CustomDataMovedInIsKept) {
  SplineData* curve = SplineData::Alloc();
  ASSERT_TRUE(curve);
  ASSERT_EQ(curve->InsertKnot(0.5, 0.25), 0);
  for (const bool replacing : {false, true}) {
    BaseContainer bc;
    if (replacing) bc.SetInt32(1, 3);
    GeData value = GeData::FromCustomData(*curve);
    const CustomDataType* made = value.GetCustomData();
    ASSERT_NE(made, nullptr);
    bc.SetData(1, std::move(value));
    EXPECT_EQ(bc.GetCustomDataType(1, CUSTOMDATATYPE_SPLINE), made) << replacing;

    const GeData kept = GeData::FromCustomData(*curve);
    bc.SetData(2, kept);
    ASSERT_NE(bc.GetCustomDataType(2, CUSTOMDATATYPE_SPLINE), nullptr);
    EXPECT_NE(bc.GetCustomDataType(2, CUSTOMDATATYPE_SPLINE), kept.GetCustomData());
    EXPECT_NE(kept.GetCustomData(), nullptr) << "a copied-from value keeps its data";
  }
  SplineData::Free(curve);
}

// An adopted object is held as it is, and the container frees it.
TEST(BaseContainer, AdoptedCustomDataIsHeldAndFreedByTheContainer) {
  const Int before = hostmem::LiveCount();
  {
    SplineData* curve = SplineData::Alloc();
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->InsertKnot(0.5, 0.25), 0);
    BaseContainer bc;
    hostmem::ResetCounter();
    bc.SetData(1, GeData::AdoptCustomData(curve));
    EXPECT_EQ(hostmem::AllocationCalls(), 0) << "nothing copied";
    EXPECT_EQ(bc.GetCustomDataType(1, CUSTOMDATATYPE_SPLINE), curve);
    EXPECT_EQ(GeData::AdoptCustomData(nullptr).GetType(), DA::NIL);
  }
  EXPECT_EQ(hostmem::LiveCount(), before);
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
