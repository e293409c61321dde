// The builders' finite check reads exponent bits: the largest and the smallest numbers are finite,
// infinities and NaNs of either sign in any coordinate are not, wherever the point sits.
#include "pointsFinite.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/meshFixture.h"

namespace {
TEST(AllPointsFinite, TellsFiniteFromInfiniteAndNaNInAnyCoordinate) {
  using L = std::numeric_limits<Float>;
  struct Case {
    const char* name;
    Float value;
    Bool finite;
  } cases[] = {
      {"largest", L::max(), true},          {"lowest", L::lowest(), true},
      {"subnormal", L::denorm_min(), true}, {"negative zero", -0.0, true},
      {"infinity", L::infinity(), false},   {"minus infinity", -L::infinity(), false},
      {"NaN", L::quiet_NaN(), false},       {"negative NaN", -L::quiet_NaN(), false},
  };
  for (const Case& c : cases) {
    for (Int32 coordinate = 0; coordinate < 3; ++coordinate) {
      for (Int32 at : {0, 4}) {
        SCOPED_TRACE(testing::Message() << c.name << ", coordinate " << coordinate << ", point " << at);
        PolygonObjectPtr op = MakeMesh(LinePoints(5), {});
        Vector& p = op->GetPointW()[at];
        (coordinate == 0 ? p.x : coordinate == 1 ? p.y : p.z) = c.value;
        EXPECT_EQ(AllPointsFinite(*op), c.finite);
      }
    }
  }
  EXPECT_TRUE(AllPointsFinite(*MakeMesh({}, {})));
}
}  // namespace
