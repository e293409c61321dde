#include <cmath>

#include "headParamSet.h"

Bool HeadParamSet::Validate(Bool clamp, Bool* changed) {
  if (changed) *changed = false;
  // pi/6 as a 64-bit float: its sine is 0.49999999999999994, not exactly 0.5.
  const Float limit = std::sin(0.5235987755982988) * general.cmDefYSize;
  // A NaN compares false and passes.
  if (!(eye.cmL_DefBrowBtmToEyeBL > limit)) return true;
  if (!clamp) return false;
  eye.cmL_DefBrowBtmToEyeBL = limit;
  if (changed) *changed = true;
  return true;
}
