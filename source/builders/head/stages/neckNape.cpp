// The nape: the upper nape's grid N1 on the back of the head above the neck, then two rings
// around the neck tube (a quarter of the way down from the top and half-way to the lower end) and
// the lower nape's grid N2 between them. Both nape grids are cut the same way, a fan of cuts from
// their column 3 toward the back corner's column 0.
#include <iterator>

#include "neckGridIds.h"
#include "stageCut.h"

using namespace headpath;

namespace {

// The neck rings round columns 0 .. columns - 1 of M12, from row `from` toward row `to` at fraction
// f, their points handed back; made while compiling, since a path is a large record.
constexpr StagePath NeckRing(Int32 columns, Int32 from, Int32 to, Float f) {
  StagePath path;
  for (Int32 c = 0; c < columns; ++c) path.Add(Hand(M(neck::kM12, from, c), M(neck::kM12, to, c), Fraction(f)));
  return path;
}
constexpr Int32 kUpperRingColumns = 16;
constexpr Int32 kLowerRingColumns = 15;
// Three quarters of the way up from the lower end, then half-way between the upper nape's ring and
// the lower ring.
constexpr StagePath kUpperRing = NeckRing(kUpperRingColumns, 1, 0, 0.75);
constexpr StagePath kLowerRing = NeckRing(kLowerRingColumns, 2, 1, 0.5);
static_assert(PathFits(kUpperRing, true) && PathFits(kLowerRing, true));

// The height the two inner nape points keep below the points cut beside them.
constexpr Float kNapeDrop = 0.1;

// Cuts a nape grid G whose columns 0 and 3 are set in row 0 and in row 3 and the lowerRows - 1
// rows below it: G[2][0] 0.6 down the edge from G[0][0]; then column 1 at 2/3 and column 2 at 1/2
// of the way from column 3 toward the column before it, in row 2 (row 1 for column 2) and in the
// lower rows; G[1][0] half-way between G[2][0] and G[0][0]. The two inner points then drop to just
// below the height of the column-0 points beside them.
Bool CutNapeFan(HeadObject& head, Int32 g, Int32 lowerRows) {
  point2DMap& grid = head.neckGrids[g];
  auto G = [&grid](Int32 r, Int32 c) { return grid.UsedEntry(r, c); };
  auto Gn = [g](Int32 r, Int32 c) { return N(g, r, c); };
  auto set = [&grid](Int32 r, Int32 c, Int32 v) { return grid.SetUsedEntry(r, c, v); };
  {
    const StagePath path =
        Open({Hand(Gn(3, 3), Gn(0, 3), kAtEnd), Hand(Gn(3, 0), Gn(0, 0), Spec(CUTKIND_DISTANCE_FROM_END, 0.6))});
    Int32 q[1];
    if (!head.CutStagePath(path, q) || !set(2, 0, q[0])) return false;
  }
  // Column 1 at 2/3, then column 2 half-way from column 3 to it.
  const Float fractions[] = {2.0 / 3.0, 0.5};
  for (Int32 k = 0; k < 2; ++k) {
    const Int32 column = k + 1;
    const Int32 toward = k;  // column 1 is cut toward column 0, column 2 toward column 1
    StagePath path = Open({Hand(Gn(0, 3), Gn(2, toward), Fraction(fractions[k]))});
    for (Int32 r = 3; r < 3 + lowerRows; ++r) path.Add(Hand(Gn(r, 3), Gn(r, toward), Fraction(fractions[k])));
    Int32 q[3];
    if (!head.CutStagePath(path, q)) return false;
    // The first cut lands in row 2 for column 1 and in row 1 for column 2.
    if (!set(2 - k, column, q[0])) return false;
    for (Int32 r = 3; r < 3 + lowerRows; ++r)
      if (!set(r, column, q[r - 2])) return false;
    if (k == 0 && !head.TriangleToQuad(G(0, 3), G(0, 0), G(2, 0), G(2, 1))) return false;
  }
  {
    const StagePath path = Open({Hand(Gn(2, 1), Gn(0, 3), AtPoint(Gn(1, 2))), Hand(Gn(2, 0), Gn(0, 0), Fraction(0.5))});
    Int32 q[1];
    if (!head.CutStagePath(path, q) || !set(1, 0, q[0])) return false;
  }
  const Int32 lifted[][3] = {{G(2, 1), G(3, 1), G(2, 0)}, {G(1, 2), G(3, 2), G(1, 0)}};
  for (const auto& m : lifted) {
    if (m[0] < 0 || m[1] < 0 || m[2] < 0) return false;
    if (!head.MoveStartToCutPoint(m[0], m[1], CutSpec{head.GetPointY(m[2]) - kNapeDrop, CUTKIND_ABSOLUTE_Y}))
      return false;
  }
  return true;
}

}  // namespace

