// The nostril: the ring M7 row 1 shaped on its inner and outer side by the nostril curves, then
// the inner nose: rings 2 to 4 laid as shrinking copies of ring 1 toward the nose's centre point,
// and the bottom ring closed around that point with quads.
#include <cmath>
#include <iterator>
#include "stageCut.h"


using namespace headpath;

namespace {
constexpr Int32 kNostril = 7;  // M7
constexpr Int32 kMaxSide = 5;

// One side of the nostril ring: its chain, the neighbours of the along-the-ring slide (depth
// curve) and of the across slide (ZX curve) over the chain's points from `across` on.
struct NostrilSide {
  Int32 n;
  StagePoint chain[kMaxSide];
  StagePoint ringPos[kMaxSide];
  StagePoint ringNeg[kMaxSide];
  Int32 across;
  StagePoint acrossPos[kMaxSide];
  StagePoint acrossNeg[kMaxSide];
};
constexpr StagePoint R0(Int32 c) { return M(kNostril, 0, c); }
constexpr StagePoint R1(Int32 c) { return M(kNostril, 1, c); }
constexpr StagePoint kNone = kNoPoint;

// [0] the inner side, [1] the outer side.
constexpr NostrilSide kSides[2] = {
    {5,
     {R1(4), R1(3), R1(2), R1(1), R1(0)},
     {kNone, R1(2), R1(1), R1(0), kNone},
     {R0(4), R1(4), R1(3), R1(2), R1(1)},
     1,
     {kNone, kNone, kNone, R1(9)},
     {R0(3), R0(2), R0(1), kNone}},
    {4,
     {R1(5), R1(6), R1(7), R1(8)},
     {R1(6), R1(7), R1(8), kNone},
     {R1(4), R1(5), R1(6), R1(7)},
     0,
     {R0(5), R0(6), R0(7), kNone},
     {kNone, kNone, kNone, R1(9)}},
};
constexpr Int32 kRingPoints = 10;
// The bottom ring's pairs of triangles about the centre point, melted into quads, by first point.
constexpr Int32 kBottomQuads[] = {9, 1, 3, 5, 7};
}  // namespace

Bool HeadObject::ShapeNostrils() {
  const LNoseParams& l = paramSet.lNose;
  for (Int32 s = 0; s < 2; ++s) {
    const NostrilSide& side = kSides[s];
    const std::span<const StagePoint> cells(side.chain, static_cast<size_t>(side.n));
    Int32 chain[kMaxSide], pos[kMaxSide], neg[kMaxSide];
    if (!PointsOf(cells, chain)) return false;
    PointsOrNone(std::span<const StagePoint>(side.ringPos, cells.size()), pos);
    PointsOrNone(std::span<const StagePoint>(side.ringNeg, cells.size()), neg);
    if (!MoveChainAlongEdgesByCurveArc(side.n, chain, pos, neg, &l.cmDefNostril_LZC_[s], true)) return false;
    const Int32 m = side.n - side.across;
    PointsOrNone(std::span<const StagePoint>(side.acrossPos, static_cast<size_t>(m)), pos);
    PointsOrNone(std::span<const StagePoint>(side.acrossNeg, static_cast<size_t>(m)), neg);
    if (!MoveChainAlongEdgesByCurveArc(m, chain + side.across, pos, neg, &l.cmDefNostril_ZXC_[s], false)) return false;
    OffsetChainByCurve(side.n, chain, 2, 1, &l.cmDefNostril_ZYC_[s], false);
  }
  const Int32 bottom = PointOf(R1(9));
  const Int32 top = PointOf(R0(9));
  if (bottom < 0 || top < 0) return false;
  *GetPointW(bottom) = *GetPointR(top) + Vector(0.0, l.cmH_DefNostrilMBtmCt, -l.cmD_DefNostrilMBtmCt);
  return true;
}

Bool HeadObject::BuildInnerNose() {
  const LNoseParams& l = paramSet.lNose;
  const point2DMap& nostril = regionGrids[kNostril];
  const Int32 rings = nostril.rowCount - 3;  // rings 2 .. rings + 1 lie between ring 1 and the centre
  if (rings < 1) return false;
  Int32 ring[kRingPoints];
  Vector g(0.0, 0.0, 0.0);
  for (Int32 c = 0; c < kRingPoints; ++c) {
    ring[c] = PointOf(R1(c));
    if (ring[c] < 0) return false;
    g += *GetPointR(ring[c]);
  }
  g = g / static_cast<Float>(kRingPoints);
  const Int32 centre = PointOf(M(kNostril, nostril.rowCount - 1, 0));
  if (centre < 0) return false;
  const Vector toCentre = *GetPointR(centre) - g;
  const Float length = toCentre.GetLength();
  const Vector u = length > 0.0 ? toCentre / length : Vector(0.0, 0.0, 0.0);
  const Vector step = u * (l.cmL_DefInnerNose / rings);
  const Float shrink = (1.0 - l.cmInnerNoseBtmRatio) / rings;

  Int32 bottomRing[kRingPoints];
  for (Int32 m = 1; m <= rings; ++m) {
    for (Int32 c = 0; c < kRingPoints; ++c) {
      const Int32 i = PointOf(M(kNostril, m + 1, c));
      if (i < 0) return false;
      *GetPointW(i) = g + step * static_cast<Float>(m) + (*GetPointR(ring[c]) - g) * (1.0 - m * shrink);
      bottomRing[c] = i;
    }
  }
  for (Int32 s : kBottomQuads) {
    const Int32 group[2][3] = {{bottomRing[s], bottomRing[(s + 1) % kRingPoints], centre},
                               {bottomRing[(s + 1) % kRingPoints], bottomRing[(s + 2) % kRingPoints], centre}};
    if (!MeltTriangleGroups(2, group)) return false;
  }
  return true;
}
