// The loops of the lower face and the brow: the loop under the lower face around the end pole, the
// brow line, three loops that run from the brow toward the side pole and the loop from the mouth
// corner down to the jaw. Each new point is recorded in the landmark table for the eye, nose and
// refinement stages.
#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

// Depths of the jaw's lower edge at its first running ratio, on the middle ring (lowered by the
// middle point's offset) and on ring 1.
Float JawDepthMiddle(H h) {
  const Int32 a = h.PointOf(B(0, 3)), b = h.PointOf(B(0, 2));
  return h.paramSet.LJawCorpusLwrPtDepth(1, h.GetPointZ(a), h.GetPointZ(b)) - h.paramSet.lJaw.cmD_LJawBtmMdPtOfs;
}
Float JawDepthRing1(H h) {
  const Int32 a = h.PointOf(B(1, 3)), b = h.PointOf(B(1, 2));
  return h.paramSet.LJawCorpusLwrPtDepth(1, h.GetPointZ(a), h.GetPointZ(b));
}
Float BrowRatioIn(H h) { return h.paramSet.general.cmBrowEBRatioIn; }
Float BrowRatioMd(H h) { return h.paramSet.general.cmBrowEBRatioMd; }
Float BrowRatioOu(H h) { return h.paramSet.general.cmBrowEBRatioOu; }
Float LipsToCrotch(H h) { return h.paramSet.mouth.cmL_DefLipsOuToCrotch; }
Float MouthCornerSlope(H h) { return h.PointSlopeXY(h.landmarks[15], h.landmarks[35]); }

constexpr Int32 AbsZ = CUTKIND_ABSOLUTE_Z;

// clang-format off
// Under the lower face: from the jaw's lower edge around the end pole's fan.
constexpr StagePath kLowerFaceLoop = Open({
    {B(0, 3), L(51), Read(AbsZ, JawDepthMiddle), L(53)},
    {B(1, 3), L(52), Read(AbsZ, JawDepthRing1), L(54)},
    {B(2, 3), B(2, 2), Fraction(0.33), L(57)},
    {L(50), B(2, 1), Fraction(0.33), L(59)},
    {E, L(41), Fraction(0.5), L(60)},
    {E, B(2, 11), Fraction(0.5), L(62)},
    {E, B(2, 9), Fraction(0.5), L(64)},
    {E, B(2, 7), Fraction(0.5), L(66)},
    {E, B(2, 6), Fraction(0.5), L(67)},
    {E, B(2, 4), Fraction(0.5), L(69)},
});
constexpr StagePath kJoinLowerFaceLoop = Join(E, L(69), kAtEnd, E, L(50), kAtEnd);

constexpr StagePath kBrowLine = Open({
    {B(0, 0), B(0, 11), Read(CUTKIND_FRACTION, BrowRatioIn), L(70)},
    {B(1, 0), B(1, 11), Read(CUTKIND_FRACTION, BrowRatioMd), L(71)},
    {B(2, 0), B(2, 11), Read(CUTKIND_FRACTION, BrowRatioOu), L(72)},
    {L(60), L(62), Fraction(0.5), L(73)},
});

// A loop from a ring edge's end to the middle of an edge of the pole's loop; the pole's triangle
// beside it takes the new point and becomes a quad, and the new point is drawn to 0.9 of its
// edge from the ring point.
struct PoleLoop {
  StagePath path;
  StagePoint triangle[3];  // the triangle; the new point goes in after its third corner
  StagePoint ringPoint;
};
constexpr PoleLoop kPoleLoops[] = {
    {Open({{B(2, 11), B(2, 10), kAtEnd}, {L(62), L(64), Fraction(0.5), L(63)}}), {L(64), E, L(62)}, B(2, 10)},
    {Open({{B(2, 9), B(2, 8), kAtEnd}, {L(64), L(66), Fraction(0.5), L(65)}}), {L(66), E, L(64)}, B(2, 8)},
    {Open({{B(2, 6), B(2, 5), kAtEnd}, {L(67), L(69), Fraction(0.5), L(68)}}), {L(69), E, L(67)}, B(2, 5)},
};

