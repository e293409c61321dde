// The neck's start: the bottom quad of the head is extruded down by the neck's length, leaving an
// open tube (no cap, no side on the middle plane); its lower ring is then placed by the lower neck
// and throat parameters, and the new side quads are split at the points that earlier stages left
// on the bottom quad's edges, so both rings of M12 get seven points.
#include <cmath>
#include <numbers>

#include "gridCells.h"
#include "neckDirection.h"
#include "pgObjExtrude.h"

Vector NeckDirection(Float angle) {
  if (angle == 0.0) return Vector(0.0, -1.0, 0.0);
  const Float t = std::tan(angle + 0.5 * std::numbers::pi);
  const Vector d = t > 0.0 ? Vector(0.0, -t, -1.0) : Vector(0.0, t, 1.0);
  const Float length = d.GetLength();
  return length != 0.0 ? d / length : d;
}

namespace {
using gridcell::CellReader;
using headpath::M;

constexpr Int32 kNeckGrid = 12;
// The bottom quad's corners in M12 row 0, and the same columns of the lower ring in row 1.
constexpr Int32 kCornerColumns[4] = {0, 3, 4, 6};
// Delete the quad, sides on corners 0-1, 1-2 and 2-3 only, no cap.
constexpr Bool kNeckExtrudeFlags[6] = {true, false, false, false, true, true};

// Both rings of M12 take the point on the head's side (existing) and the new point below it.
Bool SetRingColumn(HeadObject& head, Int32 col, Int32 upper, Int32 lower) {
  return head.Record(M(kNeckGrid, 0, col), upper) && head.Record(M(kNeckGrid, 1, col), lower);
}
}  // namespace

Bool HeadObject::ExtrudeNeck() {
  const NeckParams& n = paramSet.neck;
  CellReader m(*this);
  Int32 c[4];
  for (Int32 k = 0; k < 4; ++k) c[k] = m(kNeckGrid, 0, kCornerColumns[k]);
  // The points that earlier stages left on the bottom quad's front edge (two) and back edge (one).
  const Int32 front1 = m(3, 6, 9), front2 = m(3, 6, 8), back = m(1, 1, 17);
  if (!m.ok()) return false;

  const Int32 bottom = FindQuad(c[0], c[1], c[2], c[3], 0);
  if (bottom < 0) return false;
  Int32 e[4];
  if (!ExtrudePolygon(c, bottom, NeckDirection(n.cmDefNeckFrBkAngle) * n.cmL_DefNeck, kNeckExtrudeFlags, e))
    return false;
  for (Int32 k = 0; k < 4; ++k)
    if (!Record(M(kNeckGrid, 1, kCornerColumns[k]), e[k])) return false;

  // The lower ring's middle-plane corners come level with their neighbours, its outer front corner
  // moves to the lower neck's half width, and the throat sets the front corner's depth.
  if (!MoveEndToCutPoint(c[0], e[0], CutSpec{GetPointY(e[1]), CUTKIND_ABSOLUTE_Y})) return false;
  if (!MoveEndToCutPoint(c[3], e[3], CutSpec{GetPointY(e[2]), CUTKIND_ABSOLUTE_Y})) return false;
  if (!MoveEndToCutPoint(e[0], e[1], CutSpec{n.cmW_DefLwrNeckFrLwr, CUTKIND_ABSOLUTE_X})) return false;
  SetPointZRelative(e[0], e[1], -n.cmD_DefLwrThroat);

  // The new side quads are split at those points: the front one twice toward the throat's widths,
  // the back one straight down.
  Int32 added[1];
  Int32 count = 0;
  auto existing = [](Int32 point) { return CutSpec{static_cast<Float>(point), CUTKIND_EXISTING_POINT}; };
  const CutSpec throatIn{n.cmW_DefLwrThroatIn * n.cmW_DefLwrThroat, CUTKIND_ABSOLUTE_X};
  if (!CutPolygonBetweenEdges(c[0], c[1], existing(front1), e[0], e[1], throatIn, 1, added, &count) || count != 1 ||
      !SetRingColumn(*this, 1, front1, added[0]))
    return false;
  const Int32 throat1 = added[0];

  const Float w = GetPointX(e[1]) + n.cmW_DefLwrThroat;
  const CutSpec throatOut{w * n.cmW_DefLwrThroatOu, CUTKIND_ABSOLUTE_X};
  if (!CutPolygonBetweenEdges(front1, c[1], existing(front2), throat1, e[1], throatOut, 1, added, &count) ||
      count != 1 || !SetRingColumn(*this, 2, front2, added[0]))
    return false;

  const CutSpec vertical{10000.0, CUTKIND_LINE_SLOPE_XY};
  return CutPolygonBetweenEdges(c[2], c[3], existing(back), e[2], e[3], vertical, 1, added, &count) && count == 1 &&
         SetRingColumn(*this, 5, back, added[0]);
}
