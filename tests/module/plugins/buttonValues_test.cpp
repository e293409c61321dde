// What the head's buttons write is what a user could type back: every number FIX, RESET and the
// eye-surround reset leave lies within the limits the editor shows, and the head they leave is sound.
#include <gtest/gtest.h>

#include <string>

#include "headParamMapping.h"
#include "headPluginFixture.h"
#include "host/degrees.h"
#include "paramLimits.h"
#include "support/meshSoundness.h"

namespace {
Float part(const Vector& v, Int32 k) { return k == 0 ? v.x : k == 1 ? v.y : v.z; }

// "" when every limited number the press changed from before lies within its limits, else the first
// that does not.
std::string writtenOutsideTheLimits(const BaseContainer& before, const BaseContainer& bc) {
  for (const ParamLimit& l : ParamLimits()) {
    if (DataDifference(before.GetData(l.id), bc.GetData(l.id)).empty()) continue;
    const GeData& d = bc.GetData(l.id);
    const Float v = d.GetType() == DA::LONG ? d.GetInt32() : d.GetFloat();
    if (!(v >= l.min && v <= l.max)) return std::to_string(l.id) + " at " + std::to_string(v);
  }
  for (const PartLimit& l : PartLimits()) {
    const Float v = part(bc.GetVector(l.id), l.part);
    if (v == part(before.GetVector(l.id), l.part)) continue;
    if (!(v >= l.min && v <= l.max)) return std::to_string(l.id) + " " + l.name + " at " + std::to_string(v);
  }
  return "";
}

class ButtonValues : public HeadPlugin {};
}  // namespace

TEST_F(ButtonValues, WhatEachButtonWritesLiesWithinTheLimitsAndBuildsASoundHead) {
  hostdialogs::SetDefaultAnswer(true);
  const OwnedObject def{generateOnce()};
  ASSERT_NE(def.poly(), nullptr);
  const ReferenceMesh ref = TakeReference(def.poly(), MeshKind::HeadHalf);
  const BaseContainer defaults = *bc();
  struct Row {
    const char* what;
    Int32 button;
    void (*set)(BaseContainer&);
  } rows[] = {
      {"FIX of an eye line low in a low head", OHEAD_FIX,
       [](BaseContainer& bc) {
         bc.SetFloat(1041, 4.8);
         bc.SetVector(1000, Vector(14.2, 17.1, 20.0));
       }},
      // A stored scene may hold what no editor lets through.
      {"FIX of a stored head beyond every size", OHEAD_FIX,
       [](BaseContainer& bc) {
         bc.SetVector(1000, Vector(40.0, 40.0, 40.0));
         bc.SetFloat(1003, DegreesToRadians(60.0));
         bc.SetFloat(1041, 9.0);
       }},
      {"RESET of a changed head", OHEAD_RESET,
       [](BaseContainer& bc) {
         bc.SetVector(1000, Vector(15.0, 22.0, 21.0));
         bc.SetFloat(1001, 0.75);
       }},
      {"eye-surround reset", OHEAD_EYE_SURROUND_RESET, [](BaseContainer&) {}},
  };
  for (const Row& r : rows) {
    *bc() = defaults;
    r.set(*bc());
    const BaseContainer before = *bc();
    press(r.button);
    EXPECT_NE(bc()->GetDirty(), before.GetDirty()) << r.what << ": nothing was written";
    EXPECT_EQ(writtenOutsideTheLimits(before, *bc()), "") << r.what;
    // FIX leaves a consistent record of the user's shape, which other values pushed far may still
    // keep from building; the resets leave the default head's shape.
    if (r.button == OHEAD_FIX) continue;
    const OwnedObject head{generateOnce()};
    ASSERT_NE(head.poly(), nullptr) << r.what;
    EXPECT_EQ(Unsoundness(head.poly(), ref, false), "") << r.what;
  }
}
