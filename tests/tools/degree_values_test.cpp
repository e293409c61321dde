// Angles are stored in radians and shown in degrees: the degree value shown for a stored angle,
// typed back, is that stored angle, and a degree value typed and shown again reads the same.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/degrees.h"
#include "tools/parameterUnits.h"

namespace {
DescriptionEntry angle() {
  DescriptionEntry e;
  e.type = String("REAL");
  e.id = 7;
  e.symbol = String("ANGLE");
  e.attributes["UNIT"] = "DEGREE";
  return e;
}
}  // namespace

TEST(DegreeValues, ShownDegreesTypedBackStoreTheSameRadians) {
  const DescriptionEntry e = angle();
  // Stored angle -> its text: the module's own angles (whole degrees converted as it converts them)
  // read as those degrees.
  const struct {
    Float stored;
    const char* shown;
  } cases[] = {
      {0.4188790204786391, "24"},       {1.5533430342749532, "89"},
      {0.0017453292519943296, "0.1"},   {0.2617993877991494, "15"},
      {0.08726646259971647, "5"},       {DegreesToRadians(23.0), "23"},
      {DegreesToRadians(-65.0), "-65"}, {0.0, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownNumberText(e, c.stored), c.shown) << c.stored;
    EXPECT_EQ(StoredNumber(e, ShownNumber(e, c.stored)), c.stored) << c.shown;
  }
  // Any degree value typed, stored and shown again reads back as the same stored angle.
  std::mt19937_64 random(42);
  std::uniform_real_distribution<Float> degrees(-720.0, 720.0);
  for (int i = 0; i < 20000; ++i) {
    const Float stored = StoredNumber(e, degrees(random));
    const std::string shown = ShownNumberText(e, stored);
    EXPECT_EQ(StoredNumber(e, std::stod(shown)), stored) << shown;
  }
}
