// The oral cavity: five rings R from the inner contour of the lips into the mouth, around the
// mouth-opening column of the lip grid set back as the cavity's inner line; their shape from the
// lips' inner offsets and the cavity's height and angles; and, when the user turns the mouth
// interior off, its polygons hidden side by side.
#include <cmath>
#include <iterator>
#include <numbers>

#include "lipCells.h"
#include "modelingCommands.h"

using namespace headpath;
using namespace lipcells;

namespace {
// Ring 0 is the inner contour of the lips: the cells beside the mouth opening, through the mouth
// corner.
constexpr StagePoint kInnerContour[kRingPoints] = {
    G(0, 3), G(1, 3), G(2, 3), G(3, 3), G(4, 3), G(5, 4), G(4, 5), G(3, 5), G(2, 5), G(1, 5), G(0, 5),
};
// The row of the column point each ring index is cut toward; the corner's three spokes share
// G(4,4) and fan out from it.
constexpr Int32 kSpokeRows[kRingPoints] = {0, 1, 2, 3, 4, 4, 4, 3, 2, 1, 0};
constexpr Int32 kColumnRows = 5;

// Ring j lies at (5 - j) / 5 of the way from the column to the contour: its spokes run from the
// column to ring j - 1, cut at 1 - 1 / (6 - j).
constexpr StagePath RingPath(Int32 j) {
  StagePath path{};
  for (Int32 i = 0; i < kRingPoints; ++i)
    path.edges[path.edgeCount++] = {G(kSpokeRows[i], 4), R(j - 1, i), Fraction(1.0 - 1.0 / (6 - j)), L(RSlot(j, i))};
  return path;
}
constexpr StagePath kRingPaths[] = {RingPath(1), RingPath(2), RingPath(3), RingPath(4)};
static_assert(std::size(kRingPaths) == kRingCount - 1 && kRingPoints <= kMaxPathEdges);

// The lips' inner offsets at ring index `index`: depth v and height h. The middle takes the mean of
// the two lips' values (second fields set).
struct InnerLipOffset {
  Int32 index;
  Float MouthFields::*depth;
  Float MouthFields::*height;
  Float MouthFields::*depth2 = nullptr;
  Float MouthFields::*height2 = nullptr;
};
using M = MouthFields;
// clang-format off
constexpr InnerLipOffset kInnerLipOffsets[] = {
    {0, &M::cmTD_DefUprLipBtm1, &M::cmH_DefUprLipBtmTip1},
    {1, &M::cmTD_DefUprLipBtm2, &M::cmH_DefUprLipBtmTip2},
    {2, &M::cmTD_DefUprLipBtm3, &M::cmH_DefUprLipBtmTip3},
    {3, &M::cmTD_DefUprLipBtm4, &M::cmH_DefUprLipBtmTip4},
    {4, &M::cmTD_DefUprLipBtm5, &M::cmH_DefUprLipBtmTip5},
    {10, &M::cmTD_DefLwrLipTop1, &M::cmH_DefLwrLipTopTip1},
    {9, &M::cmTD_DefLwrLipTop2, &M::cmH_DefLwrLipTopTip2},
    {8, &M::cmTD_DefLwrLipTop3, &M::cmH_DefLwrLipTopTip3},
    {7, &M::cmTD_DefLwrLipTop4, &M::cmH_DefLwrLipTopTip4},
    {6, &M::cmTD_DefLwrLipTop5, &M::cmH_DefLwrLipTopTip5},
    {5, &M::cmTD_DefLwrLipTop6, &M::cmH_DefLwrLipTopTip6, &M::cmTD_DefUprLipBtm6, &M::cmH_DefUprLipBtmTip6},
};
// clang-format on

// A cavity angle whose cosine is at most this large in magnitude stands at 90 degrees (up to the
// rounding of the degree conversion): its height would have no finite scale.
constexpr Float kMinOralCos = 1e-12;

// One side of the mouth interior: the flag that shows it, the lip-grid columns and the ring
// indices of rings 1 to 3 whose points span it. Column 4 and index 5 belong to both sides.
struct InteriorSide {
  Bool MouthFields::*shown;
  Int32 firstColumn;
  Int32 lastColumn;
  Int32 firstIndex;
  Int32 lastIndex;
};
constexpr InteriorSide kInteriorSides[] = {
    {&M::showUprMouthInterior, 0, 4, 0, kRingMiddle},
    {&M::showLwrMouthInterior, 4, 8, kRingMiddle, kRingPoints - 1},
};
constexpr Int32 kFirstHiddenRing = 1;
constexpr Int32 kLastHiddenRing = 3;

Bool RingSlotsSet(const HeadObject& head, Int32 firstRing, Int32 lastRing) {
  for (Int32 j = firstRing; j <= lastRing; ++j)
    for (Int32 i = 0; i < kRingPoints; ++i)
      if (head.landmarks[RSlot(j, i)] < 0) return false;
  return true;
}
static_assert(PathsFit(kRingPaths));
}  // namespace

