// The ranges the build's own check holds a stored scene to, against the real plug-in: the fields no
// build can take outside them (the skull's exponents and ring angles, the mouth's opening angle, the
// head size's parts) are refused just beyond them, as are a negative exponent and an angle of 0; the
// description's limits lie inside them (every number at its limits: limitWalk_test). The eyeball's
// steps and pupil depth at and beyond their limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "eyeballObject.h"
#include "headPluginFixture.h"
#include "host/description.h"
#include "paramLimits.h"
#include "support/meshSoundness.h"

namespace {
class HeadParamLimits : public HeadPlugin {
 protected:
  void SetUp() override {
    HeadPlugin::SetUp();
    OwnedObject def{generateOnce()};
    ASSERT_NE(def.poly(), nullptr);
    reference_ = TakeReference(def.poly(), MeshKind::HeadHalf);
  }
  // "" when the head built with id at value (a VECTOR's part at value) is sound and keeps to its
  // side of the middle plane, else what is wrong with it.
  std::string buildAt(Int32 id, Float value, Int32 part = 0) {
    const GeData saved = bc()->GetData(id);
    if (saved.GetType() == DA::LONG) {
      bc()->SetInt32(id, static_cast<Int32>(value));
    } else if (saved.GetType() == DA::VECTOR) {
      Vector v = saved.GetVector();
      (part == 0 ? v.x : part == 1 ? v.y : v.z) = value;
      bc()->SetVector(id, v);
    } else {
      bc()->SetFloat(id, value);
    }
    OwnedObject result{generateOnce()};
    bc()->SetData(id, saved);
    if (!result.poly()) return "no object";
    return Unsoundness(result.poly(), reference_, false);
  }

  ReferenceMesh reference_;
};

// The head size's parts build up to the ends of the ranges the build's check holds them to, and not
// beyond; the description's limits lie inside those.
TEST_F(HeadParamLimits, TheHeadSizeBuildsWithinItsBuildRangesOnly) {
  for (const PartLimit& p : SizeBuildLimits()) {
    const PartLimit* shown = FindPartLimit(1000, p.part);
    ASSERT_NE(shown, nullptr) << p.name;
    EXPECT_GE(shown->min, p.min) << p.name;
    EXPECT_LE(shown->max, p.max) << p.name;
    for (const Float v : {p.min, p.max}) EXPECT_NE(buildAt(1000, v, p.part), "no object") << p.name << " at " << v;
    EXPECT_EQ(buildAt(1000, std::nextafter(p.min, 0.0), p.part), "no object") << p.name;
    EXPECT_EQ(buildAt(1000, std::nextafter(p.max, 1e300), p.part), "no object") << p.name;
  }
}

TEST_F(HeadParamLimits, TheBuildRefusesWhatNoLimitKeepsOutOfAStoredScene) {
  for (const ParamLimit& b : BuildLimits()) {
    const Int32 id = b.id;
    const ParamLimit* l = &b;
    // The description keeps a user well inside.
    ASSERT_NE(FindParamLimit(id), nullptr) << id;
    EXPECT_GE(FindParamLimit(id)->min, l->min) << id;
    EXPECT_LE(FindParamLimit(id)->max, l->max) << id;
    ASSERT_NE(l, nullptr) << id;
    EXPECT_EQ(buildAt(id, std::nextafter(l->min, -1e300)), "no object") << id << " below its minimum";
    EXPECT_EQ(buildAt(id, std::nextafter(l->max, 1e300)), "no object") << id << " above its maximum";
  }
  const struct {
    const char* label;
    Int32 id;
    Float value;
  } cases[] = {
      {"negative exponent", 1005, -1.0},
      {"zero exponent", 1008, 0.0},
      {"zero ring angle", 1004, 0.0},
      {"zero mouth angle", 1374, 0.0},
      {"NaN exponent", 1006, std::numeric_limits<Float>::quiet_NaN()},
  };
  for (const auto& c : cases) EXPECT_EQ(buildAt(c.id, c.value), "no object") << c.label;
  // A stored scene's head size that turns the head inside out is refused too.
  const Vector size = bc()->GetVector(1000);
  bc()->SetVector(1000, Vector(size.x, -size.y, size.z));
  OwnedObject result{generateOnce()};
  EXPECT_EQ(result.op, nullptr);
}

// The eyeball's latitude steps: the smallest the description allows builds a bounded mesh at the
// most segments; a stored step below it is refused before anything is allocated.
TEST(EyeballLimits, LatitudeStepsBelowTheMinimumAreRefused) {
  const struct {
    const char* label;
    Float EyeballParams::*step;
  } steps[] = {{"sclera", &EyeballParams::scleraLatStep}, {"pupil", &EyeballParams::pupilLatStep}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.label);
    EyeballParams p;
    p.SetDefaults();
    p.ringSegments = EyeballParams::kMaxGridCount;
    p.*s.step = EyeballParams::kMinLatStep;
    {
      const OwnedObject owned{PolygonObject::Alloc(0, 0)};
      EyeballObject builder(owned.poly(), p);
      EXPECT_TRUE(builder.Build());
      // At most 1800 sclera rings and 900 cup rings of 1000 points, with the other parts.
      EXPECT_LT(owned.poly()->GetPointCount(), 3'000'000);
    }
    for (const Float below : {std::nextafter(EyeballParams::kMinLatStep, 0.0), 1e-9, 1e-300}) {
      p.*s.step = below;
      EXPECT_FALSE(p.InBuildLimits()) << below;
      const OwnedObject owned{PolygonObject::Alloc(0, 0)};
      EyeballObject builder(owned.poly(), p);
      EXPECT_FALSE(builder.Build()) << below;
      EXPECT_EQ(owned.poly()->GetPointCount(), 0) << below;
    }
  }
}

// The eyeball's pupil depth: its description limits keep the pupil's rim from creasing against the
// iris, and both limits build the iris sound.
TEST(EyeballLimits, PupilDepthLimitsBuildASoundIris) {
  DescriptionTemplate description;
  std::string error;
  ASSERT_TRUE(ParseDescriptionFile(Filename(String(std::string(QV_PLUGIN_DIR) + "/res/description/Oeyeball.res")),
                                   description, &error))
      << error;
  Float limits[2] = {0.0, 0.0};
  for (const DescriptionEntry& e : description.entries)
    if (e.id == 1009) {
      limits[0] = e.settings.GetFloat(DESC_MIN);
      limits[1] = e.settings.GetFloat(DESC_MAX);
    }
  EXPECT_EQ(limits[0], -0.492);
  EXPECT_EQ(limits[1], 0.0);
  ReferenceMesh reference;
  // Builds at depth; the first build (the default depth) becomes the reference.
  Bool first = true;
  const auto build = [&](Float depth) {
    EyeballParams p;
    p.SetDefaults();
    p.pupilDepth = depth;
    const OwnedObject owned{PolygonObject::Alloc(0, 0)};
    EyeballObject builder(owned.poly(), p);
    if (!builder.Build()) return std::string("no object");
    if (first) reference = TakeReference(owned.poly(), MeshKind::Eyeball);
    first = false;
    return Unsoundness(owned.poly(), reference, false);
  };
  EyeballParams defaults;
  defaults.SetDefaults();
  ASSERT_EQ(build(defaults.pupilDepth), "");
  for (const Float depth : limits) EXPECT_EQ(build(depth), "") << depth;
  // Beyond either limit the pupil's rim creases against the iris.
  EXPECT_NE(build(0.03), "");
  EXPECT_NE(build(-1.0), "");
}
}  // namespace
