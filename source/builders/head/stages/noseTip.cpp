// The nose tip, the septum and the base of the nose wing, cut into the lower nose between the
// nose tip line and the start of the wing. The nose's own block of landmarks (131..211) starts
// here; five of its slots name points that earlier stages made.
#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

// Each reader takes the head, so a value can come from landmarks that earlier paths of this stage
// placed. The depth readers below subtract from a landmark's Z: with slot 203 at z = 2.0 and a
// depth of 0.5, the cut lands at z = 1.5.
Float SeptumHalfWidth(H h) { return -h.paramSet.lNose.cmW_DefNoseSeptumBtm; }
Float TipUpperHeight(H h) { return h.paramSet.lNose.cmH_DefNoseTipUpr; }
Float TipUpperLength(H h) { return h.paramSet.lNose.cmL_DefNoseTipUpr2; }
Float WingLength(H h) { return h.paramSet.lNoseW.cmL_NoseWingY1Z5; }
Float WingDepthY1(H h) { return LandmarkZ(h, 203) - h.paramSet.lNoseW.cmD_DefNoseWingY1Z3; }
Float WingDepthY3(H h) { return LandmarkZ(h, 203) - h.paramSet.lNoseW.cmD_DefNoseWingY3Z3; }
Float WingDepthY4(H h) { return LandmarkZ(h, 175) - h.paramSet.lNoseW.cmD_DefNoseWingY4Z3; }
// Slots 170 and 134 are among those that CutNoseTip checks before any cut.
Float LowerTipSlopeXZ(H h) { return h.PointSlopeXZ(h.landmarks[170], h.landmarks[134]); }
Float SeptumLength(H h) { return h.paramSet.lNose.cmL_DefNoseSeptumTTip; }
// Slots 168 and 195 are made by kTipUpperLoop, so kWingSide must be cut after it; slot 172, read
// by the foot slope, comes from kWingBase.
Float WingBaseSlopeZY(H h) { return h.PointSlopeZY(h.landmarks[168], h.landmarks[195]); }
Float WingSideSlopeZY(H h) { return h.PointSlopeZY(h.landmarks[203], h.landmarks[175]); }
Float WingFootSlopeXZ(H h) { return h.PointSlopeXZ(h.landmarks[172], h.landmarks[175]); }

constexpr Int32 AbsZ = CUTKIND_ABSOLUTE_Z;
constexpr Int32 SlopeZY = CUTKIND_LINE_SLOPE_ZY;
constexpr Int32 SlopeXZ = CUTKIND_LINE_SLOPE_XZ;

// clang-format off
constexpr StagePath kSeptumSide = Open({
    {L(13), L(3), Read(CUTKIND_OFFSET_X_FROM_END, SeptumHalfWidth), L(148)},
    {L(170), L(134), kAtStart},
});
// The third edge names no new slot; its cut ends at landmark 22.
constexpr StagePath kTipUpperEdge = Open({
    {L(133), L(1), Read(CUTKIND_OFFSET_Y, TipUpperHeight), L(131)},
    {L(169), L(11), Read(CUTKIND_OFFSET_Y, TipUpperHeight), L(167)},
    {L(169), L(22), kAtEnd},
});
// The distances are taken from each edge's end, so 131 and 167 must already hold their moved
// positions.
constexpr StagePath kTipUpperLoop = Open({
    {L(133), L(131), Read(CUTKIND_DISTANCE_FROM_END, TipUpperLength), L(132)},
    {L(169), L(167), Read(CUTKIND_DISTANCE_FROM_END, TipUpperLength), L(168)},
    {L(169), L(203), Read(CUTKIND_DISTANCE_FROM_END, WingLength), L(195)},
});
constexpr StagePath kWingBase = Open({
    {L(168), L(195), Read(AbsZ, WingDepthY1), L(186)},
    {L(169), L(195), Read(AbsZ, WingDepthY3), L(187)},
    {L(170), L(175), Read(AbsZ, WingDepthY4), L(172)},
    {L(170), L(148), Read(SlopeXZ, LowerTipSlopeXZ), L(145)},
    {L(134), L(139), Read(CUTKIND_DISTANCE, SeptumLength), L(136)},
});
constexpr StagePath kWingSide = Open({
    {L(172), L(187), kAtEnd},
    {L(175), L(203), Read(SlopeZY, WingBaseSlopeZY), L(205)},
});
constexpr StagePath kWingFoot = Open({
    {L(187), L(195), kAtEnd},
    {L(187), L(205), Read(SlopeZY, WingSideSlopeZY), L(196)},
    {L(172), L(175), Read(SlopeZY, WingSideSlopeZY), L(174)},
});
// Point 163 lies halfway between 145 and 172; point 166 follows the wing foot's slope from the
// septum base.
constexpr StagePath kNostrilEdge = Open({
    {L(145), L(172), Fraction(0.5), L(163)},
    {L(148), L(175), Read(SlopeXZ, WingFootSlopeXZ), L(166)},
});
// clang-format on

// Slots of the nose block that name points of the feature lines: slot <- slot.
constexpr Int32 kNoseAliases[][2] = {{133, 2}, {169, 12}, {203, 22}, {139, 3}, {175, 13}};
static_assert(PathFits(kSeptumSide) && PathFits(kTipUpperEdge) && PathFits(kTipUpperLoop) && PathFits(kWingBase) &&
              PathFits(kWingSide) && PathFits(kWingFoot) && PathFits(kNostrilEdge));
}  // namespace

// Every path value, the slopes between landmarks included, is read before the path's first cut.
Bool HeadObject::CutNoseTip() {
  // The lambda reads a slot at each call, so it sees points that were cut after it was made.
  auto Lm = [this](Int32 slot) { return landmarks[slot]; };
  if (!LandmarksSet(*this, {1, 2, 3, 11, 12, 13, 22, 23, 134, 170})) return false;
  // The aliases are copied only after their sources are checked, so slots 133, 169, 203, 139 and
  // 175 name the same points as 2, 12, 22, 3 and 13.
  for (const auto& alias : kNoseAliases) landmarks[alias[0]] = landmarks[alias[1]];
  const LNoseParams& n = paramSet.lNose;

  if (!CutStagePath(kSeptumSide) || !CutStagePath(kTipUpperEdge)) return false;
  // These moves come before kTipUpperLoop, whose cuts are measured along edges ending at 131 and
  // 167.
  AddPointZ(Lm(131), -n.cmD_DefNoseTipUpr);
  SetPointXMoveYZ(Lm(167), n.cmW_DefNoseTipUpr, 0.0, -n.cmD_DefNoseTipUpr);
  if (!CutStagePath(kTipUpperLoop)) return false;
  // The new point 195 becomes the fifth corner of the face that lies between the wing and the tip.
  if (!QuadToPentagon(Lm(203), Lm(175), Lm(170), Lm(169), Lm(195))) return false;
  if (!CutStagePath(kWingBase)) return false;
  if (!QuadToPentagon(Lm(168), Lm(167), Lm(203), Lm(195), Lm(186))) return false;
  if (!CutStagePath(kWingSide)) return false;
  // The wing's side point 205 turns the triangle at 22, 23 and 13 into a quad.
  if (!TriangleToQuad(Lm(22), Lm(23), Lm(13), Lm(205))) return false;
  if (!CutStagePath(kWingFoot)) return false;
  if (!QuadToPentagon(Lm(175), Lm(148), Lm(145), Lm(172), Lm(174))) return false;
  if (!CutStagePath(kNostrilEdge)) return false;
  return TriangleToQuad(Lm(145), Lm(170), Lm(172), Lm(163));
}
