/*
 * Checks EyeballClearance against the default HeadParamSet. Init copies the eyeball centre, the
 * radius (plus the clearance, plus the eyelid's thickness when asked) and the open x range about
 * the centre. ClampDepth returns the deeper of the eye-line limit and the sphere's front, reports
 * whether the point lies inside the outline and can clamp y onto it. The last test edits the eye
 * corners and calls Init again before measuring.
 */
#include "eyeballClearance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headParamSet.h"

namespace {
// With the default record: the eyeball centre (3.1, -2.1, -6.741045015136364), radius 1.6 plus the
// clearance 0.05; the eye line's depth ramps from -8.0 at x = 1.3 to -7.2 at x = 5.311645082870319
// and the eye corners' ramp from -0.2 to 0 over the same range.
constexpr Float kCentreX = 3.1;
// The y the record computes, one bit off -2.1, so that EXPECT_DOUBLE_EQ matches it.
constexpr Float kCentreY = -2.0999999999999996;
constexpr Float kCentreZ = -6.741045015136364;
constexpr Float kRadius = 1.6 + 0.05;

class EyeballClearanceTest : public ::testing::Test {
 protected:
  // Eyelid off: the radius is the eyeball's plus the clearance only.
  void SetUp() override { clearance_.Init(record_, false); }
  HeadParamSet record_{1};
  EyeballClearance clearance_;
};

TEST_F(EyeballClearanceTest, InitTakesTheCentreAndRadiusFromTheRecord) {
  EXPECT_DOUBLE_EQ(clearance_.centre.x, kCentreX);
  EXPECT_DOUBLE_EQ(clearance_.centre.y, kCentreY);
  EXPECT_NEAR(clearance_.centre.z, kCentreZ, 1e-12);
  EXPECT_DOUBLE_EQ(clearance_.radius, kRadius);
  EXPECT_DOUBLE_EQ(clearance_.xMin, kCentreX - kRadius);
  EXPECT_DOUBLE_EQ(clearance_.xMax, kCentreX + kRadius);
  EXPECT_EQ(clearance_.params, &record_);

  EyeballClearance withLid;
  withLid.Init(record_, true);
  // With the lid, the thickness widens both the radius and the x range.
  EXPECT_DOUBLE_EQ(withLid.radius, kRadius + record_.eye.cmT_DefEyelid);
  EXPECT_DOUBLE_EQ(withLid.xMax, kCentreX + kRadius + record_.eye.cmT_DefEyelid);
}

TEST_F(EyeballClearanceTest, ClampDepthIsTheEyeLineLimitOrTheSphereInFrontOfIt) {
  struct Row {
    const char* name;
    Float x;
    Float y;
    Bool clamp;
    Float result;
    Bool inside;
    Float yAfter;
  };
  // With radius 1.65, h1 = sqrt(2.7225 - 1) ≈ 1.312, the outline's half-height one unit right of
  // the centre.
  const Float h1 = std::sqrt(kRadius * kRadius - 1.0);  // the sphere's outline at x = centre + 1
  const Row rows[] = {
      {"nose bridge, left of the sphere", 1.3, 0.5, true, -7.8, false, 0.5},
      {"outer eye socket, right of it", 5.311645082870319, 0.5, true, -7.2, false, 0.5},
      {"exactly at xMin: outside the open range", kCentreX - kRadius, kCentreY + 5.0, true, -7.777565313446023, false,
       kCentreY + 5.0},
      {"centre, unclamped: the sphere's front", kCentreX, kCentreY, false, kCentreZ - kRadius, true, kCentreY},
      {"above the sphere, unclamped", kCentreX, kCentreY + 2 * kRadius, false, -7.530783761352272, false,
       kCentreY + 2 * kRadius},
      {"above the sphere, clamped onto its top", kCentreX, kCentreY + 2 * kRadius, true, -7.530783761352272, true,
       kCentreY + kRadius},
      {"below the outline at x, clamped", kCentreX + 1.0, kCentreY - 5.0, true, -7.381219184325757, true,
       kCentreY - h1},
      {"off centre, inside the outline", kCentreX + 1.0, kCentreY + 0.5, false, -7.9545111250875244, true,
       kCentreY + 0.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Float y = row.y;
    // Starts as the opposite of the expected flag, so the check proves ClampDepth wrote it.
    Bool inside = !row.inside;
    const Float z = clearance_.ClampDepth(row.x, &y, row.clamp, &inside);
    EXPECT_NEAR(z, row.result, 1e-12);
    EXPECT_EQ(inside, row.inside);
    EXPECT_DOUBLE_EQ(y, row.yAfter);
  }
}

TEST_F(EyeballClearanceTest, ClampedOntoTheTopTheSphereLiesAtTheCentresDepth) {
  // Eye corners far back put the eye-line limit behind the sphere, so the sphere's value shows.
  record_.eye.cmD_CanthusIn = -5.0;
  record_.eye.cmD_CanthusOu = -5.0;
  // Init again so the clearance reads the edited corners.
  clearance_.Init(record_, false);
  Float y = kCentreY + 2 * kRadius;
  Bool inside = false;
  EXPECT_NEAR(clearance_.ClampDepth(kCentreX, &y, true, &inside), kCentreZ, 1e-12);
  EXPECT_TRUE(inside);
  EXPECT_DOUBLE_EQ(y, kCentreY + kRadius);
  y = kCentreY;
  // A null inside flag is accepted. At x = 1.3 the result is the eye line minus the corners: -8.0
  // - (-5.0) = -3.0, as the defaults give -8.0 - (-0.2) = -7.8.
  EXPECT_NEAR(clearance_.ClampDepth(1.3, &y, false, nullptr), -8.0 + 5.0, 1e-12);
}
}  // namespace
