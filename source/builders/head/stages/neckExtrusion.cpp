// The neck's start: the bottom quad of the head is extruded down by the neck's length, leaving an
// open tube (no cap, no side on the middle plane); its lower ring is then placed by the lower neck
// and throat parameters, and the new side quads are split at the points that earlier stages left
// on the bottom quad's edges, so both rings of M12 get seven points.
#include <cmath>
#include <numbers>

#include "gridPath.h"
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
// The bottom quad's corners in M12 row 0, and the same columns of the lower ring in row 1.
constexpr Int32 kCornerColumns[4] = {0, 3, 4, 6};
// Delete the quad, sides on corners 0-1, 1-2 and 2-3 only, no cap.
constexpr Bool kNeckExtrudeFlags[6] = {true, false, false, false, true, true};
}  // namespace

Bool HeadObject::ExtrudeNeck() {
  const NeckParams& n = paramSet.neck;
  CellReader m(*this);
  Int32 c[4];
  for (Int32 k = 0; k < 4; ++k) c[k] = m(12, 0, kCornerColumns[k]);
  const Int32 t1 = m(3, 6, 9), t2 = m(3, 6, 8), j = m(1, 1, 17);
  Int32* lower[4];
  for (Int32 k = 0; k < 4; ++k) lower[k] = CellEntry(gridcell::M(12, 1, kCornerColumns[k]));
  Int32* ring[2][3] = {{CellEntry(gridcell::M(12, 0, 1)), CellEntry(gridcell::M(12, 0, 2)), CellEntry(gridcell::M(12, 0, 5))},
                       {CellEntry(gridcell::M(12, 1, 1)), CellEntry(gridcell::M(12, 1, 2)), CellEntry(gridcell::M(12, 1, 5))}};
  if (!m.ok()) return false;
  for (Int32* entry : lower)
    if (!entry) return false;
  for (auto& row : ring)
    for (Int32* entry : row)
      if (!entry) return false;

  const Int32 bottom = FindQuad(c[0], c[1], c[2], c[3], 0);
  if (bottom < 0) return false;
  Int32 e[4];
  if (!ExtrudePolygon(c, bottom, NeckDirection(n.cmDefNeckFrBkAngle) * n.cmL_DefNeck, kNeckExtrudeFlags, e))
    return false;
  for (Int32 k = 0; k < 4; ++k) *lower[k] = e[k];

  // The lower ring's middle-plane corners come level with their neighbours, its outer front corner
  // moves to the lower neck's half width, and the throat sets the front corner's depth.
  if (!MoveEndToCutPoint(c[0], e[0], CutSpec{GetPointY(e[1]), CUTKIND_ABSOLUTE_Y})) return false;
  if (!MoveEndToCutPoint(c[3], e[3], CutSpec{GetPointY(e[2]), CUTKIND_ABSOLUTE_Y})) return false;
  if (!MoveEndToCutPoint(e[0], e[1], CutSpec{n.cmW_DefLwrNeckFrLwr, CUTKIND_ABSOLUTE_X})) return false;
  SetPointZRelative(e[0], e[1], -n.cmD_DefLwrThroat);

  // The front side is split at the two points on the bottom quad's front edge, the back side at the
  // point on its back edge, straight down.
  Int32 added[1];
  Int32 count = 0;
  const CutSpec throatIn{n.cmW_DefLwrThroatIn * n.cmW_DefLwrThroat, CUTKIND_ABSOLUTE_X};
  if (!CutPolygonBetweenEdges(c[0], c[1], CutSpec{static_cast<Float>(t1), CUTKIND_EXISTING_POINT}, e[0], e[1],
                              throatIn, 1, added, &count) ||
      count != 1)
    return false;
  *ring[0][0] = t1;
  *ring[1][0] = added[0];

  const Float w = GetPointX(e[1]) + n.cmW_DefLwrThroat;
  const CutSpec throatOut{w * n.cmW_DefLwrThroatOu, CUTKIND_ABSOLUTE_X};
  if (!CutPolygonBetweenEdges(t1, c[1], CutSpec{static_cast<Float>(t2), CUTKIND_EXISTING_POINT}, *ring[1][0], e[1],
                              throatOut, 1, added, &count) ||
      count != 1)
    return false;
  *ring[0][1] = t2;
  *ring[1][1] = added[0];

  if (!CutPolygonBetweenEdges(c[2], c[3], CutSpec{static_cast<Float>(j), CUTKIND_EXISTING_POINT}, e[2], e[3],
                              CutSpec{10000.0, CUTKIND_LINE_SLOPE_XY}, 1, added, &count) ||
      count != 1)
    return false;
  *ring[0][2] = j;
  *ring[1][2] = added[0];
  return true;
}
