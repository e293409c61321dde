/*
 * Reads rows of grid cells as point indices and bends them in two passes: every row slides along
 * its edges by its slide curve, then every row is offset by its offset curve. ChainMoves picks
 * arc-length or by-coordinate calls for both passes.
 */
#include "faceChains.h"

Bool facechain::ReadChain(const HeadObject& head, const ChainRow& row, Bool withNeighbours, ChainPoints& out) {
  out.n = row.chain.count;
  if (!gridcell::ReadCells(head, row.chain, out.chain)) return false;
  if (!withNeighbours) return true;
  // Neighbour arrays must be exactly as long as the chain, since the slide pairs them point by
  // point.
  if (row.towardA.count != out.n || row.towardB.count != out.n) return false;
  return gridcell::ReadCells(head, row.towardA, out.towardA) && gridcell::ReadCells(head, row.towardB, out.towardB);
}

Bool facechain::SlideAndOffsetChains(HeadObject& head, std::span<const ChainRow> rows, const ChainMoves& how) {
  const HeadParamSet& params = head.paramSet;
  ChainPoints p;
  for (const ChainRow& row : rows) {
    if (!ReadChain(head, row, true, p)) return false;
    const SplineDataEx* curve = how.slideCurve(params, row.line);
    const Bool slid =
        how.byArc ? head.MoveChainAlongEdgesByCurveArc(p.n, p.chain, p.towardA, p.towardB, curve, how.slideNegate)
                  : head.MoveChainAlongEdgesByCurve(p.n, p.chain, p.towardA, p.towardB, how.axisParam, how.kind, curve,
                                                    how.slideNegate);
    if (!slid) return false;
  }
  // With lastOffsetDecides, a failed arc offset does not stop the loop; only the last row's result
  // is returned, so with three rows a failure in row 2 and success in row 3 gives true.
  Bool result = true;
  for (const ChainRow& row : rows) {
    if (!ReadChain(head, row, false, p)) return false;
    const SplineDataEx* curve = how.offsetCurve(params, row.line);
    if (how.byArc) {
      result = head.OffsetChainByCurveArc(p.n, p.chain, how.offsetAxis, curve, how.offsetNegate);
      if (!result && !how.lastOffsetDecides) return false;
    } else {
      // Failures of by-coordinate offsets are not checked, so result stays true.
      head.OffsetChainByCurve(p.n, p.chain, how.axisParam, how.offsetAxis, curve, how.offsetNegate);
    }
  }
  return result;
}
