// The lower neck front and the bottom face: two short lines across the jaw grid M3 (the region
// lines L1 across its rows 2 and 3, L0 down between its columns 9 and 8 on a line of one slope
// toward the upper throat), shaped by the bottom-face curves; and the philtrum's hollow lines.
#include <iterator>

#include "lineCut.h"
#include "stageCut.h"

using namespace headpath;

namespace {
constexpr Int32 kJaw = 3;       // M3
constexpr Int32 kPhiltrum = 8;  // M8
constexpr Int32 kAcross = 1;    // L1: the line across the jaw grid's rows 2 and 3
constexpr Int32 kDown = 0;      // L0: the line down the bottom face
constexpr Int32 kDownPoints = 6;
constexpr Int32 kAcrossPoints = 3;

constexpr StagePath kAcrossJaw = Open({
    Hand(M(kJaw, 3, 10), M(kJaw, 2, 10), Fraction(0.5)),
    Hand(M(kJaw, 3, 9), M(kJaw, 2, 9), Fraction(0.5)),
    Hand(M(kJaw, 3, 8), M(kJaw, 2, 8), kAtEnd),
});
static_assert(PathFits(kAcrossJaw) && kAcrossJaw.Capacity() == 2);
constexpr Int32 kDownRows[] = {3, 4, 5, 6};

// The bottom face's line L0[1..5] with the cells on its higher-x and lower-x sides.
constexpr StagePoint kBottomLine[] = {Line(kDown, 1), Line(kDown, 2), Line(kDown, 3), Line(kDown, 4), Line(kDown, 5)};
constexpr StagePoint kBottomHigher[] = {M(kJaw, 2, 8), M(kJaw, 3, 8), M(kJaw, 4, 8), M(kJaw, 5, 8), M(kJaw, 6, 8)};
constexpr StagePoint kBottomLower[] = {Line(kAcross, 1), M(kJaw, 3, 9), M(kJaw, 4, 9), M(kJaw, 5, 9), M(kJaw, 6, 9)};
// The line L1 with the cells above it (the jaw grid's row 2) and below it.
constexpr StagePoint kAcrossLine[] = {Line(kAcross, 0), Line(kAcross, 1), Line(kAcross, 2)};
constexpr StagePoint kAcrossAbove[] = {M(kJaw, 2, 10), M(kJaw, 2, 9), M(kJaw, 2, 8)};
constexpr StagePoint kAcrossBelow[] = {M(kJaw, 3, 10), M(kJaw, 3, 9), Line(kDown, 2)};

constexpr StagePoint kPhiltrumInner[] = {M(kPhiltrum, 0, 0), M(kPhiltrum, 0, 1), M(kPhiltrum, 0, 2), M(kPhiltrum, 0, 3),
                                         M(kPhiltrum, 0, 4)};
constexpr StagePoint kPhiltrumOuter[] = {M(kPhiltrum, 1, 0), M(kPhiltrum, 1, 1), M(kPhiltrum, 1, 2),
                                         M(kPhiltrum, 1, 3)};

template <size_t N>
constexpr Int32 Count(const StagePoint (&)[N]) {
  return static_cast<Int32>(N);
}
}  // namespace

Bool HeadObject::CutLowerNeckFront() {
  point1DMap& down = regionLines[kDown];
  point1DMap& across = regionLines[kAcross];
  if (!down.Init(kDownPoints, kDownPoints) || !across.Init(kAcrossPoints, kAcrossPoints)) return false;

  Int32 q[std::size(kDownRows) + 1];
  if (!CutStagePath(kAcrossJaw, q)) return false;
  across.WriteRange(0, 2, q, false);

  // The slope in XZ from the middle of L1[1]'s edge to the jaw's row 6 at the upper throat's width.
  const Int32 corner = PointOf(M(kJaw, 2, 8));
  const Int32 throatFrom = PointOf(M(kJaw, 6, 9));
  const Int32 throatTo = PointOf(M(kJaw, 6, 8));
  if (corner < 0 || throatFrom < 0 || throatTo < 0) return false;
  Vector p1, p2;
  if (!CalcCutPoint(nullptr, q[1], corner, CutSpec{0.5, CUTKIND_FRACTION}, p1)) return false;
  if (!CalcCutPoint(nullptr, throatFrom, throatTo, CutSpec{paramSet.neck.cmW_DefUprThroat, CUTKIND_ABSOLUTE_X}, p2))
    return false;
  const Float slope = SlopeXZ(p1, p2);

  StagePath path = Open({Hand(Line(kAcross, 1), M(kJaw, 2, 8), Fraction(0.5))});
  for (Int32 row : kDownRows) path.Add(Hand(M(kJaw, row, 9), M(kJaw, row, 8), Spec(CUTKIND_LINE_SLOPE_XZ, slope)));
  if (!CutStagePath(path, q)) return false;
  down.WriteRange(0, 1, &corner, false);
  down.WriteRange(1, path.edgeCount, q, false);
  across.WriteRange(2, 1, &q[0], false);
  return TriangleToQuad(PointOf(Line(kAcross, 1)), PointOf(M(kJaw, 2, 9)), corner, q[0]);
}

Bool HeadObject::ShapeBottomFace() {
  const BtmFaceParams& b = paramSet.btmFace;
  constexpr Int32 n = Count(kBottomLine);
  Int32 line[n], higher[n], lower[n];
  if (!PointsOf(kBottomLine, line) || !PointsOf(kBottomHigher, higher) || !PointsOf(kBottomLower, lower)) return false;
  const Int32 from = PointOf(Line(kAcross, 0));
  const Int32 to = PointOf(Line(kAcross, 1));
  if (from < 0 || to < 0) return false;
  if (!SlidePointToLine(line[0], line[1], from, to, 1)) return false;
  ShapeChainByCurve(n, line, 2, 1, &b.cmDefBtmFaceU10eZYC_, false);
  if (!ShapeChainAlongEdgesByCurve(n, line, higher, lower, 2, 0, &b.cmDefBtmFaceU10eZXC_, false)) return false;

  constexpr Int32 m = Count(kAcrossLine);
  Int32 across[m], above[m], below[m];
  if (!PointsOf(kAcrossLine, across) || !PointsOf(kAcrossAbove, above) || !PointsOf(kAcrossBelow, below)) return false;
  if (!MoveChainAlongEdgesByCurveArc(m, across, above, below, &b.cmDefBtmFaceV5eXZC_, false)) return false;
  return OffsetChainByCurveArc(m, across, 1, &b.cmDefBtmFaceV5eXYC_, false);
}

Bool HeadObject::ShapePhiltrumCurves() {
  const UJawParams& u = paramSet.uJaw;
  Int32 inner[Count(kPhiltrumInner)], outer[Count(kPhiltrumOuter)];
  if (!PointsOf(kPhiltrumInner, inner) || !PointsOf(kPhiltrumOuter, outer)) return false;
  OffsetChainByCurve(Count(kPhiltrumInner), inner, 1, 2, &u.cmDefPltrmHlwInYZC_, true);
  OffsetChainByCurve(Count(kPhiltrumOuter), outer, 1, 2, &u.cmDefPltrmHlwOuYZC_, true);
  return true;
}
