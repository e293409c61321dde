// The nine front feature lines, each cut into the base
// grid as an edge loop. The lines lie on the face side (negative z); every point a later stage
// needs is recorded in the landmark table.
//
// A line is a row of kLines: its crossed edges as landmark slots, each running from the line's a
// side to its b side, the cut specs taken edge by edge, and the slots that receive its new points.
// The number of slots is also the capacity of the cut. Between stages 4 and 10 the mesh carries
// T-junctions on purpose (a line ends on an edge whose other polygon is cut by a later stage).
#include <iterator>

#include "headObject.h"

namespace {
constexpr Int32 kMaxLineEdges = 5;

// A cut spec whose value is read from the builder's record.
struct LineSpec {
  Float (*value)(const HeadParamSet&);
  Int32 kind;
};

constexpr Float Zero(const HeadParamSet&) { return 0.0; }
}  // namespace

struct FeatureLine {
  Int32 stage;
  Bool oneSplit;  // the single polygon between the two edges is cut in place; else an open path
  Int32 edgeCount;
  Int32 edges[kMaxLineEdges][2];  // landmark slots a -> b
  Int32 specCount;
  LineSpec specs[kMaxLineEdges];
  Int32 newPointCount;
  Int32 newPointSlots[kMaxLineEdges];
};

namespace {
using P = const HeadParamSet&;

Float BrowBtmToEyeBL(P p) { return p.eye.cmL_DefBrowBtmToEyeBL; }
Float NoseBtmToMouthC(P p) { return p.uJaw.cmL_DefNoseBtmToMouthC; }
Float Chin(P p) { return p.lJaw.cmT_DefChin; }
Float BrowBtmIn(P p) { return p.general.cmW_DefBrowBtmIn; }
Float NoseBridgeTop(P p) { return p.uNose.cmW_DefNoseBridgeTop; }
Float NoseWing(P p) { return p.lNoseW.cmW_DefNoseWingY5Z6; }
Float NoseTipHeight(P p) { return p.lNose.cmH_DefNoseTip; }
Float NoseBridgeWidening(P p) { return p.uNose.cmW_DefNoseBridgeBtm - p.uNose.cmW_DefNoseBridgeTop; }
Float UprLip(P p) { return p.mouth.cmTH_DefUprLip; }
Float LwrLip(P p) { return p.mouth.cmTH_DefLwrLip; }
// Where the curve around the lower lip starts.
Float LwrLipArdStart(P p) { return p.mouth.cmDefLLipArdXLC_.EvalY(0.0); }

constexpr Int32 Y = CUTKIND_OFFSET_Y;
constexpr Int32 YEnd = CUTKIND_OFFSET_Y_FROM_END;
constexpr Int32 X = CUTKIND_OFFSET_X;
constexpr Int32 XYEnd = CUTKIND_DISTANCE_XY_FROM_END;
// A zero distance ends a line on an edge's first (Start) or second (End) point.
constexpr LineSpec kAtStart{Zero, CUTKIND_DISTANCE};
constexpr LineSpec kAtEnd{Zero, CUTKIND_DISTANCE_FROM_END};

// Stages 3 to 11 in order. A spec list shorter than the edges repeats (edge k takes spec k modulo
// the count).
// clang-format off
constexpr FeatureLine kLines[] = {
    // eye line
    {3, false, 3, {{3, 0}, {33, 30}, {43, 40}}, 1, {{BrowBtmToEyeBL, YEnd}}, 3, {1, 31, 41}},
    // mouth line
    {4, true, 2, {{9, 3}, {39, 33}}, 1, {{NoseBtmToMouthC, YEnd}}, 2, {5, 35}},
    // chin line
    {5, true, 2, {{9, 5}, {39, 35}}, 1, {{Chin, Y}}, 2, {8, 38}},
    // nose side line: brow, eye, point-1, mouth and chin levels
    {6, false, 5, {{0, 30}, {1, 31}, {3, 33}, {5, 35}, {8, 38}},
     5, {{BrowBtmIn, X}, {NoseBridgeTop, X}, {NoseWing, X}, {NoseWing, X}, {NoseWing, X}}, 5, {10, 11, 13, 15, 18}},
    // nose tip line
    {7, true, 2, {{3, 1}, {13, 11}}, 1, {{NoseTipHeight, Y}}, 2, {2, 12}},
    // nose bridge line: from one nose side point to another, one new point between
    {8, false, 3, {{10, 30}, {11, 31}, {13, 33}}, 3, {kAtStart, {NoseBridgeWidening, X}, kAtStart}, 1, {21}},
    // upper-lip line, ending on the mouth point of ring 1
    {9, false, 3, {{5, 3}, {15, 13}, {35, 33}}, 3, {{UprLip, Y}, {UprLip, Y}, kAtStart}, 2, {4, 14}},
    // lower-lip line, likewise
    {10, false, 3, {{8, 5}, {18, 15}, {38, 35}}, 3, {{LwrLip, YEnd}, {LwrLip, YEnd}, kAtEnd}, 2, {6, 16}},
    // line around the lower lip, ending on the chin point of ring 1
    {11, false, 3, {{8, 6}, {18, 16}, {38, 35}},
     3, {{LwrLipArdStart, XYEnd}, {LwrLipArdStart, XYEnd}, kAtStart}, 2, {7, 17}},
};
// clang-format on
constexpr Int32 kFirstLineStage = 3;

constexpr Bool StagesInOrder() {
  for (Int32 i = 0; i < static_cast<Int32>(std::size(kLines)); ++i)
    if (kLines[i].stage != kFirstLineStage + i || kLines[i].newPointCount > kLines[i].edgeCount) return false;
  return true;
}
static_assert(StagesInOrder());

constexpr const FeatureLine& Line(Int32 stage) { return kLines[stage - kFirstLineStage]; }

// Landmarks 0..49 are the ones the point deletion of stage 11 keeps valid.
constexpr Int32 kFeatureSlotCount = 50;
}  // namespace

