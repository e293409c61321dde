// The eyeball record: its layout, defaults, validation (clamping on and off) and the builder's limits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "eyeballRecordTesting.h"

TEST(EyeballParams, DefaultsAreTheDocumentedEye) {
  const EyeballParams p = DefaultEyeballParams();
  EXPECT_EQ(p.ringSegments, 72);
  EXPECT_EQ(p.eyeballRadius, 1.4);
  EXPECT_EQ(p.scleraLatStep, 0.08726646259971647);
  EXPECT_EQ(p.irisRadius, 0.64);
  EXPECT_EQ(p.irisSphereRadius, 2.1);
  EXPECT_EQ(p.irisRows, 12);
  EXPECT_EQ(p.pupilDepth, -0.06);
  EXPECT_EQ(p.pupilFadeRows, 4);
  EXPECT_EQ(p.pupilFadeExponent, 2);
  EXPECT_EQ(p.pupilRadius, 0.165);
  EXPECT_EQ(p.pupilLatStep, 0.08726646259971647);
  EXPECT_EQ(p.corneaBaseRadius, 0.64);
  EXPECT_EQ(p.corneaSphereRadius, 1.1);
  EXPECT_EQ(p.corneaRows, 8);
  EXPECT_TRUE(p.showSclera && p.showIris && p.showPupil && p.showCornea);
  EyeballParams copy = p;
  Bool changed = true;
  EXPECT_TRUE(copy.Validate(false, &changed));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(copy.InBuildLimits());
}

