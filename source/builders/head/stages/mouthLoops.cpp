// The loops around the mouth: the cut at the mouth corner, the upper-lip loops, the melts, slides
// and joins that close the loops at the mouth corner and the jaw, the lower loop with the jaw's
// depth, and the loops under and on the lower lip.
#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

constexpr Int32 AbsX = CUTKIND_ABSOLUTE_X;
constexpr Int32 kSlopeXY = CUTKIND_LINE_SLOPE_XY;

Float UprLipOuterWidth(H h) { return h.paramSet.UprLipOuPtWidth(4); }
// Halfway between the inner lines of both lips.
Float InnerLipWidth(H h) { return (h.paramSet.UprLipInPtWidth(4) + h.paramSet.LwrLipInPtWidth(4)) * 0.5; }
Float LwrLipOuterWidth(H h) { return h.paramSet.LwrLipOuPtWidth(4); }
Float UprLipSlope(H h) { return h.PointSlopeXY(h.landmarks[4], h.landmarks[14]); }
Float MouthCornerIndex(H h) { return static_cast<Float>(h.landmarks[224]); }
Float LwrLipCornerIndex(H h) { return static_cast<Float>(h.landmarks[321]); }

// The slope of the throat edges, computed by the stage from positions.
constexpr PathSpec kThroatSlope = Spec(CUTKIND_LINE_SLOPE_XZ, 0.0);

// clang-format off
constexpr StagePath kMouthCornerCut = Open({
    {L(175), L(205), kAtEnd},
    {L(13), L(23), Fraction(0.5), L(224)},
    {L(14), L(35), Read(AbsX, UprLipOuterWidth), L(225)},
    {L(15), L(74), Read(AbsX, InnerLipWidth), L(226)},
});

// The last cut falls on the mouth corner, the end of its edge.
constexpr StagePath kUprLipLoops = Open({
    {L(4), L(3), Fraction(0.66), L(299)},
    {L(214), L(212), Read(kSlopeXY, UprLipSlope), L(300)},
    {L(14), L(13), Read(kSlopeXY, UprLipSlope), L(302)},
    {L(225), L(224), Read(CUTKIND_EXISTING_POINT, MouthCornerIndex)},
});

constexpr StagePath kJoinLipSurroundToCornerLoop = Join(L(17), L(16), kAtStart, L(38), L(76), kAtEnd);
constexpr StagePath kJoinChinToCornerLoop = Join(L(38), L(76), kAtStart, L(39), L(77), kAtEnd);
constexpr StagePath kJoinJawToCornerLoop = Join(L(39), L(77), kAtStart, L(52), L(78), kAtEnd);

constexpr StagePath kLowerLoop = Open({
    {L(41), L(60), kAtStart},
    {L(43), L(59), Fraction(0.5), L(304)},
    {L(49), L(57), Fraction(0.5), L(306)},
    {L(78), L(80), Fraction(0.5), L(307)},
    {L(52), L(54), kAtStart},
});

// Under the lower lip, from the nostril point out to the throat; the throat slope of the last three
// edges is computed by the stage.
constexpr StagePath kUnderLwrLipLoop = Open({
    {L(148), L(166), kAtEnd},
    {L(300), L(302), Fraction(0.5), L(311)},
    {L(214), L(14), Fraction(0.5), L(312)},
    {L(215), L(15), Fraction(0.5), L(313)},
    {L(216), L(16), Fraction(0.5), L(314)},
    {L(217), L(17), Fraction(0.5), L(315)},
    {L(218), L(38), Fraction(0.5), L(316)},
    {L(219), L(39), Fraction(0.5), L(317)},
    {L(220), L(52), kThroatSlope, L(318)},
    {L(221), L(54), kThroatSlope, L(319)},
    {L(222), B(1, 3), kThroatSlope, L(320)},
});
constexpr Int32 kThroatSlopeEdges[] = {8, 9, 10};

constexpr StagePath kLwrLipLoop = Open({
    {L(15), L(226), kAtEnd},
    {L(16), L(75), Read(AbsX, LwrLipOuterWidth), L(322)},
    {L(17), L(76), Read(CUTKIND_LINE_TO_POINT_XY, LwrLipCornerIndex), L(323)},
    {L(38), L(77), Fraction(0.5), L(324)},
    {L(39), L(78), Fraction(0.5), L(325)},
    {L(52), L(79), Fraction(0.5), L(326)},
    {L(54), L(80), Fraction(0.5), L(327)},
    {B(1, 3), L(81), Fraction(0.5), L(328)},
});
// clang-format on
static_assert(PathFits(kMouthCornerCut) && PathFits(kUprLipLoops) && PathFits(kJoinLipSurroundToCornerLoop) &&
              PathFits(kJoinChinToCornerLoop) && PathFits(kJoinJawToCornerLoop) && PathFits(kLowerLoop) &&
              PathFits(kUnderLwrLipLoop) && PathFits(kLwrLipLoop));
}  // namespace

// The quad at the mouth corner takes the inner lip point as its fifth corner.
Bool HeadObject::CutLipCornerLoop() {
  if (!LandmarksSet(*this, {13, 14, 15, 16, 23, 35, 74, 75, 175, 205})) return false;
  landmarks[223] = landmarks[205];
  if (!CutStagePath(kMouthCornerCut)) return false;
  return QuadToPentagon(landmarks[74], landmarks[75], landmarks[16], landmarks[15], landmarks[226]);
}

Bool HeadObject::CutUprLipLoops() {
  if (!LandmarksSet(*this, {3, 4, 13, 14, 212, 214, 224, 225})) return false;
  if (!CutStagePath(kUprLipLoops)) return false;
  landmarks[213] = landmarks[300];
  return true;
}

