// The side of the head, its topology: the mouth corner, the start of the nose wing, the lower nose
// tip, the jaw root and the jaw line are cut into the mesh as open paths, and the triangles around
// the mouth corner, the jaw and the base grid's end pole are melted into larger polygons.
//
// The paths and melt lists name their points as the stage tables do (stageCut.h).
#include <algorithm>

#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

// The slope of the line from the nose wing to the upper jaw's outer point.
Float NoseWingSlope(H h) { return h.PointSlopeXY(h.landmarks[13], h.landmarks[33]); }
// The line kinds to a point carry the point's index.
Float MouthPointIndex(H h) { return static_cast<Float>(h.landmarks[35]); }
Float JawDepthRing1(H h) { return h.JawLowerDepth(1); }
Float JawDepthRing0(H h) { return h.JawLowerDepth(0) - h.paramSet.lJaw.cmD_LJawBtmMdPtOfs; }

// A zero slope is a level line through the cut before.
constexpr PathSpec kLevelZY = Spec(CUTKIND_LINE_SLOPE_ZY, 0.0);

// clang-format off
// Mouth corner: from the mouth point of ring 1 across the edge below the upper jaw's outer point
// along the nose wing's slope, to the jaw side point of ring 2.
constexpr StagePath kMouthCorner = Open({
    {L(38), L(35), kAtEnd},
    {L(39), L(33), Read(CUTKIND_LINE_SLOPE_XY, NoseWingSlope), L(34)},
    {L(49), L(43), kAtStart},
});
// Start of the nose wing: from the nose side tip level, across the wing's two edges, to the mouth
// point of ring 1.
constexpr StagePath kNoseWingStart = Open({
    {L(12), L(11), kAtStart},
    {L(13), L(21), kLevelZY, L(22)},
    {L(13), L(33), Read(CUTKIND_LINE_TO_POINT_XY, MouthPointIndex), L(23)},
    {L(14), L(35), kAtEnd},
});
// Lower nose tip, half-way down the tip.
constexpr StagePath kLowerNoseTip = Open({{L(3), L(2), Fraction(0.5), L(134)}, {L(13), L(12), Fraction(0.5), L(170)}});
// Jaw root: across the pole's fan at the height of point 1 of ring 2.
constexpr StagePath kJawRoot = Open({{B(2, 1), E, kAtStart}, {B(2, 2), E, kLevelZY, L(50)}, {B(2, 3), E, kAtStart}});
// Jaw line, from ring 2 down to the middle plane.
constexpr StagePath kJawLine = Open({
    {B(2, 2), B(2, 3), kAtStart},
    {B(1, 2), B(1, 3), Read(CUTKIND_ABSOLUTE_Z, JawDepthRing1), L(52)},
    {B(0, 2), B(0, 3), Read(CUTKIND_ABSOLUTE_Z, JawDepthRing0), L(51)},
});
// Brow side: joins the eye point of ring 2 and the pole, no new point.
constexpr StagePath kBrowSide = Join(L(41), L(40), kAtStart, L(50), E, kAtEnd);

// The two triangles at the mouth corner.
constexpr MeltList kMouthCornerMelt = Triangles({{L(35), L(33), L(34)}, {L(35), L(23), L(33)}});
// The back of the pole's fan, in two pairs.
constexpr MeltList kPoleFanBackMelt = Triangles({{E, B(2, 11), B(2, 10)}, {E, B(2, 10), B(2, 9)}, kGroupEnd,
                                                 {E, B(2, 9), B(2, 8)}, {E, B(2, 8), B(2, 7)}});
// The jaw root's fan: a pentagon above it, quads behind and in front of it.
constexpr MeltList kJawRootMelt = Polygons({{B(2, 0), E, B(2, 1), L(41)}, {B(2, 1), E, L(50)}, kGroupEnd,
                                            {L(50), E, B(2, 3)}, {B(2, 3), E, B(2, 4)}, kGroupEnd,
                                            {B(2, 2), B(2, 1), L(50)}, {B(2, 2), L(50), B(2, 3)}});
// The pole's fan below the jaw root.
constexpr MeltList kPoleFanBelowMelt = Triangles({{B(2, 4), E, B(2, 5)}, {B(2, 5), E, B(2, 6)}});
// The jaw corner.
constexpr MeltList kJawCornerMelt = Triangles({{B(1, 2), L(34), B(2, 2)}, {B(1, 2), B(2, 2), L(52)}});
// The brow side's triangle with the first of the pole's fan.
constexpr MeltList kBrowSideMelt = Polygons({{B(2, 0), B(2, 11), E}, {L(41), B(2, 0), E}});
// clang-format on
static_assert(PathFits(kMouthCorner) && PathFits(kNoseWingStart) && PathFits(kLowerNoseTip) && PathFits(kJawRoot) &&
              PathFits(kJawLine) && PathFits(kBrowSide));
