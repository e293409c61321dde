#include <cmath>

#include "headParamSet.h"
#include "paramLimits.h"

namespace {
// Fields that no build can take outside their limits, whatever else the record holds: the skull's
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
}  // namespace

Bool HeadParamSet::Validate(Bool clamp, Bool* changed) {
  if (changed) *changed = false;
  // The head's three sizes: a size of 0 or less (or NaN) turns the head inside out; nothing fixes it.
  for (const Float size : {general.cmDefXSize, general.cmDefYSize, general.cmDefZSize})
    if (!(size > 0.0)) return false;
  // The eyeball's radius sizes the eye sockets and, through the rig, both eyes: an eyeball of no
  // finite positive size is none.
  if (!(eye.cmR_DefEyeball > 0.0) || !std::isfinite(eye.cmR_DefEyeball)) return false;
  for (const HardLimit& h : kHardLimits) {
    const ParamLimit* l = FindParamLimit(h.id);
    Float& v = h.field(*this);
    if (!l || (v >= l->min && v <= l->max)) continue;
    // NaN has no nearest limit.
    if (!clamp || std::isnan(v)) return false;
    v = v < l->min ? l->min : l->max;
    if (changed) *changed = true;
  }
  // pi/6 as a 64-bit float: its sine is 0.49999999999999994, not exactly 0.5.
  const Float limit = std::sin(0.5235987755982988) * general.cmDefYSize;
  // A NaN compares false and passes.
  if (!(eye.cmL_DefBrowBtmToEyeBL > limit)) return true;
  if (!clamp) return false;
  eye.cmL_DefBrowBtmToEyeBL = limit;
  if (changed) *changed = true;
  return true;
}
