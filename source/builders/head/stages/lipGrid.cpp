// The lip grid G: the lip lines' points seeded into the grid, the cut from the mouth corner to the
// nasolabial fold, and the columns cut between the lip lines, 0.02 scene units on either side of
// the mouth opening for columns 3 and 5.
#include "chainShaping.h"
#include "lipCells.h"

using namespace headpath;
using namespace lipcells;

namespace {
using H = const HeadObject&;

// Columns 3 and 5 lie this far from column 4, the mouth opening.
constexpr Float kOpeningGap = 0.02;

struct Seed {
  Int32 row;
  Int32 column;
  Int32 slot;  // the landmark whose point the cell takes
};
// clang-format off
constexpr Seed kSeeds[] = {
    {0, 1, 4},   {0, 4, 5},   {0, 7, 6},   {0, 8, 7},
    {1, 1, 214}, {1, 4, 215}, {1, 7, 216}, {1, 8, 217},
    {2, 1, 312}, {2, 4, 313}, {2, 7, 314}, {2, 8, 315},
    {3, 1, 14},  {3, 4, 15},  {3, 7, 16},  {3, 8, 17},
    {4, 1, 225}, {4, 4, 226}, {4, 7, 322}, {4, 8, 323},
    {5, 4, 74},  {5, 7, 75},
    {7, 4, 35},  {7, 8, 76},
};
// clang-format on

Float CrotchOffset(H h) { return -h.paramSet.mouth.cmL_DefLipsOuToCrotch; }
Float MouthCornerSlope(H h) { return h.PointSlopeXY(h.landmarks[15], h.landmarks[35]); }
Float MouthMiddleIndex(H h) { return static_cast<Float>(h.landmarks[GSlot(6, 4)]); }
// Where the curve around the upper lip starts.
Float UprLipSurroundStart(H h) { return CurveY(h.paramSet.mouth.uprLipCurveTable[XYCurve(kSurround)], 0.0); }

constexpr PathSpec Distance(Float d) { return Spec(CUTKIND_DISTANCE, d); }
constexpr PathSpec DistanceFromEnd(Float d) { return Spec(CUTKIND_DISTANCE_FROM_END, d); }

// clang-format off
constexpr StagePath kCrotchCut = Open({
    {L(35), L(74), kAtEnd},
    {L(35), L(225), Read(CUTKIND_OFFSET_X, CrotchOffset), L(GSlot(5, 1))},
});

constexpr StagePath kNasolabialLoop = Open({
    {G(5, 1), G(4, 1), kAtStart},
    {G(7, 4), L(23), Read(CUTKIND_LINE_SLOPE_XY, MouthCornerSlope), L(331)},
    {L(34), L(33), Fraction(0.5), L(332)},
    {L(49), L(43), Fraction(0.5), L(333)},
    {L(306), L(304), Fraction(0.5), L(334)},
    {L(57), L(59), Fraction(0.5), L(335)},
    {B(2, 3), L(50), Fraction(0.5), L(336)},
});

constexpr StagePath kMouthMiddle = Open({
    {G(5, 1), G(7, 4), kAtStart},
    {G(5, 4), G(7, 4), Fraction(0.5), L(GSlot(6, 4))},
});

// Column 2 halfway between columns 4 and 1, column 3 beside column 4.
constexpr StagePath kUprMiddleColumn = Open({
    {G(0, 4), G(0, 1), Fraction(0.5), L(GSlot(0, 2))},
    {G(1, 4), G(1, 1), Fraction(0.5), L(GSlot(1, 2))},
    {G(2, 4), G(2, 1), Fraction(0.5), L(GSlot(2, 2))},
    {G(3, 4), G(3, 1), Fraction(0.5), L(GSlot(3, 2))},
    {G(4, 4), G(4, 1), Fraction(0.5), L(GSlot(4, 2))},
    {G(5, 4), G(5, 1), Fraction(0.5), L(GSlot(5, 2))},
});
constexpr StagePath kUprInnerColumn = Open({
    {G(0, 4), G(0, 2), Distance(kOpeningGap), L(GSlot(0, 3))},
    {G(1, 4), G(1, 2), Distance(kOpeningGap), L(GSlot(1, 3))},
    {G(2, 4), G(2, 2), Distance(kOpeningGap), L(GSlot(2, 3))},
    {G(3, 4), G(3, 2), Distance(kOpeningGap), L(GSlot(3, 3))},
    {G(4, 4), G(4, 2), Distance(kOpeningGap), L(GSlot(4, 3))},
    {G(5, 4), G(5, 2), kAtStart},
});

// The mouth's middle point already lies on the second edge.
constexpr StagePath kJoinLwrLipToMiddle =
    Join(G(5, 7), G(5, 4), kAtStart, G(7, 4), G(5, 4), Read(CUTKIND_EXISTING_POINT, MouthMiddleIndex));

// Column 6 halfway between columns 7 and 4, column 5 beside column 4.
constexpr StagePath kLwrMiddleColumn = Open({
    {G(0, 7), G(0, 4), Fraction(0.5), L(GSlot(0, 6))},
    {G(1, 7), G(1, 4), Fraction(0.5), L(GSlot(1, 6))},
    {G(2, 7), G(2, 4), Fraction(0.5), L(GSlot(2, 6))},
    {G(3, 7), G(3, 4), Fraction(0.5), L(GSlot(3, 6))},
    {G(4, 7), G(4, 4), Fraction(0.5), L(GSlot(4, 6))},
    {G(5, 7), G(5, 4), Fraction(0.5), L(GSlot(5, 6))},
});
constexpr StagePath kLwrInnerColumn = Open({
    {G(0, 6), G(0, 4), DistanceFromEnd(kOpeningGap), L(GSlot(0, 5))},
    {G(1, 6), G(1, 4), DistanceFromEnd(kOpeningGap), L(GSlot(1, 5))},
    {G(2, 6), G(2, 4), DistanceFromEnd(kOpeningGap), L(GSlot(2, 5))},
    {G(3, 6), G(3, 4), DistanceFromEnd(kOpeningGap), L(GSlot(3, 5))},
    {G(4, 6), G(4, 4), DistanceFromEnd(kOpeningGap), L(GSlot(4, 5))},
    {G(5, 6), G(5, 4), kAtEnd},
});

// Column 0, the line around the upper lip, at the surround curve's start measured in the XY plane.
constexpr StagePath kUprSurroundColumn = Open({
    {G(0, 1), L(299), Read(CUTKIND_DISTANCE_XY, UprLipSurroundStart), L(GSlot(0, 0))},
    {G(1, 1), L(300), Read(CUTKIND_DISTANCE_XY, UprLipSurroundStart), L(GSlot(1, 0))},
    {G(2, 1), L(301), Read(CUTKIND_DISTANCE_XY, UprLipSurroundStart), L(GSlot(2, 0))},
    {G(3, 1), L(302), Read(CUTKIND_DISTANCE_XY, UprLipSurroundStart), L(GSlot(3, 0))},
    {G(4, 1), L(224), Read(CUTKIND_DISTANCE_XY, UprLipSurroundStart), L(GSlot(4, 0))},
    {G(7, 0), L(23), kAtStart},
});
// clang-format on

// Every landmark the stage reads besides the seeds.
constexpr Int32 kReadSlots[] = {23, 33, 34, 43, 49, 50, 57, 59, 69, 224, 299, 300, 301, 302, 304, 306, 324};
static_assert(PathFits(kCrotchCut) && PathFits(kNasolabialLoop) && PathFits(kMouthMiddle) &&
              PathFits(kUprMiddleColumn) && PathFits(kUprInnerColumn) && PathFits(kJoinLwrLipToMiddle) &&
              PathFits(kLwrMiddleColumn) && PathFits(kLwrInnerColumn) && PathFits(kUprSurroundColumn));
}  // namespace