Bool HeadObject::CutLine(const FeatureLine& line) {
  Int32 edges[2 * kMaxLineEdges];
  for (Int32 k = 0; k < line.edgeCount; ++k) {
    edges[2 * k] = landmarks[line.edges[k][0]];
    edges[2 * k + 1] = landmarks[line.edges[k][1]];
  }
  CutSpec specs[kMaxLineEdges];
  for (Int32 k = 0; k < line.specCount; ++k) specs[k] = CutSpec{line.specs[k].value(paramSet), line.specs[k].kind};

  Int32 newPoints[kMaxLineEdges];
  Int32 newCount = 0;
  const Bool cut =
      line.oneSplit
          ? CutPolygonBetweenEdges(edges[0], edges[1], specs[0], edges[2], edges[3], specs[1 % line.specCount],
                                   line.newPointCount, newPoints, &newCount)
          : CutAlongPath(line.edgeCount, edges, line.specCount, specs, line.newPointCount, newPoints, &newCount, false);
  if (!cut) return false;
  // A cut that snapped to an edge end added fewer points than the line has slots; the slots
  // would then hold shifted or stale indices for later stages to write through.
  if (newCount != line.newPointCount) return false;
  for (Int32 i = 0; i < newCount; ++i) landmarks[line.newPointSlots[i]] = newPoints[i];
  return true;
}

// The fan triangle of point 0 of ring 2, the pole and point 1 of ring 2 takes the eye point of
// ring 2 after point 1 and becomes a quad.
Bool HeadObject::CutEyeLine() {
  return CutLine(Line(3)) && TriangleToQuad(landmarks[40], baseRings.endPole, landmarks[43], landmarks[41]);
}

Bool HeadObject::CutMouthLine() {
  return CutLine(Line(4));
}

// The quad of points 1 and 2 of ring 1 with the chin and mouth points of ring 1 closes the far
// side of the ring's edge from point 1 to point 2, on which the mouth and chin lines end. Its four corners lie on that one edge
// (zero area) until later stages move them apart.
Bool HeadObject::CutChinLine() {
  if (!CutLine(Line(5))) return false;
  return AddPolygon(landmarks[33], landmarks[39], landmarks[38], landmarks[35]) >= 1;
}

// The quad of points 0 and 11 of rings 0 and 1, across the first edge of the line, takes the
// brow-level nose side point after point 0 of ring 1 and becomes a pentagon.
Bool HeadObject::CutNoseSideLine() {
  if (!CutLine(Line(6))) return false;
  const Int32 a = baseRings.firstRingPoint;
  const Int32 s = baseRings.pointsPerRing;
  return QuadToPentagon(a, a + 11, a + s + 11, a + s, landmarks[10]);
}

// The nose side tip point then slides along the tip line to the nose tip's half width.
Bool HeadObject::CutNoseTipLine() {
  if (!CutLine(Line(7))) return false;
  return MoveEndToCutPoint(landmarks[2], landmarks[12], CutSpec{paramSet.lNose.cmW_DefNoseTip, CUTKIND_OFFSET_X});
}

// The triangle left between the nose side line and the bridge point takes the nose side
// tip point after point 13 and becomes a quad.
Bool HeadObject::CutNoseBridgeLine() {
  return CutLine(Line(8)) && TriangleToQuad(landmarks[11], landmarks[21], landmarks[13], landmarks[12]);
}

Bool HeadObject::CutUprLipLine() {
  return CutLine(Line(9));
}

Bool HeadObject::CutLwrLipLine() {
  return CutLine(Line(10));
}

// The quad and the triangle at the chin end of the lower-lip lines melt into one
// pentagon; deleting its corner at landmark 18 leaves the quad that later stages cut. Deletion
// moves the last point into the deleted one's place, and landmarks 0..49 follow it.
Bool HeadObject::CutLwrLipArdLine() {
  if (!CutLine(Line(11))) return false;
  const Int32 group[2][4] = {
      {landmarks[7], landmarks[17], landmarks[18], landmarks[8]},
      {landmarks[17], landmarks[38], landmarks[18], -1},
  };
  if (!MeltPolygonGroups(static_cast<Int32>(std::size(group)), group)) return false;
  const Int32 deleted[] = {18};
  return DeletePoints(1, deleted, kFeatureSlotCount, landmarks);
}