// Each row: a change to the defaults, and what clamping makes of it. With clamping off the same
// record is rejected and left as it was.
TEST(EyeballParams, ValidateClampsInOrderOrRejects) {
  struct Case {
    const char* name;
    std::function<void(EyeballParams&)> change;
    std::function<void(EyeballParams&)> clamped;  // applied to the changed record
  } cases[] = {
      {"iris wider than the eyeball; the cornea follows it", [](EyeballParams& p) { p.irisRadius = 2.0; },
       [](EyeballParams& p) {
         p.irisRadius = 1.4;
         p.corneaBaseRadius = 1.4;
         p.corneaSphereRadius = 1.4;
       }},
      {"iris wider than its sphere", [](EyeballParams& p) { p.irisSphereRadius = 0.5; },
       [](EyeballParams& p) { p.irisSphereRadius = 0.64; }},
      {"more fade rows than iris rows", [](EyeballParams& p) { p.pupilFadeRows = 13; },
       [](EyeballParams& p) { p.pupilFadeRows = 12; }},
      {"cornea base inside the iris", [](EyeballParams& p) { p.corneaBaseRadius = 0.5; },
       [](EyeballParams& p) { p.corneaBaseRadius = 0.64; }},
      {"cornea base wider than the eyeball, and than its sphere", [](EyeballParams& p) { p.corneaBaseRadius = 1.5; },
       [](EyeballParams& p) {
         p.corneaBaseRadius = 1.4;
         p.corneaSphereRadius = 1.4;
       }},
      {"cornea sphere smaller than its base", [](EyeballParams& p) { p.corneaSphereRadius = 0.6; },
       [](EyeballParams& p) { p.corneaSphereRadius = 0.64; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EyeballParams input = DefaultEyeballParams();
    c.change(input);
    EyeballParams expected = input;
    c.clamped(expected);

    EyeballParams rejected = input;
    Bool changed = true;
    EXPECT_FALSE(rejected.Validate(false, &changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(SameEyeballRecord(rejected, input));

    EyeballParams fixed = input;
    changed = false;
    EXPECT_TRUE(fixed.Validate(true, &changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(SameEyeballRecord(fixed, expected));
    EXPECT_TRUE(fixed.Validate(false, nullptr)) << "a clamped record passes";
  }
}

// The pupil must stay well inside the iris, at most 0.9 of its width: as wide or wider, the iris
// rows would run outward and turn the iris inside out, and nearly as wide they would crowd onto one
// another. Clamping brings it back to the defaults' share of the iris (0.165 / 0.64), and
// the clamped record builds a sound eye.
TEST(EyeballParams, APupilNotInsideTheIrisIsRejectedOrBroughtInside) {
  const Float inf = std::numeric_limits<Float>::infinity();
  struct Case {
    const char* name;
    Float irisRadius;
    Float pupilRadius;
    bool valid;
    Float fixedPupil;  // the pupil after clamping, when not valid
  } cases[] = {
      {"pupil at 0.9 of the iris", 0.64, 0.64 * 0.9, true, 0.64 * 0.9},
      {"pupil just beyond 0.9 of the iris", 0.64, std::nextafter(0.64 * 0.9, 1.0), false, 0.165},
      {"pupil as wide as the iris", 0.64, 0.64, false, 0.165},
      {"pupil twice the iris", 0.64, 1.0, false, 0.165},
      {"pupil infinite", 0.64, inf, false, 0.165},
      {"a smaller iris and a pupil wider than it", 0.5, 0.6, false, 0.5 * (0.165 / 0.64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EyeballParams input = DefaultEyeballParams();
    input.irisRadius = c.irisRadius;
    input.corneaBaseRadius = c.irisRadius;
    input.pupilRadius = c.pupilRadius;

    EyeballParams checked = input;
    EXPECT_EQ(checked.Validate(false, nullptr), c.valid);
    EXPECT_TRUE(SameEyeballRecord(checked, input));

    EyeballParams fixed = input;
    Bool changed = !c.valid;
    EXPECT_TRUE(fixed.Validate(true, &changed));
    EXPECT_EQ(changed, !c.valid);
    EyeballParams expected = input;
    expected.pupilRadius = c.fixedPupil;
    EXPECT_TRUE(SameEyeballRecord(fixed, expected)) << fixed.pupilRadius;
    EXPECT_LT(fixed.pupilRadius, fixed.irisRadius);
    EXPECT_TRUE(fixed.Validate(false, nullptr));
  }
}

namespace {
// The record with every NaN field replaced by a marker, so that records with NaN fields compare.
EyeballParams NaNMarked(EyeballParams p) {
  for (Float* f : {&p.eyeballRadius, &p.scleraLatStep, &p.irisRadius, &p.irisSphereRadius, &p.pupilDepth,
                   &p.pupilRadius, &p.pupilLatStep, &p.corneaBaseRadius, &p.corneaSphereRadius})
    if (std::isnan(*f)) *f = -12345.0;
  return p;
}
}  // namespace

// A bound that is no usable value itself (a radius not finite or not positive, iris rows outside the
// builder's limits) is never copied into the field it bounds: clamping leaves the record as it was,
// and the record is still refused. A field that is itself out of range is clamped by a usable bound.
TEST(EyeballParams, ClampingNeverSpreadsAnUnusableBound) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  const Float inf = std::numeric_limits<Float>::infinity();
  struct Case {
    const char* name;
    std::function<void(EyeballParams&)> change;
  } cases[] = {
      {"eyeball radius negative", [](EyeballParams& p) { p.eyeballRadius = -0.5; }},
      {"eyeball radius 0", [](EyeballParams& p) { p.eyeballRadius = 0.0; }},
      {"eyeball radius infinite and the iris too", [inf](EyeballParams& p) { p.eyeballRadius = p.irisRadius = inf; }},
      {"eyeball radius NaN", [nan](EyeballParams& p) { p.eyeballRadius = nan; }},
      {"iris NaN", [nan](EyeballParams& p) { p.irisRadius = nan; }},
      {"iris negative, pupil and cornea base wider", [](EyeballParams& p) { p.irisRadius = -1.0; }},
      {"iris rows negative", [](EyeballParams& p) { p.irisRows = -1; }},
      {"iris rows 0", [](EyeballParams& p) { p.irisRows = 0; }},
      {"cornea base infinite beyond an infinite eyeball",
       [inf](EyeballParams& p) { p.eyeballRadius = p.corneaBaseRadius = inf; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EyeballParams input = DefaultEyeballParams();
    c.change(input);
    EyeballParams fixed = input;
    Bool changed = true;
    const Bool passed = fixed.Validate(true, &changed);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(SameEyeballRecord(NaNMarked(fixed), NaNMarked(input)));
    EXPECT_FALSE(passed && fixed.InBuildLimits()) << "still refused";
  }

  // An infinite iris with a usable eyeball is the iris's own fault: it takes the eyeball's radius.
  EyeballParams p = DefaultEyeballParams();
  p.irisRadius = inf;
  EXPECT_TRUE(p.Validate(true, nullptr));
  EXPECT_EQ(p.irisRadius, 1.4);
  EXPECT_EQ(p.corneaBaseRadius, 1.4);
  EXPECT_EQ(p.corneaSphereRadius, 1.4);
  EXPECT_TRUE(p.Validate(false, nullptr));
}

TEST(EyeballParams, ValidateAcceptsANullChangedFlag) {
  EyeballParams p = DefaultEyeballParams();
  p.irisRadius = 2.0;
  EXPECT_TRUE(p.Validate(true, nullptr));
  EXPECT_EQ(p.irisRadius, 1.4);
}

TEST(EyeballParams, BuildLimits) {
  const Float nan = std::numeric_limits<Float>::quiet_NaN();
  struct Case {
    const char* name;
    std::function<void(EyeballParams&)> change;
    bool inLimits;
  } cases[] = {
      {"3 segments", [](EyeballParams& p) { p.ringSegments = 3; }, true},
      {"2 segments", [](EyeballParams& p) { p.ringSegments = 2; }, false},
      {"1000 segments, iris rows and cornea rows",
       [](EyeballParams& p) { p.ringSegments = p.irisRows = p.corneaRows = 1000; }, true},
      {"1001 segments", [](EyeballParams& p) { p.ringSegments = 1001; }, false},
      {"1001 iris rows", [](EyeballParams& p) { p.irisRows = 1001; }, false},
      {"1001 cornea rows", [](EyeballParams& p) { p.corneaRows = 1001; }, false},
      {"1 iris row", [](EyeballParams& p) { p.irisRows = 1; }, true},
      {"0 iris rows", [](EyeballParams& p) { p.irisRows = 0; }, false},
      {"2 cornea rows", [](EyeballParams& p) { p.corneaRows = 2; }, true},
      {"1 cornea row", [](EyeballParams& p) { p.corneaRows = 1; }, false},
      {"fade exponent 0", [](EyeballParams& p) { p.pupilFadeExponent = 0; }, true},
      {"fade exponent -1199 (no choice item)", [](EyeballParams& p) { p.pupilFadeExponent = -1199; }, false},
      {"sclera step 0", [](EyeballParams& p) { p.scleraLatStep = 0.0; }, false},
      {"sclera step NaN", [nan](EyeballParams& p) { p.scleraLatStep = nan; }, false},
      {"pupil step 0", [](EyeballParams& p) { p.pupilLatStep = 0.0; }, false},
      {"pupil step 90 degrees", [](EyeballParams& p) { p.pupilLatStep = std::numbers::pi / 2; }, false},
      {"eyeball radius 0", [](EyeballParams& p) { p.eyeballRadius = 0.0; }, false},
      {"iris sphere radius negative", [](EyeballParams& p) { p.irisSphereRadius = -1.0; }, false},
      {"pupil radius NaN", [nan](EyeballParams& p) { p.pupilRadius = nan; }, false},
      {"cornea sphere radius 0", [](EyeballParams& p) { p.corneaSphereRadius = 0.0; }, false},
      {"negative pupil depth and fade rows are allowed",
       [](EyeballParams& p) {
         p.pupilDepth = -5.0;
         p.pupilFadeRows = -3;
       },
       true},
  };
  for (const Case& c : cases) {
    EyeballParams p = DefaultEyeballParams();
    c.change(p);
    EXPECT_EQ(p.InBuildLimits(), c.inLimits) << c.name;
  }
}
