// The nose base: the loop that runs under the nose from the septum base across the upper lip and
// the jaw to the throat, the shaping of the nose tip, wing and nostril, and the upper side-face
// curve.
#include <iterator>

#include "chainPoints.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

constexpr Int32 kSlopeXY = CUTKIND_LINE_SLOPE_XY;
constexpr Int32 kSlopeXZ = CUTKIND_LINE_SLOPE_XZ;
// A slope above 1000 in magnitude is a vertical line; the 1000 that a point slope answers for a
// vertical run is an ordinary steep line.
constexpr Float kVertical = 10000.0;

// The slope of a cut the stage computes from positions before the path is cut.
constexpr PathSpec Computed(Int32 kind) { return Spec(kind, 0.0); }

// clang-format off
// From the septum base (already on the first edge) across the upper lip, the jaw and the throat.
// The slopes of edges 2, 3 and 7 to 9 are computed by the stage.
constexpr StagePath kNoseBaseLoop = Open({
    {L(3), L(13), AtPoint(L(212))},
    {L(4), L(14), Spec(kSlopeXY, kVertical), L(214)},
    {L(5), L(15), Computed(kSlopeXY), L(215)},
    {L(6), L(16), Computed(kSlopeXY), L(216)},
    {L(7), L(17), Fraction(0.33), L(217)},
    {L(8), L(38), Fraction(0.33), L(218)},
    {L(9), L(39), Fraction(0.33), L(219)},
    {L(51), L(52), Computed(kSlopeXZ), L(220)},
    {L(53), L(54), Computed(kSlopeXZ), L(221)},
    {B(0, 3), B(1, 3), Computed(kSlopeXZ), L(222)},
});
// clang-format on
constexpr Int32 kLipSlopeEdges[] = {2, 3};
constexpr Int32 kThroatSlopeEdges[] = {7, 8, 9};

constexpr StagePoint kWingChain[] = {L(169), L(187), L(196), L(205)};
constexpr StagePoint kSideFaceChain[] = {B(2, 2), L(57), B(2, 3), B(2, 4), B(2, 5)};
static_assert(PathFits(kNoseBaseLoop));
}  // namespace

// The slopes come from cut positions that change no mesh; each of those cuts fails the stage like
// any cut. The quad at the septum base then takes the nostril point as its fifth corner.
Bool HeadObject::CutNoseBaseLoop() {
  if (!LandmarksSet(*this, {3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 38, 39, 51, 52, 53, 54, 148, 166})) return false;
  landmarks[212] = landmarks[148];
  const Int32 b03 = PointOf(B(0, 3)), b13 = PointOf(B(1, 3));

  Vector p1, p2, p3;
  if (!CalcCutPoint(nullptr, landmarks[7], landmarks[17], CutSpec{1.0 / 3.0, CUTKIND_FRACTION}, p1)) return false;
  if (!CalcCutPoint(nullptr, landmarks[9], landmarks[39], CutSpec{1.0 / 3.0, CUTKIND_FRACTION}, p2)) return false;
  const NeckParams& neck = paramSet.neck;
  const CutSpec throat{neck.cmW_DefUprThroatIn * neck.cmW_DefUprThroat, CUTKIND_OFFSET_X};
  if (!CalcCutPoint(nullptr, b03, b13, throat, p3)) return false;
  const Float lipSlope = SlopeXY(*GetPointR(landmarks[148]), p1);
  const Float throatSlope = SlopeXZ(p2, p3);

  StagePath path = kNoseBaseLoop;
  for (Int32 k : kLipSlopeEdges) path.edges[k].spec.constant = lipSlope;
  for (Int32 k : kThroatSlopeEdges) path.edges[k].spec.constant = throatSlope;
  if (!CutStagePath(path)) return false;
  return QuadToPentagon(landmarks[13], landmarks[14], landmarks[214], landmarks[212], landmarks[166]);
}

