// The lips: the mouth opening set back into the mouth, each lip line's column shaped by its pair of
// lip curves, the lines around both lips slid and shaped by the surround curves.
#include <cmath>

#include "chainPoints.h"
#include "chainShaping.h"
#include "lipCells.h"

using namespace headpath;
using namespace lipcells;

namespace {
constexpr Int32 kMaxChain = 7;

// A lip line: its grid column, the widths of its points 1 to 4, its curves (upper or lower table,
// pair) and the chain the curves shape. Every chain ends at the mouth's middle point G(6,4), which
// each shaping moves again, so the lines run in the order of the table.
struct LipLine {
  Int32 column;
  Float (HeadParamSet::*width)(Int32) const;
  Bool upper;
  Int32 line;
  Int32 chainLength;
  StagePoint chain[kMaxChain];
};
// clang-format off
constexpr LipLine kLipLines[] = {
    {1, &HeadParamSet::UprLipOuPtWidth, true, kUprOuter, 7,
     {G(0, 1), G(1, 1), G(2, 1), G(3, 1), G(4, 1), G(5, 1), G(6, 4)}},
    // Column 3 runs through the mouth corner.
    {3, &HeadParamSet::UprLipInPtWidth, true, kUprInner, 7,
     {G(0, 3), G(1, 3), G(2, 3), G(3, 3), G(4, 3), G(5, 4), G(6, 4)}},
    {2, &HeadParamSet::UprLipMdPtWidth, true, kUprMiddle, 7,
     {G(0, 2), G(1, 2), G(2, 2), G(3, 2), G(4, 2), G(5, 2), G(6, 4)}},
    {7, &HeadParamSet::LwrLipOuPtWidth, false, kLwrOuter, 7,
     {G(0, 7), G(1, 7), G(2, 7), G(3, 7), G(4, 7), G(5, 7), G(6, 4)}},
    // Column 5 does not.
    {5, &HeadParamSet::LwrLipInPtWidth, false, kLwrInner, 6,
     {G(0, 5), G(1, 5), G(2, 5), G(3, 5), G(4, 5), G(6, 4)}},
    {6, &HeadParamSet::LwrLipMdPtWidth, false, kLwrMiddle, 7,
     {G(0, 6), G(1, 6), G(2, 6), G(3, 6), G(4, 6), G(5, 6), G(6, 4)}},
};
// clang-format on

// The line around the upper lip onto lines through the nose's lower points, in the XY plane: the
// edge's second point, or its first where startMoves is set, goes to where the edge meets the line
// through `through` toward `toward`.
struct Slide {
  StagePoint a;
  StagePoint b;
  StagePoint through;
  StagePoint toward;
  Bool startMoves;
};
constexpr Slide kSlides[] = {
    {G(0, 0), G(1, 0), L(148), G(1, 1), false}, {L(299), L(300), L(148), G(1, 1), false},
    {G(1, 0), G(2, 0), L(166), G(2, 1), false}, {L(300), L(301), L(166), G(2, 1), false},
    {G(3, 0), G(4, 0), L(175), G(3, 1), true},  {L(302), L(224), L(175), G(3, 1), true},
};

// A surround point: it starts at the lip point and moves along its edge toward `toward`.
struct Surround {
  StagePoint lip;
  StagePoint point;
  StagePoint toward;
};
constexpr Int32 kSurroundCount = 6;
constexpr Surround kUprSurround[kSurroundCount] = {
    {G(0, 1), G(0, 0), L(299)}, {G(1, 1), G(1, 0), L(300)}, {G(2, 1), G(2, 0), L(301)},
    {G(3, 1), G(3, 0), L(302)}, {G(4, 1), G(4, 0), L(224)}, {G(7, 4), G(7, 0), L(23)},
};
constexpr Surround kLwrSurround[kSurroundCount] = {
    {G(0, 7), G(0, 8), L(8)},   {G(1, 7), G(1, 8), L(218)}, {G(2, 7), G(2, 8), L(316)},
    {G(3, 7), G(3, 8), L(38)},  {G(4, 7), G(4, 8), L(324)}, {G(5, 7), G(7, 8), L(77)},
};

// A lip width at most this large gives the surround curves no parameter.
constexpr Float kMinLipWidth = 1e-6;

const SplineDataEx* LipCurve(const MouthParams& mouth, Bool upper, Int32 index) {
  return upper ? mouth.uprLipCurveTable[index] : mouth.lwrLipCurveTable[index];
}

// The width w runs from the middle point of the line around the lip to the nasolabial point; each
// surround point takes its lip point's place and moves by the surround curves at x / w.
Bool ShapeSurround(HeadObject& head, const Surround (&points)[kSurroundCount], Int32 middle, Bool upper) {
  const Int32 fold = head.PointOf(G(7, 4));
  if (fold < 0 || middle < 0) return false;
  const Float w = std::fabs(head.GetPointX(fold) - head.GetPointX(middle));
  if (!(w > kMinLipWidth)) return false;
  const SplineDataEx* along = LipCurve(head.paramSet.mouth, upper, XYCurve(kSurround));
  const SplineDataEx* depth = LipCurve(head.paramSet.mouth, upper, XZCurve(kSurround));
  for (const Surround& s : points) {
    const Int32 lip = head.PointOf(s.lip), point = head.PointOf(s.point), toward = head.PointOf(s.toward);
    if (lip < 0 || point < 0 || toward < 0) return false;
    const Float t = head.GetPointX(lip) / w;
    *head.GetPointW(point) = *head.GetPointR(lip);
    if (!head.MoveStartToCutPoint(point, toward, CutSpec{CurveY(along, t), CUTKIND_DISTANCE_XY})) return false;
    head.SetPointZ(point, head.GetPointZ(lip) - CurveY(depth, t));
  }
  return true;
}
}  // namespace