Bool HeadObject::CutUpperNape() {
  point2DMap& m12 = regionGrids[neck::kM12];
  auto M1 = [this](Int32 r, Int32 c) { return regionGrids[neck::kM1].UsedEntry(r, c); };
  auto M12 = [&m12](Int32 r, Int32 c) { return m12.UsedEntry(r, c); };

  // J moves in along its edge to three quarters of the width of the point above it; the back
  // column's point between them follows onto the line from M1[1][15] toward J.
  const Int32 aboveJ = M1(2, 17), j = M1(1, 17), back = M1(1, 15), aboveMiddle = M1(2, 16), middle = M1(1, 16);
  if (aboveJ < 0 || j < 0 || back < 0 || aboveMiddle < 0 || middle < 0) return false;
  if (!MoveEndToCutPoint(aboveJ, j, CutSpec{0.75 * GetPointX(aboveJ), CUTKIND_ABSOLUTE_X})) return false;
  if (!SlideEndToSlopeLine(aboveMiddle, middle, back, PointSlopeXY(back, j), neck::kPlaneXY)) return false;

  if (!CutNapeFan(*this, neck::kN1, 2)) return false;

  // The lower ring's point under C2 moves in to 5/6 of its width.
  const Int32 belowC2 = M12(1, 11), belowJ = M12(1, 12);
  if (belowC2 < 0 || belowJ < 0) return false;
  if (!MoveEndToCutPoint(belowC2, belowJ, CutSpec{GetPointX(belowC2) * 0.8333333333333334, CUTKIND_ABSOLUTE_X}))
    return false;

  // The nape's row 4 points between J and C3 join the top ring, each with a lower-ring point.
  struct RingColumn {
    Int32 column;
    StagePoint napePoint;
    Float lowerFraction;
  };
  const RingColumn ringColumns[] = {{13, N(neck::kN1, 4, 2), 0.2}, {14, N(neck::kN1, 4, 1), 0.25}};
  for (const RingColumn& rc : ringColumns) {
    const Int32 c = rc.column;
    const StagePath path = Open({Hand(M(neck::kM12, 0, c - 1), M(neck::kM12, 0, c), AtPoint(rc.napePoint)),
                                 Hand(M(neck::kM12, 1, c - 1), M(neck::kM12, 1, c), Fraction(rc.lowerFraction))});
    Int32 q[1];
    if (!CutStagePath(path, q)) return false;
    const Int32 napePoint = PointOf(rc.napePoint);
    if (!m12.InsertColumns(c, 1) || !m12.SetUsedEntry(0, c, napePoint) || !m12.SetUsedEntry(1, c, q[0])) return false;
  }

  // A ring three quarters of the way up from the lower end.
  constexpr Int32 kColumns = kUpperRingColumns;
  constexpr Int32 kNewRowCapacity = 18;
  Int32 q[kColumns];
  if (!CutStagePath(kUpperRing, q)) return false;
  if (!m12.InsertRows(1, 1, kColumns, kNewRowCapacity)) return false;
  m12.rows[1].WriteRange(0, kColumns, q, false);
  return true;
}

