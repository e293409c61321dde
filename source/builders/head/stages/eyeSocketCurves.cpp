// The eye socket: the four surround rings M0 slid along their radial edges by the socket curves of
// their columns, then each ring's upper and lower half shaped by its ring curves and kept in front
// of the eyeball with the eyelid's thickness.
#include <iterator>

#include "chainShaping.h"
#include "eyeballClearance.h"
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kSurround = 0;  // M0
constexpr Int32 kRings = 4;     // rows 0..3, outermost first
constexpr Int32 kColumns = 18;
constexpr Int32 kHalfPoints = 10;
// The halves from column 0 over the top and under the eye; both end at column 9.
constexpr Int32 kUpperHalf[kHalfPoints] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Int32 kLowerHalf[kHalfPoints] = {0, 17, 16, 15, 14, 13, 12, 11, 10, 9};

}  // namespace

Bool HeadObject::ShapeSocketCurves() {
  const EyeParams& e = paramSet.eye;
  for (Int32 c = 0; c < kColumns; ++c) {
    Int32 chain[kRings], pos[kRings], neg[kRings];
    for (Int32 k = 0; k < kRings; ++k) {
      const Int32 r = kRings - 1 - k;  // from the eye outward
      chain[k] = PointOf(M(kSurround, r, c));
      pos[k] = PointOf(M(kSurround, r, (c + 1) % kColumns));
      neg[k] = PointOf(M(kSurround, r, (c + kColumns - 1) % kColumns));
      if (chain[k] < 0) return false;
    }
    if (!MoveChainAlongEdgesByCurveArc(kRings, chain, pos, neg, &e.cmDefEyeSktRdLPC_[c], false)) return false;
  }

  EyeballClearance clearance;
  clearance.Init(paramSet, true);
  // The rings before row 0 and after row 3 do not exist: their neighbours come from a row of unset
  // entries.
  Int32 unsetRow[kColumns];
  for (Int32& entry : unsetRow) entry = -1;

  struct Half {
    const Int32* cols;
    Int32 towardPos;  // the row toward which a positive slide goes, relative to the shaped ring
    const SplineDataDC* lx;
    const SplineDataDC* ly;
    const SplineDataDC* lz;
  };
  const Half halves[] = {{kUpperHalf, -1, e.cmDefEyeUSktArdLXC_, e.cmDefEyeUSktArdLYC_, e.cmDefEyeUSktArdLZC_},
                         {kLowerHalf, +1, e.cmDefEyeLSktArdLXC_, e.cmDefEyeLSktArdLYC_, e.cmDefEyeLSktArdLZC_}};
  for (const Half& half : halves) {
    for (Int32 r = 0; r < kRings; ++r) {
      auto neighbour = [&](Int32 row, Int32 col) {
        return row >= 0 && row < kRings ? PointOf(M(kSurround, row, col)) : unsetRow[col];
      };
      Int32 chain[kHalfPoints], pos[kHalfPoints], neg[kHalfPoints];
      for (Int32 k = 0; k < kHalfPoints; ++k) {
        chain[k] = PointOf(M(kSurround, r, half.cols[k]));
        if (chain[k] < 0) return false;
        pos[k] = neighbour(r + half.towardPos, half.cols[k]);
        neg[k] = neighbour(r - half.towardPos, half.cols[k]);
      }
      if (!OffsetChainByCurveArc(kHalfPoints, chain, 0, &half.lx[r], true)) return false;
      if (!MoveChainAlongEdgesByCurveArc(kHalfPoints, chain, pos, neg, &half.ly[r], false)) return false;
      if (!OffsetChainByCurveArc(kHalfPoints, chain, 2, &half.lz[r], true)) return false;
      for (Int32 k = 0; k < kHalfPoints; ++k) {
        Vector& p = *GetPointW(chain[k]);
        Float y = p.y;
        Bool inside = false;
        const Float limit = clearance.ClampDepth(p.x, &y, false, &inside);
        if (inside && limit < p.z) p.z = limit;
      }
    }
  }
  return true;
}
