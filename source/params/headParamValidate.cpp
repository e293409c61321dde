#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "headParamSet.h"
#include "host/degrees.h"
#include "paramLimits.h"
#include "paramNames.h"

namespace {
// Fields that no build can take outside their build limits, whatever else the record holds: the skull's
// superellipsoid exponents (a negative one throws its points out to 1e17), its two ring angles and
// the mouth's opening angle (0 makes coinciding points or a face without area). The record stores
// them as the object shows them.
struct HardLimit {
  Int32 id;
  Float& (*field)(HeadParamSet& r);
};
constexpr HardLimit kHardLimits[] = {
    {1003, [](HeadParamSet& r) -> Float& { return r.general.cmDefSubAngle1; }},
    {1004, [](HeadParamSet& r) -> Float& { return r.general.cmDefSubAngle2; }},
    {1005, [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow1; }},
    {1006, [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow2; }},
    {1007, [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow3; }},
    {1008, [](HeadParamSet& r) -> Float& { return r.general.cmDefNflPow4; }},
    {1374, [](HeadParamSet& r) -> Float& { return r.mouth.cmH_OralAgl; }},
};
constexpr Int32 kHeadSizeId = 1000;
constexpr Int32 kEyeballId = 1043;
constexpr Int32 kBrowToEyeId = 1041;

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

// A value of the field id as the object shows it: an angle in degrees.
std::string shownText(Int32 id, Float v) {
  const FieldRow* row = FindHeadField(id);
  if (row && row->storage == Storage::Radians) return numberText(RadiansToDegrees(v)) + " degrees";
  return numberText(v);
}

std::string rangeText(Int32 id, Float min, Float max) {
  const FieldRow* row = FindHeadField(id);
  if (row && row->storage == Storage::Radians)
    return numberText(RadiansToDegrees(min)) + ".." + numberText(RadiansToDegrees(max)) + " degrees";
  return numberText(min) + ".." + numberText(max);
}

// How the rules meet a broken one: refuse the record at the first (check), hold the field at its
// limit and go on (clamp, as FIX does), or hold it there and go on so as to name every rule broken.
struct Outcome {
  Bool clamp;
  Bool* changed;
  std::string* refusal;
  std::vector<std::string>* broken;

  // A rule is broken: text says how and what mends it; mendable when holding the field at its limit
  // does. True when the caller is to hold the field there and go on.
  Bool Broken(const std::string& text, Bool mendable) {
    if (broken) broken->push_back(text);
    if ((clamp || broken) && mendable) {
      if (changed) *changed = true;
      return true;
    }
    if (refusal && !broken) *refusal = text;
    return false;
  }
};

Bool applyRules(HeadParamSet& r, Outcome outcome) {
  // The head size: each part keeps to its own range inside the one the description gives all three.
  for (const PartLimit& l : SizeBuildLimits()) {
    Float& stored = sizePart(r, l.part);
    const Float shown = stored * 2.0;
    if (shown >= l.min && shown <= l.max) continue;
    const std::string what = HeadParamName(kHeadSizeId) + " has a " + l.name + " of " + numberText(shown);
    const std::string range = rangeText(kHeadSizeId, l.min, l.max);
    if (!outcome.Broken(std::isnan(shown) ? what + ", which is not a number: change it to a value in " + range
                                          : what + ", outside " + range + ", where the head builds with this " +
                                                l.name + ": press OHEAD_FIX to bring it within",
                        !std::isnan(shown)))
      return false;
    // FIX brings it within the range the editor takes, which lies inside.
    const PartLimit* shownRange = FindPartLimit(l.id, l.part);
    stored = (shown < l.min ? shownRange->min : shownRange->max) / 2.0;
  }
  // The eyeball's radius sizes the eye sockets and, through the rig, both eyes: an eyeball of no
  // finite positive size is none.
  if (!(r.eye.cmR_DefEyeball > 0.0) || !std::isfinite(r.eye.cmR_DefEyeball)) {
    outcome.Broken(HeadParamName(kEyeballId) + " " + numberText(r.eye.cmR_DefEyeball * 2.0) +
                       " is no eyeball size: change it to a finite positive value",
                   false);
    return false;
  }
  for (const HardLimit& h : kHardLimits) {
    const ParamLimit* l = FindBuildLimit(h.id);
    Float& v = h.field(r);
    if (!l || (v >= l->min && v <= l->max)) continue;
    const std::string what = HeadParamName(h.id) + " " + shownText(h.id, v);
    const std::string range = rangeText(h.id, l->min, l->max);
    // NaN has no nearest limit.
    if (!outcome.Broken(std::isnan(v) ? what + " is not a number: change it to a value in " + range
                                      : what + " is outside " + range +
                                            ", beyond which no head builds: press OHEAD_FIX to bring it within its limits",
                        !std::isnan(v)))
      return false;
    const ParamLimit* shownRange = FindParamLimit(h.id);
    v = v < l->min ? shownRange->min : shownRange->max;
  }
  // pi/6 as a 64-bit float: its sine is 0.49999999999999994, not exactly 0.5.
  const Float limit = std::sin(0.5235987755982988) * r.general.cmDefYSize;
  // A NaN compares false and passes.
  if (!(r.eye.cmL_DefBrowBtmToEyeBL > limit)) return true;
  if (!outcome.Broken(HeadParamName(kBrowToEyeId) + " " + numberText(r.eye.cmL_DefBrowBtmToEyeBL) +
                          " is more than a quarter of the height in " + HeadParamName(kHeadSizeId) + ", " +
                          numberText(limit) + ": press OHEAD_FIX to hold it there",
                      true))
    return false;
  // Within the editor's range too, where that lies lower.
  r.eye.cmL_DefBrowBtmToEyeBL = std::fmin(limit, FindParamLimit(kBrowToEyeId)->max);
  return true;
}
}  // namespace

Bool HeadParamSet::Validate(Bool clamp, Bool* changed, std::string* refusal) {
  if (changed) *changed = false;
  if (clamp || !refusal) return applyRules(*this, {clamp, changed, refusal, nullptr});
  if (applyRules(*this, {false, nullptr, nullptr, nullptr})) return true;
  // The refusal names every rule the record breaks, each judged as FIX leaves the ones before it,
  // so that pressing FIX for the first meets no second refusal unannounced; a copy takes the clamps.
  HeadParamSet probe(*this);
  std::vector<std::string> broken;
  applyRules(probe, {false, nullptr, nullptr, &broken});
  refusal->clear();
  for (const std::string& text : broken) *refusal += (refusal->empty() ? "" : "; and ") + text;
  return false;
}
