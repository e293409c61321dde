// The eye opening: the eyelid contour ring and three rings inside it, cut as spokes from the eye
// centre (landmark 98), then laid onto the eyeball's clearance sphere, and the eyelid contour
// shaped by the eyelid curves and kept outside the eyeball.
//
// Each ring has eight points in the order of the surround ring it was cut from: the nose side
// first, then over the top to the outer corner and back along the bottom. Rings 1 to 3 lie on the
// sphere of radius r about the eyeball centre c at polar angles 90, 60 and 30 degrees from the
// depth axis; the eye centre is the sphere's pole at c.z + r.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "eyeballClearance.h"
#include "scalarMaps.h"
#include "stageCut.h"

using namespace headpath;

namespace {
using H = const HeadObject&;

constexpr Int32 kRingPoints = 8;
constexpr Int32 kSphereRings = 3;
constexpr Int32 kEyeCentreSlot = 98;
constexpr Int32 kContourSlot = 99;     // 99..106, the eyelid contour
constexpr Int32 kFirstRingSlot = 107;  // 107..130, three rings of eight
constexpr Float kDegree = std::numbers::pi / 180.0;

// The surround points the contour's spokes run to, in ring order.
constexpr Int32 kSurroundRing[kRingPoints] = {21, 91, 92, 93, 94, 95, 96, 97};

Vector EyeCentre(H h) {
  Vector c;
  h.paramSet.EyeballCenter(&c);
  return c;
}
// The eyeball radius with the eyelid's clearance (both as stored).
Float SphereRadius(H h) { return h.paramSet.eye.cmR_DefEyeball + h.paramSet.eye.cmL_DefEyelidClearance; }
// The polar angle of sphere ring k, from the depth axis.
constexpr Float RingPolarAngle(Int32 k) { return (90.0 - 30.0 * k) * kDegree; }

template <Int32 k>
Float RingDepth(H h) {
  return EyeCentre(h).z + SphereRadius(h) * std::cos(RingPolarAngle(k));
}

// A closed path of the eight spokes from the eye centre to the points of the target slots, its new
// points into the eight slots from firstSlot on.
constexpr StagePath Spokes(const Int32 (&targets)[kRingPoints], PathSpec spec, Int32 firstSlot) {
  StagePath path = Closed({});
  for (Int32 j = 0; j < kRingPoints; ++j) path.Add(CutInto(L(kEyeCentreSlot), L(targets[j]), spec, L(firstSlot + j)));
  return path;
}
constexpr Int32 kContour[kRingPoints] = {99, 100, 101, 102, 103, 104, 105, 106};
constexpr Int32 kRing1[kRingPoints] = {107, 108, 109, 110, 111, 112, 113, 114};
constexpr Int32 kRing2[kRingPoints] = {115, 116, 117, 118, 119, 120, 121, 122};

constexpr StagePath kContourSpokes = Spokes(kSurroundRing, Fraction(0.75), kContourSlot);
constexpr StagePath kSphereRingSpokes[kSphereRings] = {
    Spokes(kContour, Read(CUTKIND_ABSOLUTE_Z, RingDepth<0>), kFirstRingSlot),
    Spokes(kRing1, Read(CUTKIND_ABSOLUTE_Z, RingDepth<1>), kFirstRingSlot + kRingPoints),
    Spokes(kRing2, Read(CUTKIND_ABSOLUTE_Z, RingDepth<2>), kFirstRingSlot + 2 * kRingPoints),
};

// The eyelid widths of the contour points from the eyeball centre, in ring order.
constexpr Float EyeParams::*kEyelidWidths[kRingPoints] = {
    &EyeParams::cmW_DefEyelid_1, &EyeParams::cmW_DefEyelid_2, &EyeParams::cmW_DefEyelid_3, &EyeParams::cmW_DefEyelid_4,
    &EyeParams::cmW_DefEyelid_5, &EyeParams::cmW_DefEyelid_6, &EyeParams::cmW_DefEyelid_7, &EyeParams::cmW_DefEyelid_8,
};
// Below this x span between the two eye corners the contour has no parameter along it.
constexpr Float kCornerSpanTolerance = 1e-12;
static_assert(PathFits(kContourSpokes) && PathsFit(kSphereRingSpokes));
}  // namespace

