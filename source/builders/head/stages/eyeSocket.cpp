// The eye socket and its surround: the lower socket with the block of eye-surround points
// (landmarks 82..97) and the eye centre (98), the two slides onto the cheek line, the shaping of
// the brow and the surround, and the fan that joins the eye centre to the surround.
//
// The surround block is two rows of eight: 82..89 the socket's edge and 90..97 the ring around the
// eye. Both run from the nose side (82, 90) over the top to the outer side (86; 94, the eye's outer
// corner) and back along the bottom.
#include <iterator>

#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

Float SocketLowerInHeight(H h) { return -h.paramSet.eye.cmH_DefEyeSktLwrIn; }
Float SocketLowerMdHeight(H h) { return -h.paramSet.eye.cmH_DefEyeSktLwrMd; }
// The cheek bone point's own index: the cut is a new point in its place.
Float CheekBoneIndex(H h) { return static_cast<Float>(h.landmarks[43]); }
Float UpperSurroundHeight(H h) { return h.paramSet.eye.cmH_DefUprEyeArdSkt; }
Float LowerSurroundHeight(H h) { return h.paramSet.eye.cmH_DefLwrEyeArdSkt; }
// Both stored as halves: together the eyeball centre's x.
Float EyeCentreX(H h) { return h.paramSet.eye.cmR_DefEyeball + h.paramSet.eye.cmW_DefEyeIn; }

constexpr Int32 YEnd = CUTKIND_OFFSET_Y_FROM_END;
constexpr Int32 Y = CUTKIND_OFFSET_Y;

// clang-format off
// The socket's lower edge, from the nose side to a copy of the cheek bone point.
constexpr StagePath kSocketLowerEdge = Open({
    {L(12), L(11), kAtEnd},
    {L(22), L(21), Read(YEnd, SocketLowerInHeight), L(89)},
    {L(33), L(31), Read(YEnd, SocketLowerMdHeight), L(88)},
    {L(43), L(41), Read(CUTKIND_COPY_POINT, CheekBoneIndex), L(87)},
});

// The ring around the eye, from the outer brow over the nose side and below the eye.
constexpr StagePath kSurroundRing = Open({
    {L(84), L(31), Read(Y, UpperSurroundHeight), L(92)},
    {L(83), L(21), Read(Y, UpperSurroundHeight), L(91)},
    {L(82), L(21), Fraction(0.5), L(90)},
    {L(89), L(21), Read(Y, LowerSurroundHeight), L(97)},
    {L(88), L(31), Read(Y, LowerSurroundHeight), L(96)},
});

// Across the outer part of the surround to the eye's outer corner, with the eye centre between.
constexpr StagePath kOuterSurround = Open({
    {L(84), L(85), kAtEnd},
    {L(92), L(94), Fraction(0.33), L(93)},
    {L(21), L(94), Read(CUTKIND_ABSOLUTE_X, EyeCentreX), L(98)},
    {L(96), L(94), Fraction(0.33), L(95)},
    {L(87), L(86), kAtStart},
});

// Joins of the eye centre to four surround points.
constexpr StagePath kEyeCentreFan[] = {
    Join(L(21), L(91), kAtEnd, L(21), L(98), kAtEnd),
    Join(L(91), L(92), kAtEnd, L(91), L(98), kAtEnd),
    Join(L(95), L(96), kAtEnd, L(95), L(98), kAtEnd),
    Join(L(96), L(97), kAtEnd, L(96), L(98), kAtEnd),
};
// clang-format on

// The socket's edge row starts as copies of the nose side and brow points: slot <- slot.
constexpr Int32 kSocketEdgeCopies[][2] = {{83, 10}, {84, 30}, {85, 40}, {82, 11}, {86, 41}};

// The free offsets of the surround ring's points 90..97, in order.
constexpr Vector EyeParams::*kSurroundOffsets[] = {
    &EyeParams::cmDefEyeArd1, &EyeParams::cmDefEyeArd2, &EyeParams::cmDefEyeArd3, &EyeParams::cmDefEyeArd4,
    &EyeParams::cmDefEyeArd5, &EyeParams::cmDefEyeArd6, &EyeParams::cmDefEyeArd7, &EyeParams::cmDefEyeArd8,
};
constexpr Int32 kFirstSurroundSlot = 90;
static_assert(PathFits(kSocketLowerEdge) && PathFits(kSurroundRing) && PathFits(kOuterSurround) &&
              PathsFit(kEyeCentreFan));
}  // namespace

