// Geometry derived from the head record, shared by the build stages and the rig. Each formula is
// evaluated in the order written, with the fields as stored, so that the stages and the rig agree to
// the last bit.
//
// Divisors that can vanish, and what each operation answers then (never NaN or infinity):
// - the base skull's sin(cmDefSubAngle1 + cmDefSubAngle2): computed as cos(pi/2 - a), it is never
//   exactly 0 in 64-bit arithmetic (at a sum of 0 it is 6.123233995736766e-17), so EyeSocketOuterX
//   stays finite and keeps agreeing with the skull that stage 0 builds from the same quotient;
// - an empty eye-line range (EyeSocketOuterX equal to the nose bridge's half width): MapRange answers
//   its output start, so the eye line keeps the depth of its inner end at every x;
// - a ratio block summing to 0: RatioSums::Share spaces the points evenly over their span.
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

Float HeadParamSet::EyeBaseLineY() const { return -eye.cmL_DefBrowBtmToEyeBL; }

RangeMap HeadParamSet::EyeLineMap() const {
  RangeMap map;
  map.inStart = uNose.cmW_DefNoseBridgeBtm;
  map.inLength = EyeSocketOuterX() - map.inStart;
  map.outStart = general.cmD_DefEyeCtIn + general.cmD_DefBrowTip;
  map.outLength = (map.outStart + general.cmD_DefEyeCtOu) - map.outStart;
  return map;
}

Float HeadParamSet::EyeLineDepthAt(Float x) const { return EyeLineDepthAt(x, EyeLineMap()); }

Float HeadParamSet::EyeLineDepthAt(Float x, const RangeMap& eyeLine) const {
  return -general.cmDefZSize - MapRange(x, eyeLine);
}

Vector* HeadParamSet::EyeballCenter(Vector* out) const {
  const Float r = eye.cmR_DefEyeball;
  out->x = eye.cmW_DefEyeIn + r;
  out->y = eye.cmH_Eyeball - eye.cmL_DefBrowBtmToEyeBL;
  out->z = EyeLineDepthAt(out->x) + r - eye.cmD_DefEyeball;
  return out;
}

// Share multiplies the running sum by the width before dividing by the total, the order the lip
// lines are specified in.
Float HeadParamSet::UprLipOuPtWidth(Int32 i) const { return mouth.uprLipOuSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::UprLipMdPtWidth(Int32 i) const { return mouth.uprLipMdSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::UprLipInPtWidth(Int32 i) const { return mouth.uprLipInSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::LwrLipInPtWidth(Int32 i) const { return mouth.lwrLipInSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::LwrLipMdPtWidth(Int32 i) const { return mouth.lwrLipMdSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::LwrLipOuPtWidth(Int32 i) const { return mouth.lwrLipOuSums.Share(i, mouth.cmW_DefLips); }
Float HeadParamSet::LwrLipArdPtWidth(Int32 i) const { return mouth.lwrLipArdSums.Share(i, mouth.cmW_DefLips); }

// (last - first) * S_i / T + first: the product of two factors is the same either way round, so
// Share's S_i * (last - first) gives the same bits.
Float HeadParamSet::LJawCorpusLwrPtDepth(Int32 i, Float first, Float last) const {
  return lJaw.corpusLwrSums.Share(i, last - first) + first;
}
