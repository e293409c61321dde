// The base skull: a closed polar grid of three rings of twelve points and an end pole on a
// superellipsoid, with the chin profile pulled down; the landmark table starts from it.
#include <cmath>
#include <numbers>

#include "headObject.h"

namespace {
constexpr Int32 kBaseRings = 3;
constexpr Int32 kBaseSegments = 12;
constexpr Float kHalfPi = std::numbers::pi / 2;
// The landmarks taken from the base grid: slot of point j of ring r.
constexpr Int32 kBaseGridSlots[3][3] = {{0, 3, 9}, {30, 33, 39}, {40, 43, 49}};
}  // namespace

// Ring 0 lies in the middle plane x = 0, ring 1 at latitude cmDefSubAngle1, ring 2 at the
// sum of both angles, the pole at (rx, 0, 0); quadrant q of a ring (points 3q .. 3q + 2) takes
// exponent cmDefNflPow(q + 1). Point 0 of a ring faces forward (negative z, y = 0).
Bool HeadObject::BuildSkullGrid() {
  if (!AddPoleCapEnd(kBaseRings, kBaseSegments, true, false, &baseGridBlock)) return false;
  baseRings = RingsOfBlock(baseGridBlock);

  const GeneralParams& g = paramSet.general;
  // x reaches the temple width at the upper ring's latitude.
  const Float rx = g.cmDefTempleRto * g.cmDefXSize / std::cos(kHalfPi - (g.cmDefSubAngle2 + g.cmDefSubAngle1));
  const Float quarter = (g.cmDefYSize - g.cmH_DefLJawBtmC) * 0.25;
  const Float ry = quarter * g.cmDefBhBtmQrtRto + quarter * 3;
  skullRadii = Vector(rx, ry, g.cmDefZSize);

  Vector* points = PolygonOp()->GetPointW();
  const RingGridView view{
      points + baseRings.firstRingPoint, baseRings.ringCount, baseRings.pointsPerRing, baseRings.closed, nullptr,
      points + baseRings.endPole};
  const Float exponents[4] = {g.cmDefNflPow1, g.cmDefNflPow2, g.cmDefNflPow3, g.cmDefNflPow4};
  const Float rowAngles[kBaseRings - 1] = {g.cmDefSubAngle1, g.cmDefSubAngle2};
  MdlEllipsoid2 skull(view, skullRadii, exponents);
  skull.Build(rowAngles);
  return true;
}

// The side of the head ends at the head's half width.
void HeadObject::SetSkullPole() { SetPointX(baseRings.endPole, paramSet.general.cmDefXSize); }

// Points 1 and 2 of rings 0 and 1 move down to the face's centre line and the jaw bottom,
// straight below point 0 of their ring; x stays.
void HeadObject::SetChinProfile() {
  const GeneralParams& g = paramSet.general;
  const Float d = 2 * g.cmDefYSize - g.cmH_DefLJawBtmC - skullRadii.y;
  const Float e = d - (d - paramSet.eye.cmL_DefBrowBtmToEyeBL) * 0.5;
  struct Move {
    Int32 ring;
    Int32 j;
    Float y;
  };
  const Move moves[] = {
      {0, 1, -e - g.cmH_DefHCCt},
      {0, 2, -d - g.cmH_DefLJawBtmC},
      {1, 1, -e - g.cmH_DefHCCt - g.cmH_DefLJawBtmOu},
      {1, 2, -d - g.cmH_DefLJawBtmOu},
  };
  for (const Move& m : moves) {
    const Int32 i = BasePoint(m.ring, m.j);
    SetPointY(i, m.y);
    CopyPointZ(i, BasePoint(m.ring, 0));
  }
  // The landmark table starts from the finished base grid.
  InitLandmarks();
}

void HeadObject::InitLandmarks() {
  for (Int32& slot : landmarks) slot = -1;
  for (Int32 r = 0; r < 3; ++r)
    for (Int32 j = 0; j < 3; ++j) landmarks[kBaseGridSlots[r][j]] = BasePoint(r, j);
}