// The copy of the cheek bone point (87) stays in its place until the next stage slides the cheek
// bone point away. The eye's outer corner (94) is the eye line's point 31.
Bool HeadObject::CutLowerEyeSocket() {
  auto Lm = [this](Int32 slot) { return landmarks[slot]; };
  if (!LandmarksSet(*this, {10, 11, 12, 21, 22, 30, 31, 33, 40, 41, 43, 59, 60})) return false;
  for (const auto& copy : kSocketEdgeCopies) landmarks[copy[0]] = landmarks[copy[1]];
  if (!CutStagePath(kSocketLowerEdge)) return false;
  if (!QuadToPentagon(Lm(41), Lm(60), Lm(59), Lm(43), Lm(87))) return false;
  const EyeParams& e = paramSet.eye;
  SetPointXZ(Lm(89), e.cmW_DefEyeSktLwrIn, GetPointZ(Lm(21)) - e.cmD_DefEyeSktLwrIn);
  if (!CutStagePath(kSurroundRing)) return false;
  landmarks[94] = landmarks[31];
  if (!QuadToPentagon(Lm(84), Lm(85), Lm(86), Lm(31), Lm(92))) return false;
  if (!QuadToPentagon(Lm(94), Lm(86), Lm(87), Lm(88), Lm(96))) return false;
  return CutStagePath(kOuterSurround);
}

// The cheek bone point and the lower face loop's point beside the jaw root slide along their edges
// onto the line through point 1 of ring 1 (landmark 33) and the jaw root (in the side view).
Bool HeadObject::SlideCheekPointsToLine() {
  auto Lm = [this](Int32 slot) { return landmarks[slot]; };
  if (!LandmarksSet(*this, {33, 43, 50, 57, 59})) return false;
  return SlidePointToLine(Lm(43), BasePoint(2, 2), Lm(33), Lm(50), SLIDE_PLANE_ZY) &&
         SlidePointToLine(Lm(59), Lm(57), Lm(33), Lm(50), SLIDE_PLANE_ZY);
}

Bool HeadObject::ShapeBrowAndEyeSurround() {
  auto Lm = [this](Int32 slot) { return landmarks[slot]; };
  if (!LandmarksSet(*this, {0, 1, 21, 72, 82, 83, 84, 85, 88, 89, 91, 92, 93, 94, 95, 96, 97})) return false;
  const GeneralParams& g = paramSet.general;
  const EyeParams& e = paramSet.eye;

  // The brow's lower edge: the profile point, the nose side and the surround's inner top.
  if (!MoveStartToCutPoint(Lm(0), Lm(1), CutSpec{0.88 * g.cmH_DefBrowBtmIn, CUTKIND_OFFSET_Y})) return false;
  if (!MoveStartToCutPoint(Lm(83), Lm(82), CutSpec{g.cmH_DefBrowBtmIn, CUTKIND_OFFSET_Y})) return false;
  if (!MoveStartToCutPoint(Lm(91), Lm(21), CutSpec{g.cmH_DefBrowBtmIn, CUTKIND_OFFSET_Y})) return false;
  AddPointZ(Lm(83), -g.cmD_DefBrowBtmIn);
  AddPointX(Lm(85), g.cmW_DefBrowBtmOu);

  // The front of the side head, x by z along ring 2 from the front to point 9.
  const Int32 sideHeadFront[] = {BasePoint(2, 0), Lm(72), BasePoint(2, 11), BasePoint(2, 10), BasePoint(2, 9)};
  ShapeChainByCurve(5, sideHeadFront, 2, 0, &g.cmDefSideHeadFrZXC_, false);

  // The surround's outer column lines up with the outer brow point.
  const Float xE = GetPointX(Lm(84));
  if (!MoveEndToCutPoint(Lm(91), Lm(92), CutSpec{xE, CUTKIND_ABSOLUTE_X})) return false;
  if (!MoveStartToCutPoint(Lm(96), Lm(97), CutSpec{xE + e.cmW_DefEyeArdLwrMd, CUTKIND_ABSOLUTE_X})) return false;
  if (!MoveStartToCutPoint(Lm(88), Lm(89), CutSpec{xE + e.cmW_DefEyeSktLwrMd, CUTKIND_ABSOLUTE_X})) return false;
  if (!MoveStartToCutPoint(Lm(93), Lm(85), CutSpec{GetPointX(Lm(95)), CUTKIND_ABSOLUTE_X})) return false;

  SetPointZ(Lm(96), GetPointZ(Lm(94)) - e.cmD_DefEyeArdLwrMd);
  CopyPointZ(Lm(95), Lm(93));
  SetPointZ(Lm(88), GetPointZ(Lm(94)) - e.cmD_DefEyeSktLwrMd);

  // An offset's depth counts toward the front of the face, which looks along -z.
  for (Int32 k = 0; k < static_cast<Int32>(std::size(kSurroundOffsets)); ++k) {
    const Vector& v = e.*kSurroundOffsets[k];
    MovePoint(Lm(kFirstSurroundSlot + k), Vector(v.x, v.y, -v.z));
  }
  return true;
}

Bool HeadObject::JoinEyeCentreFan() {
  for (const StagePath& join : kEyeCentreFan)
    if (!CutStagePath(join)) return false;
  return true;
}
