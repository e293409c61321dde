// Geometry derived from the head record, shared by the build stages and the rig. Each formula is
// evaluated in the order written, with the fields as stored.
#include <cmath>

#include "headParamSet.h"
#include "scalarMaps.h"

namespace {
// sin(a) as cos(pi/2 - a), the form the base skull's radius uses, so both agree to the last bit.
Float SinAsCos(Float a) { return std::cos(1.5707963267948966 - a); }
}  // namespace

Float HeadParamSet::EyeSocketOuterX() const {
  const GeneralParams& g = general;
  return g.cmDefTempleRto * g.cmDefXSize / SinAsCos(g.cmDefSubAngle1 + g.cmDefSubAngle2) * SinAsCos(g.cmDefSubAngle1) +
         g.effectiveVCEyeSktOu;
}

Float HeadParamSet::EyeLineDepthAt(Float x) const {
  RangeMap map;
  map.inStart = uNose.cmW_DefNoseBridgeBtm;
  map.inLength = EyeSocketOuterX() - map.inStart;
  map.outStart = general.cmD_DefEyeCtIn + general.cmD_DefBrowTip;
  map.outLength = (map.outStart + general.cmD_DefEyeCtOu) - map.outStart;
  return -general.cmDefZSize - MapRange(x, map);
}

Vector* HeadParamSet::EyeballCenter(Vector* out) const {
  const Float r = eye.cmR_DefEyeball;
  out->x = eye.cmW_DefEyeIn + r;
  out->y = eye.cmH_Eyeball - eye.cmL_DefBrowBtmToEyeBL;
  out->z = EyeLineDepthAt(out->x) + r - eye.cmD_DefEyeball;
  return out;
}