Bool HeadObject::MeltUprLipCorner() {
  if (!LandmarksSet(*this, {175, 205, 224, 302})) return false;
  const Int32 group[2][3] = {{landmarks[175], landmarks[205], landmarks[224]},
                             {landmarks[175], landmarks[224], landmarks[302]}};
  return MeltTriangleGroups(2, group);
}

// The mouth corner and the point above the corner loop onto the line from the upper-lip loop's
// inner point to ring 1's nose-level point.
Bool HeadObject::SlideUprLipCorner() {
  if (!LandmarksSet(*this, {23, 33, 35, 224, 225, 302})) return false;
  if (!SlidePointToLine(landmarks[224], landmarks[225], landmarks[302], landmarks[33], SLIDE_PLANE_XY)) return false;
  return SlidePointToLine(landmarks[23], landmarks[35], landmarks[302], landmarks[33], SLIDE_PLANE_XY);
}

Bool HeadObject::JoinLipSurroundToCornerLoop() { return CutStagePath(kJoinLipSurroundToCornerLoop); }

// Each join leaves a pair of triangles beside the corner loop, which melt into a quad.
Bool HeadObject::JoinMouthCornerLoops() {
  if (!LandmarksSet(*this, {17, 38, 39, 52, 76, 77, 78})) return false;
  auto P = [this](Int32 slot) { return landmarks[slot]; };
  if (!CutStagePath(kJoinChinToCornerLoop)) return false;
  const Int32 chin[2][3] = {{P(38), P(17), P(76)}, {P(38), P(76), P(77)}};
  if (!MeltTriangleGroups(2, chin)) return false;
  if (!CutStagePath(kJoinJawToCornerLoop)) return false;
  const Int32 jaw[2][3] = {{P(39), P(38), P(77)}, {P(39), P(77), P(78)}};
  return MeltTriangleGroups(2, jaw);
}

// The jaw's lower edge then takes its depth at the second running ratio on both rings.
Bool HeadObject::CutLowerLoopAndJawDepth() {
  if (!LandmarksSet(*this, {39, 41, 43, 49, 51, 52, 53, 54, 57, 59, 60, 78, 80, 220, 221})) return false;
  if (!CutStagePath(kLowerLoop)) return false;
  landmarks[79] = landmarks[307];
  landmarks[303] = landmarks[41];
  landmarks[309] = landmarks[52];
  auto P = [this](Int32 slot) { return landmarks[slot]; };
  const Int32 group[2][3] = {{P(39), P(78), P(52)}, {P(52), P(78), P(307)}};
  if (!MeltTriangleGroups(2, group)) return false;

  const Int32 b02 = PointOf(B(0, 2)), b03 = PointOf(B(0, 3));
  const Int32 b12 = PointOf(B(1, 2)), b13 = PointOf(B(1, 3));
  const Float zB = paramSet.LJawCorpusLwrPtDepth(2, GetPointZ(b13), GetPointZ(b12));
  const Float zA = paramSet.LJawCorpusLwrPtDepth(2, GetPointZ(b03), GetPointZ(b02)) - paramSet.lJaw.cmD_LJawBtmMdPtOfs;
  if (!MoveStartToCutPoint(P(52), P(54), CutSpec{zB, CUTKIND_ABSOLUTE_Z})) return false;
  if (!MoveStartToCutPoint(P(51), P(53), CutSpec{zA, CUTKIND_ABSOLUTE_Z})) return false;
  return SlidePointToLine(P(220), P(221), P(51), P(52), SLIDE_PLANE_XZ);
}

// The throat slope comes from two cut positions that change no mesh; each fails the stage like any
// cut.
Bool HeadObject::CutUnderLwrLipLoop() {
  if (!LandmarksSet(
          *this, {9, 14, 15, 16, 17, 38, 39, 52, 54, 148, 166, 214, 215, 216, 217, 218, 219, 220, 221, 222, 300, 302}))
    return false;
  landmarks[310] = landmarks[166];
  const LJawParams& jaw = paramSet.lJaw;
  const NeckParams& neck = paramSet.neck;
  const Float throatX =
      (jaw.cmW_DefLJawRoot + paramSet.general.cmDefXSize + jaw.cmW_DefLJawCorner + neck.cmW_DefUprThroat) *
      neck.cmW_DefUprThroatOu;
  Vector p4, p5;
  if (!CalcCutPoint(nullptr, landmarks[9], landmarks[39], CutSpec{2.0 / 3.0, CUTKIND_FRACTION}, p4)) return false;
  if (!CalcCutPoint(nullptr, landmarks[222], PointOf(B(1, 3)), CutSpec{throatX, AbsX}, p5)) return false;

  StagePath path = kUnderLwrLipLoop;
  for (Int32 k : kThroatSlopeEdges) path.edges[k].spec.constant = SlopeXZ(p4, p5);
  if (!CutStagePath(path)) return false;
  landmarks[301] = landmarks[311];
  return true;
}

Bool HeadObject::CutLwrLipLoop() {
  if (!LandmarksSet(*this, {15, 16, 17, 38, 39, 52, 54, 75, 76, 77, 78, 79, 80, 81, 226})) return false;
  landmarks[321] = landmarks[226];
  if (!CutStagePath(kLwrLipLoop)) return false;
  landmarks[308] = landmarks[326];
  landmarks[55] = landmarks[327];
  return QuadToPentagon(landmarks[81], PointOf(B(2, 4)), PointOf(B(1, 4)), PointOf(B(1, 3)), landmarks[328]);
}
