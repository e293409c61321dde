// The one check of the head record: the head sizes are positive, the skull's exponents and ring
// angles and the mouth's opening angle lie within their limits, and the eye base line may lie at
// most sin(30 degrees) times the stored half head height below the forehead bottom; clamping
// brings the limited fields within the limits the editor shows (which lie inside the ones the check
// refuses beyond) and holds the eye base line at that height, or at its own maximum where that is
// lower.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "headParamSet.h"
#include "paramLimits.h"

namespace {
// The limit as the check computes it: pi/6 rounded to 64 bits, whose sine is just below 0.5.
Float Limit(Float halfHeight) { return std::sin(0.5235987755982988) * halfHeight; }

// Where clamping holds the eye base line: at the limit, or at the editor's maximum where lower.
Float Held(Float halfHeight) { return std::fmin(Limit(halfHeight), FindParamLimit(1041)->max); }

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
      {"other height, at the limit", 8.75, Limit(8.75), false, kPass},
      {"other height, over", 8.75, std::nextafter(Limit(8.75), kInf), false, kFail},
      {"NaN compares false", 10.5, kNaN, false, kPass},
      {"clamp, at the limit", 10.5, Limit(10.5), true, kPass},
      {"clamp, one step over", 10.5, std::nextafter(Limit(10.5), kInf), true, kClamped},
      {"clamp, far over", 10.5, 6.0, true, kClamped},
      {"clamp, other height", 8.75, 4.5, true, kClamped},
      {"clamp, NaN", 10.5, kNaN, true, kPass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HeadParamSet r(1);
    r.general.cmDefYSize = c.halfHeight;
    r.eye.cmL_DefBrowBtmToEyeBL = c.distance;
    // Set beforehand so that a check that forgets to clear it shows.
    Bool changed = true;
    const Bool ok = r.Validate(c.clamp, &changed);
    EXPECT_EQ(ok, c.expect != kFail);
    EXPECT_EQ(changed, c.expect == kClamped);
    EXPECT_EQ(r.general.cmDefYSize, c.halfHeight);
    if (c.expect == kClamped) {
      EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Held(c.halfHeight));
    } else if (std::isnan(c.distance)) {
      EXPECT_TRUE(std::isnan(r.eye.cmL_DefBrowBtmToEyeBL));
    } else {
      EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, c.distance);
    }
  }
}

// The callers that only check pass no flag; the clamp works without one too.
TEST(HeadParamValidate, ChangedFlagIsOptional) {
  HeadParamSet r(1);
  r.general.cmDefYSize = 10.5;
  r.eye.cmL_DefBrowBtmToEyeBL = 6.0;
  EXPECT_FALSE(r.Validate(false));
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, 6.0);
  EXPECT_TRUE(r.Validate(true));
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Held(10.5));
}

// A clamped record passes the check, and clamping it again changes and reports nothing.
TEST(HeadParamValidate, ClampingTwiceChangesOnlyOnce) {
  HeadParamSet r(1);
  r.general.cmDefYSize = 10.5;
  r.eye.cmL_DefBrowBtmToEyeBL = 6.0;
  Bool changed = false;
  EXPECT_TRUE(r.Validate(true, &changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Held(10.5));

  EXPECT_TRUE(r.Validate(true, &changed));
  EXPECT_FALSE(changed);
  EXPECT_EQ(r.eye.cmL_DefBrowBtmToEyeBL, Held(10.5));
  EXPECT_TRUE(r.Validate(false));
}

// Values no build can take: a head size part outside its own range (0 or less turns the head inside
// out), a skull exponent or ring angle or the mouth's opening angle outside its limits (a negative
// exponent throws points out to 1e17, an angle of 0 makes coinciding points). Checking refuses them
// and leaves the record alone; clamping brings a limited field, or a size part (stored as a half), to
// the nearest limit the editor shows, but a NaN or an eyeball radius it cannot fix.
TEST(HeadParamValidate, RefusesWhatNoBuildCanTake) {
  enum Expect { kPass, kFail, kClamped };
  const struct {
    const char* label;
    Float* (*field)(HeadParamSet& r);
    Float value;
    Bool clamp;
    Expect expect;
    Float clampedTo;
  } cases[] = {
      {"negative exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow1; }, -1.0, false, kFail, 0},
      {"zero exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow3; }, 0.0, false, kFail, 0},
      {"huge exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow4; }, 50.0, false, kFail, 0},
      {"exponent at its minimum", [](HeadParamSet& r) { return &r.general.cmDefNflPow2; }, 0.55, false, kPass, 0},
      {"exponent at its maximum", [](HeadParamSet& r) { return &r.general.cmDefNflPow1; }, 2.0, false, kPass, 0},
      {"zero ring angle", [](HeadParamSet& r) { return &r.general.cmDefSubAngle2; }, 0.0, false, kFail, 0},
      {"zero mouth angle", [](HeadParamSet& r) { return &r.mouth.cmH_OralAgl; }, 0.0, false, kFail, 0},
      {"zero head width", [](HeadParamSet& r) { return &r.general.cmDefXSize; }, 0.0, false, kFail, 0},
      {"negative head depth", [](HeadParamSet& r) { return &r.general.cmDefZSize; }, -10.0, false, kFail, 0},
      {"NaN exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow1; }, kNaN, false, kFail, 0},
      {"clamp, negative exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow1; }, -1.0, true, kClamped, FindParamLimit(1005)->min},
      {"clamp, huge exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow4; }, 50.0, true, kClamped, FindParamLimit(1008)->max},
      {"clamp, zero ring angle", [](HeadParamSet& r) { return &r.general.cmDefSubAngle1; }, 0.0, true, kClamped,
       FindParamLimit(1003)->min},
      {"clamp, NaN exponent", [](HeadParamSet& r) { return &r.general.cmDefNflPow2; }, kNaN, true, kFail, 0},
      {"clamp, zero head height", [](HeadParamSet& r) { return &r.general.cmDefYSize; }, 0.0, true, kClamped,
       FindPartLimit(1000, 1)->min / 2.0},
      {"head height beyond its own range", [](HeadParamSet& r) { return &r.general.cmDefYSize; }, 14.75, false, kFail,
       0},
      {"clamp, head depth beyond its own range", [](HeadParamSet& r) { return &r.general.cmDefZSize; }, 16.0, true,
       kClamped, FindPartLimit(1000, 2)->max / 2.0},
      {"clamp, NaN head width", [](HeadParamSet& r) { return &r.general.cmDefXSize; }, kNaN, true, kFail, 0},
      {"negative eyeball radius", [](HeadParamSet& r) { return &r.eye.cmR_DefEyeball; }, -1.6, true, kFail, 0},
      {"zero eyeball radius", [](HeadParamSet& r) { return &r.eye.cmR_DefEyeball; }, 0.0, false, kFail, 0},
      {"infinite eyeball radius", [](HeadParamSet& r) { return &r.eye.cmR_DefEyeball; }, kInf, false, kFail, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    HeadParamSet r(1);
    *c.field(r) = c.value;
    Bool changed = true;
    EXPECT_EQ(r.Validate(c.clamp, &changed), c.expect != kFail);
    EXPECT_EQ(changed, c.expect == kClamped);
    const Float now = *c.field(r);
    if (c.expect == kClamped)
      EXPECT_EQ(now, c.clampedTo);
    else
      EXPECT_TRUE(now == c.value || (std::isnan(now) && std::isnan(c.value)));
  }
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
