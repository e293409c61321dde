// The side of the head, its topology: the mouth corner, the start of the nose wing, the lower nose
// tip, the jaw root and the jaw line are cut into the mesh as open paths, and the triangles around
// the mouth corner, the jaw and the base grid's end pole are melted into larger polygons.
//
// A path is a row of kPaths: its crossed edges a -> b, one cut spec per edge, and the landmark
// slots that receive its new points (as many as the path may add). A melt list is a row of
// kMelts: its polygons by their corners, with a group ending at kNoPoint.
#include <algorithm>
#include <iterator>

#include "headObject.h"

namespace {
constexpr Int32 kMaxPathEdges = 4;
constexpr Int32 kMaxPathPoints = 2;
constexpr Int32 kMaxMeltEntries = 8;

// A cut spec whose value is read from the builder when the stage runs, before the path cuts.
struct SideSpec {
  Float (*value)(const HeadObject&);
  Int32 kind;
};
}  // namespace

struct SidePath {
  Int32 stage;
  Int32 edgeCount;
  StagePoint edges[kMaxPathEdges][2];
  SideSpec specs[kMaxPathEdges];  // one per edge
  Int32 newPointCount;            // the path's capacity, and the number of slots
  Int32 newPointSlots[kMaxPathPoints];
};

struct MeltList {
  Int32 stage;
  Bool polygons;  // entries may be quads (a triangle ends in kNoPoint); else triangles only
  Int32 entryCount;
  StagePoint entries[kMaxMeltEntries][4];
};

