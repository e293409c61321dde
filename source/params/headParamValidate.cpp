#include <charconv>
#include <cmath>
#include <string>

#include "headParamSet.h"
#include "paramLimits.h"

namespace {
// Fields that no build can take outside their build limits, whatever else the record holds: the skull's
// superellipsoid exponents (a negative one throws its points out to 1e17), its two ring angles and
// the mouth's opening angle (0 makes coinciding points or a face without area). The record stores
// them as the object shows them.
struct HardLimit {
  Int32 id;
  const char* name;
  Float& (*field)(HeadParamSet& r);
};
constexpr HardLimit kHardLimits[] = {
    {1003, "cmDefSubAngle1", [](HeadParamSet& r) -> Float& { return r.general.cmDefSubAngle1; }},
    {1004, "cmDefSubAngle2", [](HeadParamSet& r) -> Float& { return r.general.cmDefSubAngle2; }},
    {1005, "cmDefNflPow1", [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow1; }},
    {1006, "cmDefNflPow2", [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow2; }},
    {1007, "cmDefNflPow3", [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow3; }},
    {1008, "cmDefNflPow4", [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow4; }},
    {1374, "cmH_OralAgl", [](HeadParamSet& r) -> Float& { return r.mouth.cmH_OralAgl; }},
};

// The head size's three parts as stored (halves).
Float& sizePart(HeadParamSet& r, Int32 part) {
  return part == 0 ? r.general.cmDefXSize : part == 1 ? r.general.cmDefYSize : r.general.cmDefZSize;
}

// The shortest text that reads back as the same number.
std::string numberText(Float v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  return std::string(text, end);
}

std::string rangeText(Float min, Float max) { return numberText(min) + ".." + numberText(max); }

void tell(std::string* refusal, const std::string& text) {
  if (refusal) *refusal = text;
}
}  // namespace

Bool HeadParamSet::Validate(Bool clamp, Bool* changed, std::string* refusal) {
  if (changed) *changed = false;
  // The head size: each part keeps to its own range inside the one the description gives all three.
  for (const PartLimit& l : SizeBuildLimits()) {
    Float& stored = sizePart(*this, l.part);
    const Float shown = stored * 2.0;
    if (shown >= l.min && shown <= l.max) continue;
    const std::string what = std::string("OHEAD_HEAD_SIZE's ") + l.name + " " + numberText(shown);
    if (std::isnan(shown)) {
      tell(refusal, what + " is not a number: change it to a value in " + rangeText(l.min, l.max));
      return false;
    }
    if (!clamp) {
      tell(refusal, what + " is outside " + rangeText(l.min, l.max) + ", where the head builds with this " + l.name +
                        ": press OHEAD_FIX to bring it within");
      return false;
    }
    // FIX brings it within the range the editor takes, which lies inside.
    const PartLimit* shownRange = FindPartLimit(l.id, l.part);
    stored = (shown < l.min ? shownRange->min : shownRange->max) / 2.0;
    if (changed) *changed = true;
  }
  // The eyeball's radius sizes the eye sockets and, through the rig, both eyes: an eyeball of no
  // finite positive size is none.
  if (!(eye.cmR_DefEyeball > 0.0) || !std::isfinite(eye.cmR_DefEyeball)) {
    tell(refusal, "cmR_DefEyeball " + numberText(eye.cmR_DefEyeball * 2.0) +
                      " is no eyeball size: change it to a finite positive value");
    return false;
  }
  for (const HardLimit& h : kHardLimits) {
    const ParamLimit* l = FindBuildLimit(h.id);
    Float& v = h.field(*this);
    if (!l || (v >= l->min && v <= l->max)) continue;
    const std::string what = std::string(h.name) + " " + numberText(v);
    // NaN has no nearest limit.
    if (std::isnan(v)) {
      tell(refusal, what + " is not a number: change it to a value in " + rangeText(l->min, l->max));
      return false;
    }
    if (!clamp) {
      tell(refusal, what + " is outside " + rangeText(l->min, l->max) +
                        ", beyond which no head builds: press OHEAD_FIX to bring it within its limits");
      return false;
    }
    const ParamLimit* shownRange = FindParamLimit(h.id);
    v = v < l->min ? shownRange->min : shownRange->max;
    if (changed) *changed = true;
  }
  // pi/6 as a 64-bit float: its sine is 0.49999999999999994, not exactly 0.5.
  const Float limit = std::sin(0.5235987755982988) * general.cmDefYSize;
  // A NaN compares false and passes.
  if (!(eye.cmL_DefBrowBtmToEyeBL > limit)) return true;
  if (!clamp) {
    tell(refusal, "cmL_DefBrowBtmToEyeBL " + numberText(eye.cmL_DefBrowBtmToEyeBL) +
                      " puts the eye base line further below the forehead bottom than a quarter of "
                      "OHEAD_HEAD_SIZE's height (" +
                      numberText(limit) + "): press OHEAD_FIX to hold it there");
    return false;
  }
  // Within the editor's range too, where that lies lower.
  eye.cmL_DefBrowBtmToEyeBL = std::fmin(limit, FindParamLimit(1041)->max);
  if (changed) *changed = true;
  return true;
}
