// The upper neck front: the surface between the jaw's lower edge and the neck's top ring. Six
// columns of N0 are cut from the jaw's edge back to the head's back column, each with the matching
// column of the neck's top and lower rings (M12), and the jaw angle's corner leaves the top ring
// for a point just below it.
#include <iterator>

#include "neckGridIds.h"
#include "scalarMaps.h"
#include "stageCut.h"

using namespace headpath;

namespace {

constexpr Int32 kRows = 6;  // rows of N0

// A column of N0 cut between two columns cut before it; the slope of its cuts in ZY runs through
// the points at the same fraction of the first and last rows' edges.
struct FrontColumn {
  Int32 column;
  Int32 from;  // the N0 columns whose rows' edges the path crosses
  Int32 to;
  Float fraction;
  // The path starts at the pole on the first row's edge into it, so the pole's triangle is split.
  Bool fromPole;
  // The lower ring's edge M12[1][ringColumn] -> M12[1][ringColumn + 1] takes the path's last cut;
  // M12 gets a column at ringColumn + 1.
  Int32 ringColumn;
  // The pole's triangle between the two columns takes the first row's new point as its fourth
  // corner (the path left it there without splitting that triangle).
  Bool toQuad;
  // The first row's new point moves to this fraction of the pole -> point edge.
  Float poleFraction;
};

// clang-format off
constexpr FrontColumn kColumns[] = {
    {3, 1, 7, 1.0 / 3.0, true,  5, false, 1.05},
    {2, 1, 3, 0.5,       false, 5, true,  1.015},
    {5, 3, 7, 0.5,       true,  7, false, 1.05},
    {4, 3, 5, 0.5,       false, 7, true,  1.015},
    {6, 5, 7, 0.5,       false, 9, true,  1.015},
};
// clang-format on

}  // namespace