// From the mouth corner down and around to the jaw.
constexpr StagePath kMouthCornerLoop = Open({
    {L(15), L(35), Read(CUTKIND_OFFSET_X_FROM_END, LipsToCrotch), L(74)},
    {L(16), L(35), Read(CUTKIND_OFFSET_X_FROM_END, LipsToCrotch), L(75)},
    {L(38), L(35), Read(CUTKIND_LINE_SLOPE_XY, MouthCornerSlope), L(76)},
    {L(39), L(34), Fraction(0.66), L(77)},
    {L(52), B(2, 2), Fraction(0.5), L(78)},
    {L(54), L(57), Fraction(0.5), L(80)},
    {B(1, 3), B(2, 3), Fraction(0.5), L(81)},
});
constexpr StagePath kJoinMouthCornerLoop = Join(L(81), B(2, 3), kAtStart, B(1, 4), B(2, 4), kAtEnd);
// clang-format on
static_assert(PathFits(kLowerFaceLoop) && PathFits(kJoinLowerFaceLoop) && PathFits(kBrowLine) &&
              PathFits(kMouthCornerLoop) && PathFits(kJoinMouthCornerLoop) && PathFits(kPoleLoops[0].path) &&
              PathFits(kPoleLoops[1].path) && PathFits(kPoleLoops[2].path));
}  // namespace

// The quad of points 3 and 4 of ring 2, the jaw root and the pole takes the loop's last point (on
// the pole's edge to point 4) and becomes a pentagon, which the join splits from that point to the
// jaw root.
Bool HeadObject::CutLowerFaceLoop() {
  if (!LandmarksSet(*this, {41, 50, 51, 52})) return false;
  if (!CutStagePath(kLowerFaceLoop)) return false;
  // The point on the pole's edge to the brow side lines up with its neighbours on the loop.
  if (!SlideEndToLine(PointOf(L(41)), PointOf(L(60)), PointOf(L(59)), PointOf(L(62)), SLIDE_PLANE_ZY)) return false;
  if (!QuadToPentagon(PointOf(B(2, 4)), PointOf(B(2, 3)), PointOf(L(50)), PointOf(E), PointOf(L(69)))) return false;
  return CutStagePath(kJoinLowerFaceLoop);
}

// The brow line's last point, shared with the loop around the pole, becomes the loop's corner of a
// quad and then moves a tenth of the way toward the brow line's point on ring 2.
Bool HeadObject::CutBrowLine() {
  if (!LandmarksSet(*this, {40, 60, 62})) return false;
  AddPointZ(PointOf(L(40)), -paramSet.general.cmD_DefBrowBtmOu);
  if (!CutStagePath(kBrowLine)) return false;
  landmarks[61] = landmarks[73];
  if (!TriangleToQuad(PointOf(L(62)), PointOf(E), PointOf(L(60)), PointOf(L(73)))) return false;
  return MoveEndToCutPoint(PointOf(L(72)), PointOf(L(73)), CutSpec{0.9, CUTKIND_FRACTION});
}

Bool HeadObject::CutLoopsTowardPole() {
  if (!LandmarksSet(*this, {62, 64, 66, 67, 69})) return false;
  for (const PoleLoop& loop : kPoleLoops) {
    if (!CutStagePath(loop.path)) return false;
    const Int32 added = PointOf(loop.path.edges[1].into[0]);
    if (!TriangleToQuad(PointOf(loop.triangle[0]), PointOf(loop.triangle[1]), PointOf(loop.triangle[2]), added))
      return false;
    if (!MoveEndToCutPoint(PointOf(loop.ringPoint), added, CutSpec{0.9, CUTKIND_FRACTION})) return false;
  }
  return true;
}

// The triangle at the mouth corner takes the loop's first point and becomes a quad; the quad of
// rings 1 and 2 between points 3 and 4 takes the last point and becomes a pentagon, which the join
// then splits from that point to point 4 of ring 2.
Bool HeadObject::CutMouthCornerLoop() {
  if (!LandmarksSet(*this, {14, 15, 16, 34, 35, 38, 39, 52, 54, 57})) return false;
  if (!CutStagePath(kMouthCornerLoop)) return false;
  landmarks[56] = landmarks[80];
  if (!TriangleToQuad(PointOf(L(15)), PointOf(L(14)), PointOf(L(35)), PointOf(L(74)))) return false;
  if (!QuadToPentagon(PointOf(B(2, 3)), PointOf(B(2, 4)), PointOf(B(1, 4)), PointOf(B(1, 3)), PointOf(L(81))))
    return false;
  return CutStagePath(kJoinMouthCornerLoop);
}
