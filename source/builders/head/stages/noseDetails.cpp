// The nose bridge, nose wing and septum lines, shaped by the nose regions' curves. The nose wing
// grid M6 gets a column 0 from the nose bridge grid M5 for the wing stage, and an unset row 3 for
// the septum stage, so that the shaped rows find their neighbours where the grid has none; both
// are removed again before their stage succeeds.
#include "chainShaping.h"
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kBridge = 5;  // M5
constexpr Int32 kWing = 6;    // M6
constexpr Int32 kBridgeLines = 3;
constexpr Int32 kBridgeRows = 4;  // rows 1..4 of each bridge column

// The wing grid's new column 0 takes these bridge cells in these rows.
struct BorrowedCell {
  Int32 row;
  StagePoint from;
};
constexpr BorrowedCell kWingColumn0[] = {
    {1, M(kBridge, 1, 3)}, {2, M(kBridge, 2, 3)}, {4, M(kBridge, 3, 3)}, {7, M(kBridge, 4, 3)}};
// The rows of each wing line k (the grid's column k + 1 while column 0 is borrowed).
struct RowRange {
  Int32 first;
  Int32 last;
};
constexpr RowRange kWingLineRows[] = {{1, 7}, {1, 6}, {1, 7}, {1, 7}, {1, 6}, {2, 7}};
constexpr Int32 kWingLines = 6;

constexpr Int32 kSeptumRows = 3;
constexpr Int32 kSeptumFirst = 5;  // columns 5..9 of rows 0..2
constexpr Int32 kSeptumPoints = 5;
constexpr Int32 kBelowSeptum = 3;  // the unset row that stands below row 2
}  // namespace

Bool HeadObject::ShapeNoseBridge() {
  const UNoseParams& u = paramSet.uNose;
  for (Int32 k = 1; k <= kBridgeLines; ++k) {
    Int32 chain[kBridgeRows], pos[kBridgeRows], neg[kBridgeRows];
    // The neighbours are read from the grid as they are: an unset one is a missing neighbour.
    for (Int32 j = 0; j < kBridgeRows; ++j) {
      chain[j] = PointOf(M(kBridge, j + 1, k));
      if (chain[j] < 0) return false;
      pos[j] = PointOf(M(kBridge, j + 1, k - 1));
      neg[j] = PointOf(M(kBridge, j + 1, k + 1));
    }
    if (!OffsetChainByCurveArc(kBridgeRows, chain, 0, &u.cmDefDorsumNasiY_LXC_[k - 1], false)) return false;
    if (!MoveChainAlongEdgesByCurveArc(kBridgeRows, chain, pos, neg, &u.cmDefDorsumNasiY_LPyC_[k - 1], false))
      return false;
    // Along the column: toward the row below, away from the row above.
    for (Int32 j = 0; j < kBridgeRows; ++j) {
      pos[j] = j + 1 < kBridgeRows ? chain[j + 1] : -1;
      neg[j] = j > 0 ? chain[j - 1] : PointOf(M(kBridge, 0, k));
    }
    if (!MoveChainAlongEdgesByCurveArc(kBridgeRows, chain, pos, neg, &u.cmDefDorsumNasiY_LPzC_[k - 1], true))
      return false;
  }
  return true;
}

Bool HeadObject::ShapeNoseWings() {
  point2DMap& wing = regionGrids[kWing];
  if (!wing.InsertColumns(0, 1)) return false;
  for (const BorrowedCell& cell : kWingColumn0) {
    const Int32 point = PointOf(cell.from);
    if (cell.row < wing.rowCount) wing.rows[cell.row].WriteRange(0, 1, &point, false);
  }

  const LNoseWParams& w = paramSet.lNoseW;
  for (Int32 k = 0; k < kWingLines; ++k) {
    const Int32 col = k + 1;
    const RowRange range = kWingLineRows[k];
    const Int32 length = range.last - range.first + 1;
    ChainScratch<Int32> chain(length, __FILE__, __LINE__), left(length, __FILE__, __LINE__),
        right(length, __FILE__, __LINE__), up(length, __FILE__, __LINE__), down(length, __FILE__, __LINE__);
    if (!chain.ok() || !left.ok() || !right.ok() || !up.ok() || !down.ok()) return false;
    // The line holds the set entries of its column; each point's neighbours are the nearest set
    // entries beside it in its row and above and below it in its column.
    Int32 n = 0;
    for (Int32 r = range.first; r <= range.last && r < wing.rowCount; ++r) {
      const Int32 point = PointOf(M(kWing, r, col));
      if (point < 0) continue;
      chain[n] = point;
      left[n] = wing.rows[r].LastSetAtOrBefore(k);
      right[n] = wing.rows[r].FirstSetAtOrAfter(k + 2);
      up[n] = wing.LastSetInColumn(r - 1, col);
      down[n] = wing.FirstSetInColumn(r + 1, col);
      ++n;
    }
    if (!OffsetChainByCurveArc(n, chain.get(), 0, &w.cmDefNoseWgY_LXC_[k], false)) return false;
    if (!MoveChainAlongEdgesKeepAxis(n, chain.get(), left.get(), right.get(), 0, &w.cmDefNoseWgY_LPyC_[k], false))
      return false;
    if (!MoveChainAlongEdgesByCurveArc(n, chain.get(), down.get(), up.get(), &w.cmDefNoseWgY_LPzC_[k], true))
      return false;
  }
  return wing.RemoveColumns(0, 1);
}

Bool HeadObject::ShapeNoseSeptum() {
  const LNoseParams& l = paramSet.lNose;
  point2DMap& wing = regionGrids[kWing];
  if (l.cmNoseSeptumTTipRv) {
    const Int32 tip = PointOf(M(kWing, 0, 5));
    const Int32 next = PointOf(M(kWing, 0, 6));
    if (tip < 0 || next < 0) return false;
    if (!MoveStartToCutPoint(tip, next, CutSpec{l.cmL_NoseSeptumTTipRv, CUTKIND_DISTANCE})) return false;
  }
  if (wing.rowCount < 1 || !wing.InsertRows(kBelowSeptum, 1, wing.rows[0].count, -1)) return false;

  for (Int32 r = 0; r < kSeptumRows; ++r) {
    Int32 row[kSeptumPoints], pos[kSeptumPoints], neg[kSeptumPoints];
    for (Int32 k = 0; k < kSeptumPoints; ++k) {
      row[k] = PointOf(M(kWing, r, kSeptumFirst + k));
      if (row[k] < 0) return false;
    }
    // The row's middle three points slide along the row.
    if (!MoveChainAlongEdgesByCurveArc(3, row + 1, row + 2, row, &l.cmDefNoseSepV_LZC_[r], true)) return false;
    if (r > 0) {
      for (Int32 k = 0; k < kSeptumPoints; ++k) {
        pos[k] = PointOf(M(kWing, r + 1, kSeptumFirst + k));
        neg[k] = PointOf(M(kWing, r - 1, kSeptumFirst + k));
      }
      // A slide that cannot be made leaves the row as it is.
      MoveChainAlongEdgesByCurveArc(kSeptumPoints, row, pos, neg, &l.cmDefNoseSepV_ZXC_[r], false);
    }
    ShapeChainByCurve(kSeptumPoints, row, 2, 1, &l.cmDefNoseSepV_ZYC_[r], false);
  }
  return wing.RemoveRows(kBelowSeptum, 1);
}