Bool HeadObject::CutUpperNeckFront() {
  const NeckParams& p = paramSet.neck;
  point2DMap& m12 = regionGrids[neck::kM12];
  point2DMap& n0 = neckGrids[neck::kN0];
  auto M3 = [this](Int32 r, Int32 c) { return regionGrids[neck::kM3].UsedEntry(r, c); };
  auto M12 = [&m12](Int32 r, Int32 c) { return m12.UsedEntry(r, c); };
  auto N0 = [&n0](Int32 r, Int32 c) { return n0.UsedEntry(r, c); };
  const Int32 pole = baseRings.endPole;
  // A new column c of M12 holding the top ring's point top and the lower ring's point lower.
  auto insertRingColumn = [&m12](Int32 c, Int32 top, Int32 lower) {
    return m12.InsertColumns(c, 1) && m12.SetUsedEntry(0, c, top) && m12.SetUsedEntry(1, c, lower);
  };

  // The lower throat point between the throat points, under the region line's end on the top ring.
  {
    const StagePath path =
        Open({Hand(M(neck::kM12, 0, 1), M(neck::kM12, 0, 2), AtPoint(Line(0, 5))),
              Hand(M(neck::kM12, 1, 1), M(neck::kM12, 1, 2), Spec(CUTKIND_ABSOLUTE_X, p.cmW_DefLwrThroat))});
    Int32 q[1];
    if (!CutStagePath(path, q)) return false;
    if (!insertRingColumn(2, PointOf(Line(0, 5)), q[0])) return false;
  }

  // Column 1 sits in from the jaw's edge by a depth and a width interpolated by height between the
  // jaw root's values (first row) and the jaw angle's (last row).
  {
    Int32 jaw[kRows + 2];
    for (Int32 c = 2; c <= 7; ++c)
      if ((jaw[c] = M3(6, c)) < 0) return false;
    const RangeMap depth{GetPointY(jaw[2]), GetPointY(jaw[7]) - GetPointY(jaw[2]), p.cmD_DefUprNeckFrUpr,
                         p.cmD_DefUprNeckFrLwr - p.cmD_DefUprNeckFrUpr};
    Float d[kRows + 2];
    for (Int32 c = 2; c <= 7; ++c) d[c] = MapRange(GetPointY(jaw[c]), depth);

    StagePath path = Open({Hand(M(neck::kM3, 6, 1), M(neck::kM3, 6, 0), kAtEnd)});
    for (Int32 r = 0; r < kRows; ++r)
      path.Add(Hand(N(neck::kN0, r, 0), N(neck::kN0, r, 7), Spec(CUTKIND_OFFSET_Z, -d[r + 2])));
    path.Add(Hand(M(neck::kM12, 1, 4), M(neck::kM12, 1, 5), Spec(CUTKIND_OFFSET_Z, -d[7])));
    Int32 q[kRows + 1];
    if (!CutStagePath(path, q)) return false;
    n0.WriteColumnRange(0, kRows, 1, q, false);
    if (!insertRingColumn(5, q[kRows - 1], q[kRows])) return false;

    const RangeMap width{GetPointY(q[0]), GetPointY(q[kRows - 1]) - GetPointY(q[0]), p.cmW_DefUprNeckFrUpr,
                         p.cmW_DefUprNeckFrLwr - p.cmW_DefUprNeckFrUpr};
    for (Int32 r = 0; r < kRows; ++r) GetPointW(q[r])->x += MapRange(GetPointY(q[r]), width);
  }

  for (const FrontColumn& col : kColumns) {
    const Int32 top0 = N0(0, col.from), top1 = N0(0, col.to);
    const Int32 bottom0 = N0(kRows - 1, col.from), bottom1 = N0(kRows - 1, col.to);
    if (top0 < 0 || top1 < 0 || bottom0 < 0 || bottom1 < 0) return false;
    Vector guideTop, guideBottom;
    const CutSpec at{col.fraction, CUTKIND_FRACTION};
    if (!CalcCutPoint(nullptr, top0, top1, at, guideTop) || !CalcCutPoint(nullptr, bottom0, bottom1, at, guideBottom))
      return false;
    const PathSpec slope = Spec(CUTKIND_LINE_SLOPE_ZY, SlopeZY(guideTop, guideBottom));

    StagePath path = Open({});
    const StagePoint top0Name = N(neck::kN0, 0, col.from);
    if (col.fromPole) path.Add(Hand(top0Name, E, kAtEnd));
    path.Add(Hand(top0Name, N(neck::kN0, 0, col.to), Fraction(col.fraction)));
    for (Int32 r = 1; r < kRows; ++r) path.Add(Hand(N(neck::kN0, r, col.from), N(neck::kN0, r, col.to), slope));
    path.Add(Hand(M(neck::kM12, 1, col.ringColumn), M(neck::kM12, 1, col.ringColumn + 1), Fraction(col.fraction)));
    Int32 q[kRows + 1];
    if (!CutStagePath(path, q)) return false;
    n0.WriteColumnRange(0, kRows, col.column, q, false);
    if (!insertRingColumn(col.ringColumn + 1, q[kRows - 1], q[kRows])) return false;

    if (col.toQuad && !TriangleToQuad(top0, pole, top1, q[0])) return false;
    if (!MoveEndToCutPoint(pole, q[0], CutSpec{col.poleFraction, CUTKIND_FRACTION})) return false;
  }

  // The jaw angle: K, a little below C1 on its edge up from the lower ring, takes C1's place in the
  // top ring (M12 has 14 columns now; column 4 is C1).
  Int32 k = -1;
  {
    const StagePath path = Open({Hand(M(neck::kM12, 1, 3), M(neck::kM12, 0, 3), kAtEnd),
                                 Hand(M(neck::kM12, 1, 4), M(neck::kM12, 0, 4), Spec(CUTKIND_DISTANCE_FROM_END, 0.1)),
                                 Hand(M(neck::kM12, 1, 5), M(neck::kM12, 0, 5), kAtEnd)});
    if (!CutStagePath(path, &k)) return false;
    if (!m12.SetUsedEntry(0, 4, k)) return false;
  }
  const Int32 t2 = M12(0, 3), next = M12(0, 5);
  const Int32 chain[] = {t2, k, next};
  if (t2 < 0 || next < 0) return false;
  StraightenChainByY(static_cast<Int32>(std::size(chain)), chain);

  // The polygons around C1 are rebuilt so that K's fan joins the jaw's edge. No point is deleted.
  const Int32 a = M3(6, 7), b = M3(6, 8), c = M3(5, 8), d = M3(5, 7);
  if (a < 0 || b < 0 || c < 0 || d < 0) return false;
  if (!DeleteQuad(a, b, c, d) || !DeleteTriangle(k, t2, a) || !DeleteTriangle(k, a, next)) return false;
  if (AddPolygon(k, d, a, next) < 0 || AddPolygon(k, t2, c, d) < 0) return false;

  // The lower-ring point under K slides along its ring edge onto the line through K parallel to
  // the edge from T2 down to the lower ring.
  const Int32 belowT2 = M12(1, 3), belowK = M12(1, 4);
  if (belowT2 < 0 || belowK < 0) return false;
  return SlideEndToSlopeLine(belowT2, belowK, k, PointSlopeXY(t2, belowT2), neck::kPlaneXY);
}