Bool HeadObject::ShapeNoseTipAndWing() {
  if (!LandmarksSet(*this, {1,   131, 132, 134, 136, 139, 145, 148, 166, 167, 168,
                            169, 170, 172, 174, 175, 186, 187, 195, 196, 203, 205}))
    return false;
  const LNoseParams& nose = paramSet.lNose;
  const LNoseWParams& wing = paramSet.lNoseW;
  auto P = [this](Int32 slot) { return landmarks[slot]; };

  // The upper tip points onto the lines of the wing's front edge, then to their lengths from the tip.
  if (!SlidePointToLine(P(131), P(1), P(203), P(167), SLIDE_PLANE_ZY)) return false;
  if (!SlidePointToLine(P(132), P(131), P(195), P(168), SLIDE_PLANE_ZY)) return false;
  if (!MoveStartToCutPoint(P(131), P(1), CutSpec{nose.cmL_DefNoseTipUprTip, CUTKIND_DISTANCE})) return false;
  if (!MoveStartToCutPoint(P(132), P(131), CutSpec{nose.cmL_DefNoseTipUpr2Tip, CUTKIND_DISTANCE})) return false;
  MovePointZY(P(139), -nose.cmD_DefNoseSeptumBTip, nose.cmH_DefNoseSeptumBTip);

  // The wing's outer edge: its lower end to its height, the points between spread by depth.
  const CutSpec wingHeight{GetPointY(P(175)) + wing.cmH_DefNoseWingY3Z6, CUTKIND_ABSOLUTE_Y};
  if (!MoveStartToCutPoint(P(205), P(175), wingHeight)) return false;
  Int32 chain[std::size(kWingChain)];
  if (!ChainPoints(*this, kWingChain, 2, chain)) return false;
  RemapChainCoordinate(static_cast<Int32>(std::size(chain)), chain, 2, 1);
  AddPointX(P(205), wing.cmW_DefNoseWingY3Z6);
  AddPointX(P(196), wing.cmW_DefNoseWingY3Z5);
  SetPointZRelative(P(196), P(205), -wing.cmD_DefNoseWingY3Z5);
  SetPointRelativeXYZ(P(174), P(175), wing.cmW_DefNoseWingY4Z5, wing.cmH_DefNoseWingY4Z5, -wing.cmD_DefNoseWingY4Z5);

  // The nostril's bottom centre, from the middle of the septum base and the wing's inner point.
  const Vector middle = (*GetPointR(P(148)) + *GetPointR(P(175))) * 0.5;
  *GetPointW(P(166)) = middle + Vector(nose.cmW_DefNostrilBtmCt, nose.cmH_DefNostrilBtmCt, -nose.cmD_DefNostrilBtmCt);

  const Int32 wingTriangles[2][3] = {{P(187), P(186), P(195)}, {P(187), P(195), P(196)}};
  if (!MeltTriangleGroups(2, wingTriangles)) return false;
  if (!SlidePointToSlopeLine(P(172), P(187), P(174), PointSlopeZY(P(196), P(187)), SLIDE_PLANE_ZY)) return false;

  // The septum's top.
  SetPointY(P(136), GetPointY(P(134)) + nose.cmH_DefNoseSeptumTTip);
  const CutSpec septumDepth{GetPointZ(P(136)) + nose.cmD_DefNoseSeptumTTip, CUTKIND_ABSOLUTE_Z};
  if (!MoveStartToCutPoint(P(145), P(170), septumDepth)) return false;
  SetPointXY(P(145), nose.cmW_DefNoseSeptumTop, GetPointY(P(170)) + nose.cmH_DefNoseSeptumTop);
  return true;
}

Bool HeadObject::ShapeSideFaceCurve() {
  Int32 chain[std::size(kSideFaceChain)];
  if (!ChainPoints(*this, kSideFaceChain, 2, chain)) return false;
  ShapeChainByCurve(static_cast<Int32>(std::size(chain)), chain, 2, 0, &paramSet.general.cmDefSideFaceUCtZXC_, false);
  return true;
}