namespace {
using H = const HeadObject&;

constexpr StagePoint L(Int32 slot) { return Landmark(slot); }
constexpr StagePoint B(Int32 ring, Int32 j) { return Base(ring, j); }
constexpr StagePoint E = kPole;

Float Zero(H) { return 0.0; }
Float Half(H) { return 0.5; }
// The slope of the line from the nose wing to the upper jaw's outer point.
Float NoseWingSlope(H h) { return h.PointSlopeXY(h.landmarks[13], h.landmarks[33]); }
// The line kinds to a point carry the point's index.
Float MouthPointIndex(H h) { return static_cast<Float>(h.landmarks[35]); }
Float JawDepthRing1(H h) { return h.JawLowerDepth(1); }
Float JawDepthRing0(H h) { return h.JawLowerDepth(0) - h.paramSet.lJaw.cmD_LJawBtmMdPtOfs; }

// A zero distance ends a path on an edge's first (kAtStart) or second (kAtEnd) point.
constexpr SideSpec kAtStart{Zero, CUTKIND_DISTANCE};
constexpr SideSpec kAtEnd{Zero, CUTKIND_DISTANCE_FROM_END};
// A zero slope is a level line through the cut before.
constexpr SideSpec kLevelZY{Zero, CUTKIND_LINE_SLOPE_ZY};

// clang-format off
constexpr SidePath kPaths[] = {
    // mouth corner: from the mouth point of ring 1 across the edge below the upper jaw's outer
    // point along the nose wing's slope, to the jaw side point of ring 2
    {21, 3, {{L(38), L(35)}, {L(39), L(33)}, {L(49), L(43)}},
     {kAtEnd, {NoseWingSlope, CUTKIND_LINE_SLOPE_XY}, kAtStart}, 1, {34}},
    // start of the nose wing: from the nose side tip point, across the wing's two edges, to the
    // mouth point of ring 1
    {22, 4, {{L(12), L(11)}, {L(13), L(21)}, {L(13), L(33)}, {L(14), L(35)}},
     {kAtStart, kLevelZY, {MouthPointIndex, CUTKIND_LINE_TO_POINT_XY}, kAtEnd}, 2, {22, 23}},
    // lower nose tip, half-way down the tip
    {23, 2, {{L(3), L(2)}, {L(13), L(12)}}, {{Half, CUTKIND_FRACTION}, {Half, CUTKIND_FRACTION}}, 2, {134, 170}},
    // jaw root: across the pole's fan at the height of point 1 of ring 2
    {26, 3, {{B(2, 1), E}, {B(2, 2), E}, {B(2, 3), E}}, {kAtStart, kLevelZY, kAtStart}, 1, {50}},
    // jaw line, from ring 2 down to the middle plane
    {29, 3, {{B(2, 2), B(2, 3)}, {B(1, 2), B(1, 3)}, {B(0, 2), B(0, 3)}},
     {kAtStart, {JawDepthRing1, CUTKIND_ABSOLUTE_Z}, {JawDepthRing0, CUTKIND_ABSOLUTE_Z}}, 2, {52, 51}},
    // brow side: joins the eye point of ring 2 and the pole, no new point
    {31, 2, {{L(41), L(40)}, {L(50), E}}, {kAtStart, kAtEnd}, 0, {}},
};

constexpr MeltList kMelts[] = {
    // the two triangles at the mouth corner
    {24, false, 2, {{L(35), L(33), L(34)}, {L(35), L(23), L(33)}}},
    // the back of the pole's fan, in two pairs
    {25, false, 5, {{E, B(2, 11), B(2, 10)}, {E, B(2, 10), B(2, 9)}, {},
                    {E, B(2, 9), B(2, 8)}, {E, B(2, 8), B(2, 7)}}},
    // the jaw root's fan: a pentagon above it, quads behind and in front of it
    {27, true, 8, {{B(2, 0), E, B(2, 1), L(41)}, {B(2, 1), E, L(50)}, {},
                   {L(50), E, B(2, 3)}, {B(2, 3), E, B(2, 4)}, {},
                   {B(2, 2), B(2, 1), L(50)}, {B(2, 2), L(50), B(2, 3)}}},
    // the pole's fan below the jaw root
    {28, false, 2, {{B(2, 4), E, B(2, 5)}, {B(2, 5), E, B(2, 6)}}},
    // the jaw corner
    {30, false, 2, {{B(1, 2), L(34), B(2, 2)}, {B(1, 2), B(2, 2), L(52)}}},
    // the brow side's triangle with the first of the pole's fan
    {31, true, 2, {{B(2, 0), B(2, 11), E}, {L(41), B(2, 0), E}}},
};
// clang-format on

// Evaluated while compiling: a stage without a row does not compile.
template <typename Row, std::size_t N>
consteval const Row& RowOf(const Row (&rows)[N], Int32 stage) {
  for (const Row& row : rows)
    if (row.stage == stage) return row;
  return rows[N];  // past the end: not a constant, so the call does not compile
}

constexpr Bool PathsFit() {
  for (const SidePath& p : kPaths)
    if (p.edgeCount < 2 || p.newPointCount > p.edgeCount) return false;
  return true;
}
static_assert(PathsFit());

consteval const SidePath& Path(Int32 stage) { return RowOf(kPaths, stage); }
consteval const MeltList& Melt(Int32 stage) { return RowOf(kMelts, stage); }
}  // namespace

Int32 HeadObject::PointOf(const StagePoint& p) const {
  switch (p.kind) {
    case StagePoint::Kind::landmark:
      return p.first >= 0 && p.first < kLandmarkCount ? landmarks[p.first] : -1;
    case StagePoint::Kind::base:
      return baseRings.ringCount > 0 ? BasePoint(p.first, p.second) : -1;
    case StagePoint::Kind::pole:
      return baseRings.endPole;
    case StagePoint::Kind::none:
      break;
  }
  return -1;
}

Bool HeadObject::CutSidePath(const SidePath& path) {
  Int32 edges[2 * kMaxPathEdges];
  CutSpec specs[kMaxPathEdges];
  for (Int32 k = 0; k < path.edgeCount; ++k) {
    edges[2 * k] = PointOf(path.edges[k][0]);
    edges[2 * k + 1] = PointOf(path.edges[k][1]);
    if (edges[2 * k] < 0 || edges[2 * k + 1] < 0) return false;
  }
  for (Int32 k = 0; k < path.edgeCount; ++k) specs[k] = CutSpec{path.specs[k].value(*this), path.specs[k].kind};

  Int32 newPoints[kMaxPathPoints];
  Int32 newCount = 0;
  if (!CutAlongPath(path.edgeCount, edges, path.edgeCount, specs, path.newPointCount, newPoints, &newCount, false))
    return false;
  // A cut that snapped to an edge end leaves a slot without its point.
  if (newCount != path.newPointCount) return false;
  for (Int32 i = 0; i < newCount; ++i) landmarks[path.newPointSlots[i]] = newPoints[i];
  return true;
}

