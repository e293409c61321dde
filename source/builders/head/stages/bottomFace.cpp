// The lower neck front and the bottom face: two short lines across the jaw grid M3 (the region
// lines L1 across its rows 2 and 3, L0 down between its columns 9 and 8 on a line of one slope
// toward the upper throat), shaped by the bottom-face curves; and the philtrum's hollow lines.
#include <iterator>

#include "detailPath.h"
#include "lineCut.h"

using namespace detailpath;

namespace {
constexpr Int32 kJaw = 3;       // M3
constexpr Int32 kPhiltrum = 8;  // M8
constexpr Int32 kAcross = 1;    // L1: the line across the jaw grid's rows 2 and 3
constexpr Int32 kDown = 0;      // L0: the line down the bottom face
constexpr Int32 kDownPoints = 6;
constexpr Int32 kAcrossPoints = 3;

constexpr Edge kAcrossJaw[] = {
    {M(kJaw, 3, 10), M(kJaw, 2, 10), Fraction(0.5)},
    {M(kJaw, 3, 9), M(kJaw, 2, 9), Fraction(0.5)},
    {M(kJaw, 3, 8), M(kJaw, 2, 8), kAtEnd},
};
constexpr Int32 kDownRows[] = {3, 4, 5, 6};

// The bottom face's line L0[1..5] with the cells on its higher-x and lower-x sides.
constexpr Cell kBottomLine[] = {Line(kDown, 1), Line(kDown, 2), Line(kDown, 3), Line(kDown, 4), Line(kDown, 5)};
constexpr Cell kBottomHigher[] = {M(kJaw, 2, 8), M(kJaw, 3, 8), M(kJaw, 4, 8), M(kJaw, 5, 8), M(kJaw, 6, 8)};
constexpr Cell kBottomLower[] = {Line(kAcross, 1), M(kJaw, 3, 9), M(kJaw, 4, 9), M(kJaw, 5, 9), M(kJaw, 6, 9)};
// The line L1 with the cells above it (the jaw grid's row 2) and below it.
constexpr Cell kAcrossLine[] = {Line(kAcross, 0), Line(kAcross, 1), Line(kAcross, 2)};
constexpr Cell kAcrossAbove[] = {M(kJaw, 2, 10), M(kJaw, 2, 9), M(kJaw, 2, 8)};
constexpr Cell kAcrossBelow[] = {M(kJaw, 3, 10), M(kJaw, 3, 9), Line(kDown, 2)};

constexpr Cell kPhiltrumInner[] = {M(kPhiltrum, 0, 0), M(kPhiltrum, 0, 1), M(kPhiltrum, 0, 2), M(kPhiltrum, 0, 3),
                                   M(kPhiltrum, 0, 4)};
constexpr Cell kPhiltrumOuter[] = {M(kPhiltrum, 1, 0), M(kPhiltrum, 1, 1), M(kPhiltrum, 1, 2), M(kPhiltrum, 1, 3)};

template <size_t N>
constexpr Int32 Count(const Cell (&)[N]) {
  return static_cast<Int32>(N);
}
}  // namespace

Bool HeadObject::CutLowerNeckFront() {
  point1DMap& down = regionLines[kDown];
  point1DMap& across = regionLines[kAcross];
  if (!down.Init(kDownPoints, kDownPoints) || !across.Init(kAcrossPoints, kAcrossPoints)) return false;

  Int32 q[std::size(kDownRows) + 1];
  if (!CutCellPath(false, kAcrossJaw, 2, q)) return false;
  across.WriteRange(0, 2, q, false);

  // The slope in XZ from the middle of L1[1]'s edge to the jaw's row 6 at the upper throat's width.
  const Int32 corner = CellOrLinePoint(M(kJaw, 2, 8));
  const Int32 throatFrom = CellOrLinePoint(M(kJaw, 6, 9));
  const Int32 throatTo = CellOrLinePoint(M(kJaw, 6, 8));
  if (corner < 0 || throatFrom < 0 || throatTo < 0) return false;
  Vector p1, p2;
  if (!CalcCutPoint(nullptr, q[1], corner, CutSpec{0.5, CUTKIND_FRACTION}, p1)) return false;
  if (!CalcCutPoint(nullptr, throatFrom, throatTo, CutSpec{paramSet.neck.cmW_DefUprThroat, CUTKIND_ABSOLUTE_X}, p2))
    return false;
  const Float slope = SlopeXZ(p1, p2);

  Edge path[std::size(kDownRows) + 1];
  path[0] = {Line(kAcross, 1), M(kJaw, 2, 8), Fraction(0.5)};
  for (size_t k = 0; k < std::size(kDownRows); ++k)
    path[k + 1] = {M(kJaw, kDownRows[k], 9), M(kJaw, kDownRows[k], 8), {CUTKIND_LINE_SLOPE_XZ, slope, kNoCell}};
  if (!CutCellPath(false, path, static_cast<Int32>(std::size(path)), q)) return false;
  down.WriteRange(0, 1, &corner, false);
  down.WriteRange(1, static_cast<Int32>(std::size(path)), q, false);
  across.WriteRange(2, 1, &q[0], false);
  return TriangleToQuad(CellOrLinePoint(Line(kAcross, 1)), CellOrLinePoint(M(kJaw, 2, 9)), corner, q[0]);
}

Bool HeadObject::ShapeBottomFace() {
  const BtmFaceParams& b = paramSet.btmFace;
  constexpr Int32 n = Count(kBottomLine);
  Int32 line[n], higher[n], lower[n];
  if (!CellOrLinePoints(kBottomLine, line) || !CellOrLinePoints(kBottomHigher, higher) ||
      !CellOrLinePoints(kBottomLower, lower))
    return false;
  const Int32 from = CellOrLinePoint(Line(kAcross, 0));
  const Int32 to = CellOrLinePoint(Line(kAcross, 1));
  if (from < 0 || to < 0) return false;
  if (!SlidePointToLine(line[0], line[1], from, to, 1)) return false;
  ShapeChainByCurve(n, line, 2, 1, &b.cmDefBtmFaceU10eZYC_, false);
  if (!ShapeChainAlongEdgesByCurve(n, line, higher, lower, 2, 0, &b.cmDefBtmFaceU10eZXC_, false)) return false;

  constexpr Int32 m = Count(kAcrossLine);
  Int32 across[m], above[m], below[m];
  if (!CellOrLinePoints(kAcrossLine, across) || !CellOrLinePoints(kAcrossAbove, above) ||
      !CellOrLinePoints(kAcrossBelow, below))
    return false;
  if (!MoveChainAlongEdgesByCurveArc(m, across, above, below, &b.cmDefBtmFaceV5eXZC_, false)) return false;
  return OffsetChainByCurveArc(m, across, 1, &b.cmDefBtmFaceV5eXYC_, false);
}

Bool HeadObject::ShapePhiltrumCurves() {
  const UJawParams& u = paramSet.uJaw;
  Int32 inner[Count(kPhiltrumInner)], outer[Count(kPhiltrumOuter)];
  if (!CellOrLinePoints(kPhiltrumInner, inner) || !CellOrLinePoints(kPhiltrumOuter, outer)) return false;
  OffsetChainByCurve(Count(kPhiltrumInner), inner, 1, 2, &u.cmDefPltrmHlwInYZC_, true);
  OffsetChainByCurve(Count(kPhiltrumOuter), outer, 1, 2, &u.cmDefPltrmHlwOuYZC_, true);
  return true;
}