Bool HeadObject::ShapeLips() {
  const MouthParams& mouth = paramSet.mouth;
  auto P = [this](StagePoint p) { return PointOf(p); };
  for (Int32 r = 0; r <= 4; ++r)
    if (P(G(r, 4)) < 0) return false;
  for (Int32 r = 0; r <= 4; ++r) AddPointZ(P(G(r, 4)), -mouth.cmD_DefOral);

  for (const LipLine& line : kLipLines) {
    Int32 chain[kMaxChain];
    const std::span<const StagePoint> cells(line.chain, static_cast<size_t>(line.chainLength));
    if (!ChainPoints(*this, cells, 0, chain)) return false;
    for (Int32 r = 1; r <= 4; ++r) SetPointX(P(G(r, line.column)), (paramSet.*line.width)(r));
    // The widths leave the chain's ends alone, so the chain keeps its parameter along x.
    ShapeChainByCurve(line.chainLength, chain, 0, 1, LipCurve(mouth, line.upper, XYCurve(line.line)), false);
    ShapeChainByCurve(line.chainLength, chain, 0, 2, LipCurve(mouth, line.upper, XZCurve(line.line)), true);
  }

  for (const Slide& slide : kSlides) {
    const Int32 a = P(slide.a), b = P(slide.b), through = P(slide.through), toward = P(slide.toward);
    if (a < 0 || b < 0 || through < 0 || toward < 0) return false;
    const Bool slid = slide.startMoves ? SlidePointToLine(a, b, through, toward, SLIDE_PLANE_XY)
                                       : SlideEndToLine(a, b, through, toward, SLIDE_PLANE_XY);
    if (!slid) return false;
  }

  if (!ShapeSurround(*this, kUprSurround, P(G(0, 1)), true)) return false;
  // The lower surround's own widths; the surround shaping then moves those points from the lip.
  for (Int32 r = 1; r <= 4; ++r) {
    if (P(G(r, 8)) < 0) return false;
    SetPointX(P(G(r, 8)), paramSet.LwrLipArdPtWidth(r));
  }
  return ShapeSurround(*this, kLwrSurround, P(G(0, 8)), false);
}