Bool HeadObject::MeltListGroups(const MeltList& list) {
  Int32 entries[kMaxMeltEntries][4];
  for (Int32 e = 0; e < list.entryCount; ++e) {
    const StagePoint* corners = list.entries[e];
    if (corners[0].kind == StagePoint::Kind::none) {
      std::fill(std::begin(entries[e]), std::end(entries[e]), -1);
      continue;
    }
    const Int32 count = corners[3].kind == StagePoint::Kind::none ? 3 : 4;
    entries[e][3] = -1;
    for (Int32 c = 0; c < count; ++c) {
      entries[e][c] = PointOf(corners[c]);
      if (entries[e][c] < 0) return false;
    }
  }
  if (list.polygons) return MeltPolygonGroups(list.entryCount, entries);
  Int32 triangles[kMaxMeltEntries][3];
  for (Int32 e = 0; e < list.entryCount; ++e) std::copy(entries[e], entries[e] + 3, triangles[e]);
  return MeltTriangleGroups(list.entryCount, triangles);
}

// The new point on the upper jaw's edge is the mouth corner; it moves along the edge from the
// mouth point to the mouth's half width, then takes a depth between the mouth point's and the jaw
// side's before the mouth's own depth is added.
Bool HeadObject::CutMouthCorner() {
  if (!CutSidePath(Path(21))) return false;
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
  if (!CutSidePath(Path(22))) return false;
  const LNoseWParams& w = paramSet.lNoseW;
  SetPointXMoveYZ(landmarks[22], w.cmW_DefNoseWingY0Z6, w.cmH_DefNoseWingY0Z6, -w.cmD_DefNoseWingY0Z6);
  return MoveEndToCutPoint(landmarks[13], landmarks[23],
                           CutSpec{-paramSet.uJaw.cmL_DefNasolabialExt, CUTKIND_OFFSET_X_FROM_END});
}

// The triangle that the wing's start left beside the nose side tip takes the new side point and
// becomes a quad. The middle point is placed from the tip, the side point from the middle point's
// new depth.
Bool HeadObject::CutLowerNoseTip() {
  if (!CutSidePath(Path(23))) return false;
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

Bool HeadObject::MeltMouthCorner() { return MeltListGroups(Melt(24)); }

Bool HeadObject::MeltPoleFanBack() { return MeltListGroups(Melt(25)); }

// The jaw root's point is kept at once: a build that stops here still has it.
Bool HeadObject::CutJawRootLine() { return CutSidePath(Path(26)); }

// Point 1 of ring 2 then slides along its edge to the jaw root to the depth of point 0.
Bool HeadObject::MeltJawRoot() {
  if (!MeltListGroups(Melt(27))) return false;
  return MoveStartToCutPoint(BasePoint(2, 1), landmarks[50], CutSpec{GetPointZ(BasePoint(2, 0)), CUTKIND_ABSOLUTE_Z});
}

Bool HeadObject::MeltPoleFanBelow() { return MeltListGroups(Melt(28)); }

Bool HeadObject::CutJawLine() { return CutSidePath(Path(29)); }

Bool HeadObject::MeltJawCorner() { return MeltListGroups(Melt(30)); }

// The join splits the jaw root's pentagon; the brow's outer point then rises.
Bool HeadObject::CutBrowSide() {
  if (!CutSidePath(Path(31)) || !MeltListGroups(Melt(31))) return false;
  MovePoint(landmarks[40], Vector(0, paramSet.general.cmH_DefBrowBtmOu, 0));
  return true;
}

Float HeadObject::JawLowerDepth(Int32 ring) const {
  return paramSet.LJawCorpusLwrPtDepth(3, GetPointZ(BasePoint(ring, 3)), GetPointZ(BasePoint(ring, 2)));
}