Bool HeadObject::CutLowerNeck() {
  const NeckParams& p = paramSet.neck;
  point2DMap& m12 = regionGrids[neck::kM12];
  point2DMap& n2 = neckGrids[neck::kN2];
  auto M12 = [&m12](Int32 r, Int32 c) { return m12.UsedEntry(r, c); };

  // N2's corners: the back of the ring of the upper nape and of the lower ring.
  if (M12(1, 15) < 0 || M12(1, 14) < 0 || M12(2, 14) < 0) return false;
  if (!n2.SetUsedEntry(0, 0, M12(1, 15)) || !n2.SetUsedEntry(0, 3, M12(1, 14)) || !n2.SetUsedEntry(3, 3, M12(2, 14)))
    return false;
  if (!CutNapeFan(*this, neck::kN2, 1)) return false;

  // The lower ring's side: each point from column 11 down to 6 takes the x and z of the one before
  // it (read before that one moves), and the ring above follows onto the line between the top and
  // lower rings' points of its column.
  for (Int32 j = 11; j >= 6; --j) {
    const Int32 lower = M12(2, j), lowerPrev = M12(2, j - 1), up = M12(1, j), upPrev = M12(1, j - 1), top = M12(0, j);
    if (lower < 0 || lowerPrev < 0 || up < 0 || upPrev < 0 || top < 0) return false;
    CopyPointXZ(lower, lowerPrev);
    if (!SlideEndToLine(upPrev, up, top, lower, neck::kPlaneZY)) return false;
  }
  {
    const Int32 l3 = M12(2, 3), l4 = M12(2, 4), l5 = M12(2, 5), l6 = M12(2, 6), l7 = M12(2, 7);
    const Int32 u4 = M12(1, 4), u5 = M12(1, 5), t5 = M12(0, 5);
    if (l3 < 0 || l4 < 0 || l5 < 0 || l6 < 0 || l7 < 0 || u4 < 0 || u5 < 0 || t5 < 0) return false;
    // Signed: the step keeps the side the lower ring runs to.
    const Float dx = GetPointX(l4) - GetPointX(l3);
    if (!MoveEndToCutPoint(l4, l5, CutSpec{dx, CUTKIND_OFFSET_X})) return false;
    if (!SlideEndToLine(u4, u5, t5, l5, neck::kPlaneXY)) return false;
    CopyPointX(l7, l6);
    if (!MoveEndToCutPoint(l5, l6, CutSpec{p.cmW_LwrSMLwr, CUTKIND_ABSOLUTE_X})) return false;
  }
  {
    Int32 chain[5];
    for (Int32 c = 7; c <= 11; ++c)
      if ((chain[c - 7] = M12(2, c)) < 0) return false;
    StraightenChainByY(static_cast<Int32>(std::size(chain)), chain);
  }
  const Int32 topSide = M12(0, 6), l11 = M12(2, 11), l12 = M12(2, 12), u12 = M12(1, 12);
  if (topSide < 0 || l11 < 0 || l12 < 0 || u12 < 0) return false;
  SetPointX(topSide, p.cmW_DefLwrNeckFrUpr);
  // A slope of 10000 stands for a vertical line: M12[2][12] slides to the depth of the point above.
  if (!SlideEndToSlopeLine(l11, l12, u12, 10000.0, neck::kPlaneZY)) return false;

  // A ring half-way between the upper nape's ring and the lower ring; its back point is cut with
  // N2's new row below.
  constexpr Int32 kColumns = kLowerRingColumns;
  {
    Int32 q[kColumns];
    if (!CutStagePath(kLowerRing, q)) return false;
    if (!m12.InsertRows(2, 1, kColumns + 1, -1)) return false;
    m12.rows[2].WriteRange(0, kColumns, q, false);
  }
  const Int32 lowerBack = M12(3, 15), upBack = M12(1, 15), middle = M12(2, 14);
  if (lowerBack < 0 || upBack < 0 || middle < 0) return false;
  const Vector mid = (*GetPointR(lowerBack) + *GetPointR(upBack)) * 0.5;
  const PathSpec slope = Spec(CUTKIND_LINE_SLOPE_XY, SlopeXY(*GetPointR(middle), mid));

  // The new ring's column 14 point already lies inside the edge from the lower ring up to the
  // upper nape's ring (the ring cut left it there), so the path starts on that whole edge at it.
  const StagePath path =
      Open({Hand(M(neck::kM12, 3, 14), M(neck::kM12, 1, 14), AtPoint(M(neck::kM12, 2, 14))),
            Hand(N(neck::kN2, 3, 2), N(neck::kN2, 1, 2), slope), Hand(N(neck::kN2, 3, 1), N(neck::kN2, 2, 1), slope),
            Hand(N(neck::kN2, 3, 0), N(neck::kN2, 2, 0), slope)});
  Int32 q[3];
  if (!CutStagePath(path, q)) return false;
  if (!n2.InsertRows(3, 1, 4, -1)) return false;
  const Int32 row[] = {q[2], q[1], q[0], middle};
  n2.rows[3].WriteRange(0, 4, row, false);
  return m12.SetUsedEntry(2, 15, q[2]);
}