static_assert(MeltFits(kMouthCornerMelt) && MeltFits(kPoleFanBackMelt) && MeltFits(kJawRootMelt) &&
              MeltFits(kPoleFanBelowMelt) && MeltFits(kJawCornerMelt) && MeltFits(kBrowSideMelt));

}  // namespace

// The new point on the upper jaw's edge is the mouth corner; it moves along the edge from the
// mouth point to the mouth's half width, then takes a depth between the mouth point's and the jaw
// side's before the mouth's own depth is added.
Bool HeadObject::CutMouthCorner() {
  if (!CutStagePath(kMouthCorner)) return false;
  const Int32 corner = landmarks[34];
  const MouthParams& m = paramSet.mouth;
  if (!MoveEndToCutPoint(landmarks[35], corner, CutSpec{m.cmW_DefMouth, CUTKIND_ABSOLUTE_X})) return false;
  SetPointZ(corner, std::min(GetPointZ(landmarks[49]), std::max(GetPointZ(landmarks[35]), GetPointZ(corner))));
  AddPointZ(corner, -m.cmD_DefMouth);
  return true;
}

// The first new point is the wing's start; the second slides out along its edge past the wing by
// the nasolabial extension.
Bool HeadObject::CutNoseWingStart() {
  if (!CutStagePath(kNoseWingStart)) return false;
  const LNoseWParams& w = paramSet.lNoseW;
  SetPointXMoveYZ(landmarks[22], w.cmW_DefNoseWingY0Z6, w.cmH_DefNoseWingY0Z6, -w.cmD_DefNoseWingY0Z6);
  return MoveEndToCutPoint(landmarks[13], landmarks[23],
                           CutSpec{-paramSet.uJaw.cmL_DefNasolabialExt, CUTKIND_OFFSET_X_FROM_END});
}

// The triangle that the wing's start left beside the nose side tip takes the new side point and
// becomes a quad. The middle point is placed from the tip, the side point from the middle point's
// new depth.
Bool HeadObject::CutLowerNoseTip() {
  if (!CutStagePath(kLowerNoseTip)) return false;
  if (!TriangleToQuad(landmarks[12], landmarks[22], landmarks[13], landmarks[170])) return false;
  const LNoseParams& n = paramSet.lNose;
  const Int32 middle = landmarks[134];
  const Int32 tip = landmarks[2];
  SetPointY(middle, GetPointY(tip) + n.cmH_DefNoseTipLwr + n.cmH_DefNoseTipLwrTip);
  SetPointZ(middle, GetPointZ(tip) - n.cmD_DefNoseTipLwr);
  *GetPointW(landmarks[170]) = Vector(n.cmW_DefNoseTipLwr, GetPointY(landmarks[12]) + n.cmH_DefNoseTipLwr,
                                      GetPointZ(middle) + n.cmD_DefNoseTipLwrTip);
  return true;
}

Bool HeadObject::MeltMouthCorner() { return MeltListGroups(kMouthCornerMelt); }

Bool HeadObject::MeltPoleFanBack() { return MeltListGroups(kPoleFanBackMelt); }

// The jaw root's point is kept at once: a build that stops here still has it.
Bool HeadObject::CutJawRootLine() { return CutStagePath(kJawRoot); }

// Point 1 of ring 2 then slides along its edge to the jaw root to the depth of point 0.
Bool HeadObject::MeltJawRoot() {
  if (!MeltListGroups(kJawRootMelt)) return false;
  return MoveStartToCutPoint(BasePoint(2, 1), landmarks[50], CutSpec{GetPointZ(BasePoint(2, 0)), CUTKIND_ABSOLUTE_Z});
}

Bool HeadObject::MeltPoleFanBelow() { return MeltListGroups(kPoleFanBelowMelt); }

Bool HeadObject::CutJawLine() { return CutStagePath(kJawLine); }

Bool HeadObject::MeltJawCorner() { return MeltListGroups(kJawCornerMelt); }

// The join splits the jaw root's pentagon; the brow's outer point then rises.
Bool HeadObject::CutBrowSide() {
  if (!CutStagePath(kBrowSide) || !MeltListGroups(kBrowSideMelt)) return false;
  MovePoint(landmarks[40], Vector(0, paramSet.general.cmH_DefBrowBtmOu, 0));
  return true;
}

Float HeadObject::JawLowerDepth(Int32 ring) const {
  return paramSet.LJawCorpusLwrPtDepth(3, GetPointZ(BasePoint(ring, 3)), GetPointZ(BasePoint(ring, 2)));
}