// The mouth-opening column becomes the cavity's inner line, from the middle plane outward, set back
// from the mouth corner by the cavity's depth at its up-down angle.
Bool HeadObject::BuildOralCavity() {
  for (Int32 r = 0; r < kColumnRows; ++r)
    if (landmarks[GSlot(r, 4)] < 0) return false;
  for (const StagePoint& cell : kInnerContour)
    if (PointOf(cell) < 0) return false;

  const MouthParams& mouth = paramSet.mouth;
  const Vector corner = *GetPointR(landmarks[GSlot(5, 4)]);
  const Float zc = corner.z - mouth.cmD_DefOral * std::cos(mouth.cmD_OralUDAgl);
  const Float yc = corner.y - mouth.cmD_DefOral * std::sin(mouth.cmD_OralUDAgl);
  const Float step = mouth.cmW_DefOral * 0.25;
  for (Int32 r = 0; r < kColumnRows; ++r) *GetPointW(landmarks[GSlot(r, 4)]) = Vector(r * step, yc, zc);

  for (Int32 i = 0; i < kRingPoints; ++i) landmarks[RSlot(0, i)] = PointOf(kInnerContour[i]);
  for (const StagePath& ring : kRingPaths)
    if (!CutStagePath(ring)) return false;
  return true;
}

