// The landmarks of the face get their depths and widths from the parameters: the eye corners and
// the upper jaw, the eye socket, the nose, the lips, the chin and the profile details. Only
// coordinates change here; the mesh keeps its topology.
#include <algorithm>
#include <iterator>

#include "headObject.h"

namespace {
using P = const HeadParamSet&;

// One landmark moved along one axis (1 = y, 2 = z) by a parameter.
struct Shift {
  Int32 slot;
  Int32 axis;
  Float (*amount)(P);
};

Float LessNoseBridgeDepth(P p) { return -p.uNose.cmD_DefNoseBridge; }
Float LessNoseBridgeHeight(P p) { return -p.uNose.cmH_DefNoseBridge; }
Float LessNoseWingDepth(P p) { return -p.lNoseW.cmD_DefNoseWingY5Z6; }
Float LessNoseWingHeight(P p) { return -p.lNoseW.cmH_DefNoseWingY5Z6; }
Float LessNoseTipDepth(P p) { return -p.lNose.cmD_DefNoseTip; }

// The nose bridge, the wing and the tip come forward; the bridge and wing also drop.
constexpr Shift kNoseShifts[] = {
    {1, 2, LessNoseBridgeDepth},   {1, 1, LessNoseBridgeHeight}, {11, 2, LessNoseBridgeDepth},
    {11, 1, LessNoseBridgeHeight}, {13, 2, LessNoseWingDepth},   {13, 1, LessNoseWingHeight},
    {2, 2, LessNoseTipDepth},      {12, 2, LessNoseTipDepth},
};

Float LessUprLipDepth(P p) { return -p.mouth.cmD_DefUprLip; }
Float LessLwrLipDepth(P p) { return -p.mouth.cmD_DefLwrLip; }

constexpr Shift kLipShifts[] = {
    {4, 2, LessUprLipDepth},
    {14, 2, LessUprLipDepth},
    {6, 2, LessLwrLipDepth},
    {16, 2, LessLwrLipDepth},
};

Float LessBrowTipHeight(P p) { return -p.general.cmH_DefBrowTip; }
Float LessBrowTipDepth(P p) { return -p.general.cmD_DefBrowTip; }
Float NoseBridgeTipDepth(P p) { return p.uNose.cmD_DefNoseBridgeTip; }
Float NoseTipTipDepth(P p) { return p.lNose.cmD_DefNoseTipTip; }
Float NoseTipTipHeight(P p) { return p.lNose.cmH_DefNoseTipTip; }
Float NoseSeptumHeight(P p) { return p.lNose.cmH_DefNoseSeptumBtm; }
Float LessNoseSeptumDepth(P p) { return -p.lNose.cmD_DefNoseSeptumBtm; }
Float LessUprLipTipDepth(P p) { return -p.mouth.cmD_DefUprLipTip; }
// The mouth line lies between both lips' tips.
Float LessMouthTipDepth(P p) { return -0.5 * (p.mouth.cmD_DefLwrLipTip + p.mouth.cmD_DefUprLipTip); }
Float LessLwrLipTipDepth(P p) { return -p.mouth.cmD_DefLwrLipTip; }
Float LessChinTipDepth(P p) { return -p.lJaw.cmD_DefChinBtmTip; }

// The profile from the brow down to the chin, in this order.
constexpr Shift kProfileShifts[] = {
    {0, 1, LessBrowTipHeight}, {0, 2, LessBrowTipDepth},   {11, 2, NoseBridgeTipDepth}, {12, 2, NoseTipTipDepth},
    {2, 1, NoseTipTipHeight},  {3, 1, NoseSeptumHeight},   {3, 2, LessNoseSeptumDepth}, {4, 2, LessUprLipTipDepth},
    {5, 2, LessMouthTipDepth}, {6, 2, LessLwrLipTipDepth}, {7, 2, LessLwrLipTipDepth},  {8, 2, LessChinTipDepth},
    {9, 2, LessChinTipDepth},
};

// The upper jaw's depth ramp covers the rows 0 to 3 of the 5 x 10 landmark block, columns 2 to 9.
constexpr Int32 kRampRows = 4;
constexpr Int32 kRampFirstColumn = 2;
constexpr Int32 kBlockColumns = 10;

// Point access through the object, so that every shift sees the moves before it.
template <std::size_t N>
void ApplyShifts(HeadObject& head, const Shift (&shifts)[N]) {
  for (const Shift& s : shifts) {
    const Int32 i = head.landmarks[s.slot];
    const Float d = s.amount(head.paramSet);
    if (s.axis == 1)
      head.AddPointY(i, d);
    else
      head.AddPointZ(i, d);
  }
}
}  // namespace