Bool HeadObject::BuildLipGrid() {
  for (const Seed& seed : kSeeds)
    if (landmarks[seed.slot] < 0) return false;
  for (Int32 slot : kReadSlots)
    if (landmarks[slot] < 0) return false;
  for (const Seed& seed : kSeeds) landmarks[GSlot(seed.row, seed.column)] = landmarks[seed.slot];
  auto P = [this](StagePoint p) { return PointOf(p); };

  // From the mouth corner toward the nasolabial fold; the quad beside it takes the new point.
  if (!CutStagePath(kCrotchCut)) return false;
  if (!QuadToPentagon(P(G(4, 1)), P(L(224)), P(L(23)), P(G(7, 4)), P(G(5, 1)))) return false;
  landmarks[329] = landmarks[GSlot(5, 4)];
  landmarks[330] = landmarks[GSlot(5, 1)];

  if (!CutStagePath(kNasolabialLoop)) return false;
  landmarks[GSlot(7, 0)] = landmarks[331];
  landmarks[305] = landmarks[334];
  landmarks[58] = landmarks[335];
  if (!QuadToPentagon(P(L(50)), P(L(69)), P(B(2, 4)), P(B(2, 3)), P(L(336)))) return false;

  // The upper lip's columns up to the mouth's middle point.
  if (!CutStagePath(kMouthMiddle)) return false;
  const Int32 upperCorner[2][3] = {{P(G(5, 1)), P(G(7, 4)), P(G(6, 4))}, {P(G(5, 1)), P(G(7, 0)), P(G(7, 4))}};
  if (!MeltTriangleGroups(2, upperCorner)) return false;
  if (!CutStagePath(kUprMiddleColumn)) return false;
  if (!TriangleToQuad(P(G(5, 1)), P(G(6, 4)), P(G(5, 4)), P(G(5, 2)))) return false;
  if (!CutStagePath(kUprInnerColumn)) return false;

  // The lower lip's columns.
  if (!CutStagePath(kJoinLwrLipToMiddle)) return false;
  const Int32 lowerCorner[2][3] = {{P(G(5, 7)), P(G(6, 4)), P(G(7, 4))}, {P(G(5, 7)), P(G(7, 4)), P(G(7, 8))}};
  if (!MeltTriangleGroups(2, lowerCorner)) return false;
  if (!CutStagePath(kLwrMiddleColumn)) return false;
  if (!TriangleToQuad(P(G(5, 4)), P(G(6, 4)), P(G(5, 7)), P(G(5, 6)))) return false;
  if (!CutStagePath(kLwrInnerColumn)) return false;

  // The nasolabial points move out from the mouth corner; the mouth's middle point takes the
  // corner's old place, so it is read before the corner moves.
  const Vector corner = *GetPointR(P(G(7, 4)));
  const MouthParams& mouth = paramSet.mouth;
  if (!MoveStartToCutPoint(P(G(7, 4)), P(L(34)), CutSpec{mouth.cmW_DefNasolabialExt, CUTKIND_OFFSET_X})) return false;
  AddPointY(P(G(7, 4)), mouth.cmH_DefNasolabialExt);
  const CutSpec fold{-mouth.cmW_DefNasolabialExt, CUTKIND_OFFSET_X_FROM_END};
  if (!MoveEndToCutPoint(P(G(5, 1)), P(G(7, 0)), fold)) return false;
  if (!MoveEndToCutPoint(P(G(5, 7)), P(G(7, 8)), fold)) return false;
  *GetPointW(P(G(6, 4))) = corner;

  if (!SlidePointToLine(P(G(4, 8)), P(L(324)), P(G(3, 8)), P(G(7, 8)), SLIDE_PLANE_XY)) return false;
  return CutStagePath(kUprSurroundColumn);
}