Bool HeadObject::ShapeOralCavity() {
  if (!RingSlotsSet(*this, 0, kRingCount - 1)) return false;
  // The column and the mouth corner below it.
  for (Int32 r = 0; r <= kColumnRows; ++r)
    if (landmarks[GSlot(r, 4)] < 0) return false;
  auto Rp = [this](Int32 j, Int32 i) { return landmarks[RSlot(j, i)]; };
  auto Gp = [this](Int32 r, Int32 c) { return landmarks[GSlot(r, c)]; };
  const MouthParams& mouth = paramSet.mouth;

  // Rings 1 and 2 start on the contour and move in by the lips' inner offsets.
  for (const InnerLipOffset& o : kInnerLipOffsets) {
    Float v = mouth.*o.depth;
    Float h = mouth.*o.height;
    if (o.depth2 != nullptr) v = 0.5 * (v + mouth.*o.depth2);
    if (o.height2 != nullptr) h = 0.5 * (h + mouth.*o.height2);
    const Int32 i = o.index;
    *GetPointW(Rp(1, i)) = *GetPointR(Rp(0, i));
    *GetPointW(Rp(2, i)) = *GetPointR(Rp(0, i));
    AddPointZ(Rp(2, i), v);
    AddPointZ(Rp(1, i), 0.5 * v);
    AddPointY(Rp(1, i), h);
  }

  // Rings 3 and 4 at the cavity's upper and lower heights, tilted by its angles.
  const Float phi = mouth.cmH_OralAgl;
  const Float cosPhi = std::cos(phi);
  if (!(std::fabs(cosPhi) > kMinOralCos)) return false;
  const Float g = 1.0 / cosPhi;
  const Float up = g * mouth.cmH_DefOralUpr;
  const Float lo = g * mouth.cmH_DefOralLwr;
  const Vector p = *GetPointR(Gp(5, 4));
  const Vector q = *GetPointR(Gp(4, 4));
  const Float a = mouth.cmD_OralUDAgl + std::numbers::pi / 2;
  const Float y1 = p.y + up * std::sin(a - phi), z1 = p.z + up * std::cos(a - phi);
  const Float y2 = q.y + up * std::sin(a + phi), z2 = q.z + up * std::cos(a + phi);
  for (Int32 i = 0; i < kRingMiddle; ++i) {
    const Int32 c = Gp(i, 4);
    if (!MoveEndToCutPoint(c, Rp(4, i), CutSpec{z2, CUTKIND_ABSOLUTE_Z})) return false;
    SetPointXY(Rp(4, i), GetPointX(c), y2);
    if (!MoveEndToCutPoint(Rp(2, i), Rp(3, i), CutSpec{z1, CUTKIND_ABSOLUTE_Z})) return false;
    SetPointY(Rp(3, i), y1);
  }
  const Float b = mouth.cmD_OralUDAgl - std::numbers::pi / 2;
  const Float y3 = p.y - lo * std::sin(b + phi), z3 = p.z - lo * std::cos(b + phi);
  const Float y4 = q.y - lo * std::sin(b - phi), z4 = q.z - lo * std::cos(b - phi);
  for (Int32 i = 0; i < kRingMiddle; ++i) {
    const Int32 c = Gp(i, 4);
    const Int32 k = kRingPoints - 1 - i;
    if (!MoveEndToCutPoint(c, Rp(4, k), CutSpec{z4, CUTKIND_ABSOLUTE_Z})) return false;
    SetPointXY(Rp(4, k), GetPointX(c), y4);
    if (!MoveEndToCutPoint(Rp(2, k), Rp(3, k), CutSpec{z3, CUTKIND_ABSOLUTE_Z})) return false;
    SetPointXY(Rp(3, k), GetPointX(Rp(3, i)), y3);
  }

  // The middle points of rings 3 and 4 onto the lines between their neighbours.
  const Int32 m = kRingMiddle;
  if (!SlideEndToLine(Rp(2, m), Rp(3, m), Rp(3, m - 1), Rp(3, m + 1), SLIDE_PLANE_ZY)) return false;
  if (!SlideEndToLine(Rp(3, m), Rp(4, m), Rp(4, m - 1), Rp(4, m + 1), SLIDE_PLANE_ZY)) return false;
  CopyPointX(Rp(4, m), Rp(4, m - 1));
  return true;
}

// For each side turned off: its points alone are selected, the modeling command leaves the
// polygons they span in the polygon selection, and those join the hidden polygons.
Bool HeadObject::HideMouthInterior() {
  for (const InteriorSide& side : kInteriorSides) {
    if (paramSet.mouth.*side.shown) continue;
    BaseSelect* points = PointOp()->GetPointS();
    if (points == nullptr) return false;
    points->DeselectAll();
    for (Int32 r = 0; r < kGridRows; ++r)
      for (Int32 c = side.firstColumn; c <= side.lastColumn; ++c)
        if (landmarks[GSlot(r, c)] >= 0) points->Select(landmarks[GSlot(r, c)]);
    for (Int32 j = kFirstHiddenRing; j <= kLastHiddenRing; ++j)
      for (Int32 i = side.firstIndex; i <= side.lastIndex; ++i)
        if (landmarks[RSlot(j, i)] >= 0) points->Select(landmarks[RSlot(j, i)]);
    if (!SendCommandOnSelectedPoints(op)) return false;
    if (!BaseSelectCombine(PolygonOp()->GetPolygonS(), PolygonOp()->GetPolygonH())) return false;
  }
  return true;
}

Bool HeadObject::FinishOralCavity() { return ShapeOralCavity() && HideMouthInterior(); }