// The inner eye corner takes its depth behind the brow, and the nose bridge points above and below
// it follow; the outer corner lies behind the inner one. The upper jaw then recedes from the
// middle outward by a depth that grows linearly with x.
void HeadObject::SetEyeCornerAndUJawDepths() {
  const GeneralParams& g = paramSet.general;
  const Int32 browTip = landmarks[0];
  const Int32 eyeIn = landmarks[21];
  const Float corner = GetPointZ(browTip) - g.cmD_DefEyeCtIn;
  const Float d = corner - GetPointZ(eyeIn);
  SetPointZ(eyeIn, corner);
  AddPointZ(landmarks[1], d);
  AddPointZ(landmarks[11], d);
  SetPointZ(landmarks[31], GetPointZ(eyeIn) - g.cmD_DefEyeCtOu);

  // Taken once: no visited landmark's x changes in the loop, and L3 and L33 are visited as well.
  RangeMap ramp;
  ramp.inStart = GetPointX(landmarks[3]);
  ramp.inLength = GetPointX(landmarks[33]) - ramp.inStart;
  ramp.outStart = g.cmD_DefUJawIn;
  ramp.outLength = g.cmD_DefUJawOu - g.cmD_DefUJawIn;
  for (Int32 row = 0; row < kRampRows; ++row) {
    for (Int32 column = kRampFirstColumn; column < kBlockColumns; ++column) {
      const Int32 i = landmarks[row * kBlockColumns + column];
      if (i < 0) continue;  // slots no feature line fills, and the chin corner's, whose point was deleted
      AddPointZ(i, -MapRange(GetPointX(i), ramp));
    }
  }
}

// The outer eye corner moves out to take the eyeball, at least by the socket's own width, never
// beyond the eye point of ring 2; the width it took is kept in the record, where the eye stages
// and the eye rig read it. The upper jaw's outer point widens the same way toward the cheek.
void HeadObject::SetEyeSocketAndUJawWidths() {
  GeneralParams& g = paramSet.general;
  Vector centre;
  paramSet.EyeballCenter(&centre);
  const Int32 eyeOut = landmarks[31];
  const Float x31 = GetPointX(eyeOut);
  const Float o = std::min(GetPointX(landmarks[41]) - x31,
                           std::max(centre.x + paramSet.eye.cmR_DefEyeball - x31, g.cmW_DefVCEyeSktOu));
  g.effectiveVCEyeSktOu = o;
  AddPointX(eyeOut, o);

  const Int32 jaw = landmarks[33];
  const Float x33 = GetPointX(jaw);
  AddPointX(jaw, std::min(GetPointX(landmarks[43]) - x33, std::max(GetPointX(landmarks[35]) - x33, g.cmW_DefVCUJawOu)));
  const Int32 chain[] = {landmarks[33], landmarks[35], landmarks[38], landmarks[39]};
  StraightenChainByY(static_cast<Int32>(std::size(chain)), chain);
}

void HeadObject::SetNoseDepths() { ApplyShifts(*this, kNoseShifts); }

void HeadObject::SetLipDepths() { ApplyShifts(*this, kLipShifts); }

// The mouth and chin points of ring 1 slide along their lines to the lips' half width.
Bool HeadObject::SetLipWidth() {
  const CutSpec width{paramSet.mouth.cmW_DefLips, CUTKIND_OFFSET_X};
  return MoveEndToCutPoint(landmarks[5], landmarks[35], width) && MoveEndToCutPoint(landmarks[8], landmarks[38], width);
}

// The chin point of ring 1 slides again, now to the chin's top width (this move is the one that
// stays); the bottom points take the chin's bottom width and depth.
Bool HeadObject::SetChinWidthAndDepth() {
  const LJawParams& j = paramSet.lJaw;
  if (!MoveEndToCutPoint(landmarks[8], landmarks[38], CutSpec{j.cmW_DefChinTop, CUTKIND_OFFSET_X})) return false;
  if (!MoveEndToCutPoint(landmarks[9], landmarks[39], CutSpec{j.cmW_DefChinBtm, CUTKIND_OFFSET_X})) return false;
  AddPointZ(landmarks[9], -j.cmD_DefChinBtm);
  AddPointZ(landmarks[39], -j.cmD_DefChinBtm);
  return true;
}

void HeadObject::SetProfileDetails() { ApplyShifts(*this, kProfileShifts); }