// The eye centre moves back to the sphere's pole before the rings are cut, so the spokes reach the
// sphere's depths inside their segments.
Bool HeadObject::CutEyeRings() {
  if (!LandmarksSet(*this, {21, 91, 92, 93, 94, 95, 96, 97, kEyeCentreSlot})) return false;
  if (!CutStagePath(kContourSpokes)) return false;
  SetPointZ(landmarks[kEyeCentreSlot], EyeCentre(*this).z + SphereRadius(*this));
  for (const StagePath& ring : kSphereRingSpokes)
    if (!CutStagePath(ring)) return false;
  return true;
}

// Cannot fail: with a landmark of the opening unset it leaves the points as they are.
void HeadObject::BuildEyeOpening() {
  for (Int32 slot = kContourSlot; slot < kFirstRingSlot + kSphereRings * kRingPoints; ++slot)
    if (landmarks[slot] < 0) return;
  if (landmarks[21] < 0) return;
  PlaceEyeOpeningRings();
  PlaceEyelidContour();
}

// Point j of each ring goes to the azimuth 180 - 45 j degrees about the eyeball centre: point 0 on
// the nose side, point 2 above the centre. The depth stays as the cut left it, on the sphere.
void HeadObject::PlaceEyeOpeningRings() {
  const Vector c = EyeCentre(*this);
  const Float r = SphereRadius(*this);
  for (Int32 k = 0; k < kSphereRings; ++k) {
    const Float s = r * std::sin(RingPolarAngle(k));
    for (Int32 j = 0; j < kRingPoints; ++j) {
      const Float phi = (180.0 - 45.0 * j) * kDegree;
      SetPointXY(landmarks[kFirstRingSlot + kRingPoints * k + j], c.x + s * std::cos(phi), c.y + s * std::sin(phi));
    }
  }
}

// The contour's x from the eyelid widths; its y from the upper eyelid curve (points 0..3) and the
// lower one (points 4..7) over the way from the inner corner (t = 0) to the outer corner (t = 1),
// the lids' middle points held within the eyeball's outline; its depth in front of the clearance
// sphere. The inner eye corner of the eye line follows the contour's first point up or down.
void HeadObject::PlaceEyelidContour() {
  const EyeParams& e = paramSet.eye;
  const Vector c = EyeCentre(*this);
  Int32 contour[kRingPoints];
  for (Int32 i = 0; i < kRingPoints; ++i) {
    contour[i] = landmarks[kContourSlot + i];
    SetPointX(contour[i], c.x + e.*kEyelidWidths[i]);
  }

  const Float x0 = GetPointX(contour[0]);
  const Float span = GetPointX(contour[4]) - x0;
  // Equal corner widths leave no way between the corners: every point then reads the curves at 0.
  auto T = [x0, span](Float x) { return std::fabs(span) < kCornerSpanTolerance ? 0.0 : (x - x0) / span; };
  const Float yBase = paramSet.EyeBaseLineY();
  for (Int32 i = 0; i < kRingPoints; ++i) {
    const Float x = GetPointX(contour[i]);
    const Bool upper = i < 4;
    const Float lid = upper ? e.cmDefUEyelidXYC_.EvalY(T(x)) : e.cmDefLEyelidXYC_.EvalY(T(x));
    Float y = lid;
    // The eyeball's own outline, without the clearance, holds every point but the corners (0 and 4).
    if (i != 0 && i != 4) {
      const Float h = HalfChord(e.cmR_DefEyeball, x - c.x);
      y = upper ? std::min(lid, h) : std::max(lid, -h);
    }
    SetPointY(contour[i], yBase + y);
  }

  EyeballClearance clearance;
  clearance.Init(paramSet, false);
  for (Int32 i = 0; i < kRingPoints; ++i) {
    const Int32 p = contour[i];
    Float y = GetPointY(p);
    const Float z = clearance.ClampDepth(GetPointX(p), &y, true, nullptr);
    SetPointY(p, y);
    SetPointZ(p, z);
  }
  CopyPointY(landmarks[21], contour[0]);
}
