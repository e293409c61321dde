// The side of the head, its shape: the jaw side, the temple, the cheek bone, the jaw root and
// corner, the outer cheek and the lower back of the head are placed from the parameters, and the
// side-face and jaw lines follow their profile curves. Only coordinates change here.
#include <iterator>

#include "headObject.h"

namespace {
constexpr Int32 kAxisY = 1;
constexpr Int32 kAxisZ = 2;
constexpr Int32 kAxisX = 0;
}  // namespace

// The jaw side point of ring 2 slides along its edge from the chin point of ring 1 to the mouth's
// height.
Bool HeadObject::SlideJawSideToMouthHeight() {
  return MoveEndToCutPoint(landmarks[39], landmarks[49], CutSpec{GetPointY(landmarks[35]), CUTKIND_ABSOLUTE_Y});
}

// Point 5 of ring 2 moves out, up and forward; the line from point 2 to it then follows the side
// face's depth curve in x.
void HeadObject::ShapeLowerBackHeadLine() {
  const GeneralParams& g = paramSet.general;
  MovePointXYZ(BasePoint(2, 5), g.cmW_DefShBkLwrUpr, g.cmH_DefShBkLwrUpr, -g.cmD_DefShBkLwrUpr);
  const Int32 chain[] = {BasePoint(2, 2), BasePoint(2, 3), BasePoint(2, 4), BasePoint(2, 5)};
  ShapeChainByCurve(static_cast<Int32>(std::size(chain)), chain, kAxisZ, kAxisX, &g.cmDefSideFaceUCtZXC_, false);
}

// The eye point of ring 2 becomes the temple's middle, out from the outer eye corner; the pole's
// height then follows its depth between the temple and point 6 of ring 2.
void HeadObject::PlaceTempleMiddle() {
  const TempleParams& t = paramSet.temple;
  const Int32 temple = landmarks[41];
  *GetPointW(temple) = Vector(GetPointX(landmarks[31]) + t.cmW_DefTempleMd, GetPointY(temple) + t.cmH_DefTempleMd,
                              GetPointZ(temple) - t.cmD_DefTempleMd);
  const Int32 chain[] = {temple, baseRings.endPole, BasePoint(2, 6)};
  RemapChainCoordinate(static_cast<Int32>(std::size(chain)), chain, kAxisZ, kAxisY);
}

void HeadObject::PlaceCheekBone() {
  const CheekParams& c = paramSet.cheek;
  SetPointRelative(landmarks[43], landmarks[31],
                   Vector(c.cmW_DefCheekBoneTop, c.cmH_DefCheekBoneTop, -c.cmD_DefCheekBoneTop));
}

// The jaw root is placed from the pole, and point 3 of ring 2 slides to its depth; the jaw corner
// is placed from the root, and the jaw line's middle point slides along its edge to the throat's
// depth below the corner.
Bool HeadObject::PlaceJawRootAndCorner() {
  const LJawParams& j = paramSet.lJaw;
  const Int32 root = landmarks[50];
  SetPointRelative(root, baseRings.endPole, Vector(j.cmW_DefLJawRoot, j.cmH_DefLJawRoot, -j.cmD_DefLJawRoot));
  if (!MoveEndToCutPoint(BasePoint(2, 2), BasePoint(2, 3), CutSpec{GetPointZ(root), CUTKIND_ABSOLUTE_Z})) return false;
  const Int32 corner = BasePoint(1, 3);
  SetPointRelativeXYZ(corner, root, j.cmW_DefLJawCorner, j.cmH_DefLJawCorner, -j.cmD_DefLJawCorner);
  const CutSpec throat{GetPointZ(corner) - paramSet.neck.cmD_DefUprThroat, CUTKIND_ABSOLUTE_Z};
  return MoveEndToCutPoint(landmarks[51], BasePoint(0, 3), throat);
}

// Point 2 of ring 2 is placed from point 1, half-way down to the jaw line's point of ring 1.
void HeadObject::PlaceOuterCheekCentre() {
  const CheekParams& c = paramSet.cheek;
  const Int32 above = BasePoint(2, 1);
  *GetPointW(BasePoint(2, 2)) = Vector(GetPointX(above) + c.cmW_DefCheekOuCt,
                                       0.5 * (GetPointY(landmarks[52]) + GetPointY(above)) + c.cmH_DefCheekOuCt,
                                       GetPointZ(above) - c.cmD_DefCheekOuCt);
}

// The jaw line of ring 1 follows the jaw curve in x; the jaw line's points then slide along their
// edges to the lower edge's depths, taken from the points as they now lie.
Bool HeadObject::ShapeJawCurve() {
  const Int32 chain[] = {BasePoint(1, 2), landmarks[52], BasePoint(1, 3)};
  ShapeChainByCurve(static_cast<Int32>(std::size(chain)), chain, kAxisZ, kAxisX, &paramSet.general.cmDefLJawZXC_,
                    false);
  const Float ring1 = JawLowerDepth(1);
  const Float ring0 = JawLowerDepth(0) - paramSet.lJaw.cmD_LJawBtmMdPtOfs;
  return MoveEndToCutPoint(BasePoint(1, 2), landmarks[52], CutSpec{ring1, CUTKIND_ABSOLUTE_Z}) &&
         MoveEndToCutPoint(BasePoint(0, 2), landmarks[51], CutSpec{ring0, CUTKIND_ABSOLUTE_Z});
}

// The side face's line on ring 2 follows its curves, in x and then in y.
void HeadObject::ShapeSideFaceCurves() {
  const GeneralParams& g = paramSet.general;
  const Int32 chain[] = {BasePoint(2, 2), BasePoint(2, 3), BasePoint(2, 4), BasePoint(2, 5)};
  const Int32 n = static_cast<Int32>(std::size(chain));
  ShapeChainByCurve(n, chain, kAxisZ, kAxisX, &g.cmDefSideFaceUCtZXC_, false);
  ShapeChainByCurve(n, chain, kAxisZ, kAxisY, &g.cmDefSideFaceUCtZYC_, false);
}

// Point 4 of rings 0 and 1 slides along the ring by a fraction of an edge: toward point 5 for a
// positive value, toward point 3 by its magnitude for a negative one (a fraction is never
// negative). Point 4 of ring 2 then slides onto the line from the pole through point 4 of ring 1,
// seen from the side (y over z): along its edge to point 3 when its own slope from the pole is at
// least the line's, else along its edge to point 5.
Bool HeadObject::PlaceLowerBackHead() {
  const GeneralParams& g = paramSet.general;
  const Float fractions[2] = {g.cmDefBhLwrInLwr, g.cmDefBhLwrOuLwr};
  for (Int32 ring = 0; ring < 2; ++ring) {
    const Float v = fractions[ring];
    const Int32 toward = v >= 0 ? BasePoint(ring, 5) : BasePoint(ring, 3);
    if (!MoveStartToCutPoint(BasePoint(ring, 4), toward, CutSpec{v >= 0 ? v : -v, CUTKIND_FRACTION})) return false;
  }
  const Int32 pole = baseRings.endPole;
  const Int32 inner = BasePoint(1, 4);
  const Int32 outer = BasePoint(2, 4);
  const Int32 along = PointSlopeZY(pole, outer) >= PointSlopeZY(pole, inner) ? BasePoint(2, 3) : BasePoint(2, 5);
  return SlidePointToLine(outer, along, pole, inner, SLIDE_PLANE_ZY);
}
