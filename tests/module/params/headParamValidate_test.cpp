// The one check of the head record: the eye base line may lie at most sin(30 degrees) times the
// stored half head height below the forehead bottom; clamping holds it there.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "headParamSet.h"

namespace {
// The limit as the check computes it: pi/6 rounded to 64 bits, whose sine is just below 0.5.
Float Limit(Float halfHeight) { return std::sin(0.5235987755982988) * halfHeight; }

constexpr Float kNaN = std::numeric_limits<Float>::quiet_NaN();
constexpr Float kInf = std::numeric_limits<Float>::infinity();

// The limit of the default half height lies one step below 5.25, so 5.25 itself is too far.
TEST(HeadParamValidate, DefaultLimitIsJustBelowAQuarterOfTheHeight) {
  EXPECT_LT(std::sin(0.5235987755982988), 0.5);
  EXPECT_EQ(Limit(10.5), std::nextafter(5.25, 0.0));
}

TEST(HeadParamValidate, AcceptsUpToTheLimitAndClampsBeyondIt) {
  enum Expect { kPass, kFail, kClamped };
  const struct {
    const char* label;
    Float halfHeight;
    Float distance;  // cmL_DefBrowBtmToEyeBL
    Bool clamp;
    Expect expect;
  } cases[] = {
      {"at the limit", 10.5, Limit(10.5), false, kPass},
      {"one step over", 10.5, std::nextafter(Limit(10.5), kInf), false, kFail},
      {"a quarter of the height", 10.5, 5.25, false, kFail},
      {"far over", 10.5, 6.0, false, kFail},
      {"negative", 10.5, -3.0, false, kPass},
      {"other height, at the limit", 4.0, Limit(4.0), false, kPass},
      {"other height, over", 4.0, std::nextafter(Limit(4.0), kInf), false, kFail},
      {"NaN compares false", 10.5, kNaN, false, kPass},
      {"clamp, at the limit", 10.5, Limit(10.5), true, kPass},
      {"clamp, one step over", 10.5, std::nextafter(Limit(10.5), kInf), true, kClamped},
      {"clamp, far over", 10.5, 6.0, true, kClamped},
      {"clamp, other height", 4.0, 3.0, true, kClamped},
      {"clamp, NaN", 10.5, kNaN, true, kPass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HeadParamSet r(0);
    r.general.cmDefYSize = c.halfHeight;
    r.eye.cmL_DefBrowBtmToEyeBL = c.distance;
    // Set beforehand so that a check that forgets to clear it shows.
    Bool changed = true;
    const Bool ok = r.Validate(c.clamp, &changed);
    EXPECT_EQ(ok, c.expect != kFail);
    EXPECT_EQ(changed, c.expect == kClamped);
    EXPECT_EQ(r.general.cmDefYSize, c.halfHeight);
    if (c.expect == kClamped) {
      EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Limit(c.halfHeight));
    } else if (std::isnan(c.distance)) {
      EXPECT_TRUE(std::isnan(r.eye.cmL_DefBrowBtmToEyeBL));
    } else {
      EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, c.distance);
    }
  }
}

// The callers that only check pass no flag; the clamp works without one too.
TEST(HeadParamValidate, ChangedFlagIsOptional) {
  HeadParamSet r(0);
  r.general.cmDefYSize = 10.5;
  r.eye.cmL_DefBrowBtmToEyeBL = 6.0;
  EXPECT_FALSE(r.Validate(false));
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, 6.0);
  EXPECT_TRUE(r.Validate(true));
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Limit(10.5));
}

// A clamped record passes the check, and clamping it again changes and reports nothing.
TEST(HeadParamValidate, ClampingTwiceChangesOnlyOnce) {
  HeadParamSet r(0);
  r.general.cmDefYSize = 10.5;
  r.eye.cmL_DefBrowBtmToEyeBL = 6.0;
  Bool changed = false;
  EXPECT_TRUE(r.Validate(true, &changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, 5.249999999999999);

  EXPECT_TRUE(r.Validate(true, &changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, 5.249999999999999);
  EXPECT_TRUE(r.Validate(false));
}

TEST(HeadParamValidate, DefaultsPass) {
  HeadParamSet r(1);
  EXPECT_LT(r.eye.cmL_DefBrowBtmToEyeBL, Limit(r.general.cmDefYSize));
  EXPECT_TRUE(r.Validate(false));
  Bool changed = true;
  EXPECT_TRUE(r.Validate(true, &changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, 2.3);
  EXPECT_EQ(r.general.cmDefYSize, 10.5);
}
}  // namespace
