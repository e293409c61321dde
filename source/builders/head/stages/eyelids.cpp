// The eyelids: a rim loop just inside the innermost surround ring, lifted to the eyelid's
// thickness in front of it, its upper and lower halves shaped by the eyelid-top curves, and two
// more loops between the rim and the surround ring. Each loop becomes a new row 0 of the
// eye-socket grid M11, so the rows run outward-in: the loops, then the rim, then the socket rings.
#include <cmath>

#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSurround = 0;  // M0
constexpr Int32 kSocket = 11;   // M11
constexpr Int32 kColumns = 18;
constexpr Int32 kInnerRing = 3;  // the surround ring next to the eye
constexpr Int32 kHalfPoints = 10;
constexpr Int32 kUpperHalf[kHalfPoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Int32 kLowerHalf[kHalfPoints] = {0, 17, 16, 15, 14, 13, 12, 11, 10, 9};

// The closed loop over the edges from row `from` of M11 to row `to` of grid toGrid at fraction f,
// one edge per column, its points handed back.
constexpr StagePath EyeSocketLoop(Int32 from, Int32 toGrid, Int32 to, Float f) {
  StagePath ring = Closed({});
  for (Int32 c = 0; c < kColumns; ++c) ring.Add(Hand(M(kSocket, from, c), M(toGrid, to, c), Fraction(f)));
  return ring;
}
// The loops, made while compiling: a path is a large record, too costly to build at each run.
constexpr StagePath kRimLoop = EyeSocketLoop(0, kSurround, kInnerRing, 0.9);
constexpr StagePath kOuterLidLoop = EyeSocketLoop(0, kSurround, kInnerRing, 0.8);
constexpr StagePath kInnerLidLoop = EyeSocketLoop(1, kSocket, 0, 0.25);
static_assert(PathFits(kRimLoop, true) && PathFits(kOuterLidLoop, true) && PathFits(kInnerLidLoop, true));
static_assert(kRimLoop.Capacity() == kColumns);
}  // namespace

Bool HeadObject::CutEyeSocketLoop(const StagePath& loop, Int32 at) {
  Int32 q[kColumns];
  if (loop.Capacity() != kColumns || !CutStagePath(loop, q)) return false;
  point2DMap& socket = regionGrids[kSocket];
  if (!socket.InsertRows(at, 1, kColumns, -1)) return false;
  socket.rows[at].WriteRange(0, kColumns, q, false);
  return true;
}

Bool HeadObject::AddEyelidThickness() {
  if (!CutEyeSocketLoop(kRimLoop, 0)) return false;
  for (Int32 c = 0; c < kColumns; ++c) {
    const Int32 rim = PointOf(M(kSocket, 0, c));
    const Int32 ring = PointOf(M(kSurround, kInnerRing, c));
    if (rim < 0 || ring < 0) return false;
    *GetPointW(rim) = *GetPointR(ring) + Vector(0.0, 0.0, paramSet.eye.cmT_DefEyelid);
  }
  return true;
}

Bool HeadObject::ShapeEyelidTops() {
  const EyeParams& e = paramSet.eye;
  // Each rim point may move along the direction from the second surround ring to the innermost.
  Vector directions[kColumns];
  for (Int32 c = 0; c < kColumns; ++c) {
    const Int32 inner = PointOf(M(kSurround, kInnerRing, c));
    const Int32 outer = PointOf(M(kSurround, kInnerRing - 1, c));
    if (inner < 0 || outer < 0) return false;
    const Vector d = *GetPointR(inner) - *GetPointR(outer);
    const Float length = d.GetLength();
    directions[c] = length > 0.0 ? d / length : Vector(0.0, 0.0, 0.0);
  }

  struct Half {
    const Int32* cols;
    const SplineDataDC* z;
    const SplineDataDC* v;
    Bool negateV;
    const SplineDataDC* y;
  };
  const Half halves[] = {{kUpperHalf, &e.cmDefUEyelidTopLZC_, &e.cmDefUEyelidTopLVC_, true, &e.cmDefUEyelidTopLYC_},
                         {kLowerHalf, &e.cmDefLEyelidTopLZC_, &e.cmDefLEyelidTopLVC_, false, &e.cmDefLEyelidTopLYC_}};
  for (const Half& half : halves) {
    Int32 chain[kHalfPoints];
    Vector along[kHalfPoints];
    for (Int32 k = 0; k < kHalfPoints; ++k) {
      chain[k] = PointOf(M(kSocket, 0, half.cols[k]));
      if (chain[k] < 0) return false;
      along[k] = directions[half.cols[k]];
    }
    if (!OffsetChainByCurveArc(kHalfPoints, chain, 2, half.z, true)) return false;
    if (!MoveChainAlongVectorsByCurveArc(kHalfPoints, chain, along, half.v, half.negateV)) return false;
    if (!OffsetChainByCurveArc(kHalfPoints, chain, 1, half.y, false)) return false;
  }

  // The loop 0.8 of the way from the rim to the surround ring becomes row 0, then the loop a
  // quarter of the way from the rim (now row 1) to it becomes row 1.
  if (!CutEyeSocketLoop(kOuterLidLoop, 0)) return false;
  return CutEyeSocketLoop(kInnerLidLoop, 1);
}
