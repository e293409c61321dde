// The inner nose: rings of the nostril grid M7 cut between its outline (row 0) and its centre
// point (row 5), the first one drawn in toward the nostril's other side.
#include "nostrilRings.h"

#include "stageCut.h"

using namespace headpath;

namespace {
using nostril::kRingPoints;
constexpr Int32 kCentreRow = 5;

// The closed ring across the spokes M7[from][i] -> M7[to][i], all cut by {value, kind}.
constexpr StagePath NostrilRing(Int32 from, Int32 to, Float value, Int32 kind, Int32 into) {
  StagePath p;
  p.closed = true;
  for (Int32 i = 0; i < kRingPoints; ++i) p.Add(CutInto(M(7, from, i), M(7, to, i), Spec(kind, value), M(7, into, i)));
  return p;
}
// The rings in cutting order, made while compiling: a path is a large record, too costly to build
// at each run. The first one is drawn in before the others are cut.
constexpr StagePath kOuterRing = NostrilRing(kCentreRow, 0, 0.02, CUTKIND_DISTANCE_FROM_END, 1);
constexpr StagePath kInnerRings[] = {NostrilRing(kCentreRow, 1, 0.2, CUTKIND_DISTANCE, 4),
                                     NostrilRing(4, 1, 0.66, CUTKIND_FRACTION, 2),
                                     NostrilRing(4, 2, 0.5, CUTKIND_FRACTION, 3)};
static_assert(PathFits(kOuterRing) && PathsFit(kInnerRings));
static_assert(kInnerRings[2].Capacity() == kRingPoints);
}  // namespace

void nostril::MoveAlong(HeadObject& head, Int32 point, const Vector& direction, Float length) {
  const Float norm = direction.GetLength();
  if (norm > 0.0) head.MovePoint(point, direction * (length / norm));
}

void nostril::DrawRingInOrder(HeadObject& head, const Int32* ring) {
  for (Int32 i = 0; i < kRingPoints; ++i) {
    const Vector toward = *head.GetPointR(ring[kDrawTargets[i]]) - *head.GetPointR(ring[i]);
    const Float distance = toward.GetLength();
    if (distance > 0.0) head.MovePoint(ring[i], toward * (kDrawDistance / distance));
  }
}

Bool HeadObject::BuildNostrilRings() {
  // The centre moves along the nostril's axis: across the nose from its inner to its outer side,
  // tilted by the inner nose's direction.
  const LNoseParams& nose = paramSet.lNose;
  Int32 p[3];
  if (!PointsOf({M(6, 4, 1), M(6, 4, 4), M(7, kCentreRow, 0)}, p)) return false;
  const Vector d = *GetPointR(p[0]) - *GetPointR(p[1]) + Vector(nose.cmX_DefInnerNoseV, 0.0, nose.cmZ_DefInnerNoseV);
  nostril::MoveAlong(*this, p[2], d, nose.cmL_DefInnerNose);

  if (!CutStagePath(kOuterRing)) return false;
  Int32 ring[kRingPoints];
  for (Int32 i = 0; i < kRingPoints; ++i)
    if ((ring[i] = PointOf(M(7, 1, i))) < 0) return false;
  nostril::DrawRingInOrder(*this, ring);

  for (const StagePath& ring : kInnerRings)
    if (!CutStagePath(ring)) return false;
  return true;
}
