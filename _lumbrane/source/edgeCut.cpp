#include "edgeCut.h"

#include "cutGeometry.h"
#include "lineCut.h"
#include "vectorAxis.h"

namespace {

enum class CutFamily {
  kOffset,           // from A by value along an axis
  kOffsetFromEnd,    // from B toward A by value
  kAbsolute,         // the axis coordinate value
  kDistance,         // distance value from A along the edge
  kDistanceFromEnd,  // distance value from B toward A
  kFraction,
  kLineSlope,    // the line through ref with slope value
  kLineToPoint,  // the line through ref and point value
  kSkip,
  kExistingPoint,
  kCopyPoint,
};

using DistanceCut = Bool (*)(const Vector&, const Vector&, Float, Vector&, Int32&);
using LineCut = Bool (*)(const Vector&, const Vector&, const Vector&, Float, Vector&, Int32*);
using PlaneSlope = Float (*)(const Vector&, const Vector&);

struct CutKindRow {
  CutFamily family;
  Int32 axis = 0;  // axis families: 0 x, 1 y, 2 z
  DistanceCut distance = nullptr;
  LineCut line = nullptr;
  PlaneSlope slope = nullptr;
};

// Indexed by CutKind.
constexpr CutKindRow kCutKinds[] = {
    {CutFamily::kOffset, 0},
    {CutFamily::kOffset, 1},
    {CutFamily::kOffset, 2},
    {CutFamily::kOffsetFromEnd, 0},
    {CutFamily::kOffsetFromEnd, 1},
    {CutFamily::kOffsetFromEnd, 2},
    {CutFamily::kDistance, 0, CalcDistanceCut},
    {CutFamily::kDistanceFromEnd, 0, CalcDistanceCut},
    {CutFamily::kFraction},
    {CutFamily::kLineSlope, 0, nullptr, CalcLineCutXY},
    {CutFamily::kLineSlope, 0, nullptr, CalcLineCutZY},
    {CutFamily::kLineSlope, 0, nullptr, CalcLineCutXZ},
    {CutFamily::kAbsolute, 0},
    {CutFamily::kAbsolute, 1},
    {CutFamily::kAbsolute, 2},
    {CutFamily::kDistance, 0, CalcDistanceCutXY},
    {CutFamily::kDistance, 0, CalcDistanceCutZY},
    {CutFamily::kDistance, 0, CalcDistanceCutXZ},
    {CutFamily::kDistanceFromEnd, 0, CalcDistanceCutXY},
    {CutFamily::kDistanceFromEnd, 0, CalcDistanceCutZY},
    {CutFamily::kDistanceFromEnd, 0, CalcDistanceCutXZ},
    {CutFamily::kLineToPoint, 0, nullptr, CalcLineCutXY, SlopeXY},
    {CutFamily::kLineToPoint, 0, nullptr, CalcLineCutZY, SlopeZY},
    {CutFamily::kLineToPoint, 0, nullptr, CalcLineCutXZ, SlopeXZ},
    {CutFamily::kSkip},
    {CutFamily::kExistingPoint},
    {CutFamily::kCopyPoint},
};
static_assert(sizeof(kCutKinds) / sizeof(kCutKinds[0]) == kCutKindCount);

// An axis cut measured from `from` toward `to` on main axis k; the other two axes follow.
Bool AxisCut(const Vector& from, const Vector& to, Int32 k, Float offset, Int32 zeroCode, Vector& out,
             Int32& position) {
  const Int32 k2 = (k + 1) % 3;
  const Int32 k3 = (k + 2) % 3;
  return CalcAxisCut(AxisValue(from, k), AxisValue(to, k), offset, AxisRef(out, k), AxisValue(from, k2),
                     AxisValue(to, k2), AxisRef(out, k2), AxisValue(from, k3), AxisValue(to, k3), AxisRef(out, k3),
                     zeroCode, position);
}

// A cut measured on the reversed edge reports its ends the other way round.
Int32 SwapEnds(Int32 position) {
  if (position == CUTPOS_START) return CUTPOS_END;
  if (position == CUTPOS_END) return CUTPOS_START;
  return position;
}

// A point index given as a cut value: truncated toward zero. Values that do not fit an Int32
// (NaN included) name no point, rather than converting undefinedly.
Bool ValueToIndex(Float value, Int32& index) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return false;
  index = static_cast<Int32>(value);
  return true;
}

Bool IsPointIndex(Int32 index, Int32 count) { return index >= 0 && index < count; }

}  // namespace

Bool CutEdge(const Vector* points, Int32 count, const Vector* ref, Int32 a, Int32 b, const CutSpec& spec, Vector& out,
             Int32* position, Int32* existing) {
  Int32 existingLocal = -1;
  Int32& existingIndex = existing != nullptr ? *existing : existingLocal;
  existingIndex = -1;
  if (spec.kind < 0 || spec.kind >= kCutKindCount) return true;
  const CutKindRow& row = kCutKinds[spec.kind];
  if (row.family == CutFamily::kSkip) return true;

  // The ends are read in place: every family writes its result to cut, and out only at the end.
  const Vector& pa = points[a];
  const Vector& pb = points[b];
  Vector cut;
  Int32 cutPosition = CUTPOS_INSIDE;
  Bool ok = false;
  switch (row.family) {
    case CutFamily::kOffset:
      ok = AxisCut(pa, pb, row.axis, spec.value, CUTPOS_START, cut, cutPosition);
      break;
    case CutFamily::kOffsetFromEnd:
      ok = AxisCut(pb, pa, row.axis, -spec.value, CUTPOS_END, cut, cutPosition);
      break;
    case CutFamily::kAbsolute:
      ok = AxisCut(pa, pb, row.axis, spec.value - AxisValue(pa, row.axis), CUTPOS_START, cut, cutPosition);
      break;
    case CutFamily::kDistance:
      ok = row.distance(pa, pb, spec.value, cut, cutPosition);
      break;
    case CutFamily::kDistanceFromEnd:
      ok = row.distance(pb, pa, spec.value, cut, cutPosition);
      cutPosition = SwapEnds(cutPosition);
      break;
    case CutFamily::kFraction:
      ok = CalcFractionCut(pa, pb, spec.value, cut, cutPosition);
      break;
    case CutFamily::kLineSlope:
      ok = ref != nullptr && row.line(*ref, pa, pb, spec.value, cut, &cutPosition);
      break;
    case CutFamily::kLineToPoint: {
      Int32 index = -1;
      ok = ref != nullptr && ValueToIndex(spec.value, index) && IsPointIndex(index, count) &&
           row.line(*ref, pa, pb, row.slope(*ref, points[index]), cut, &cutPosition);
      break;
    }
    case CutFamily::kExistingPoint: {
      Int32 index = -1;
      if (!ValueToIndex(spec.value, index)) break;
      existingIndex = index;
      if (!IsPointIndex(index, count)) break;
      cut = points[index];
      cutPosition = index == a ? CUTPOS_START : index == b ? CUTPOS_END : CUTPOS_INSIDE;
      ok = true;
      break;
    }
    case CutFamily::kCopyPoint: {
      Int32 index = -1;
      if (!ValueToIndex(spec.value, index) || !IsPointIndex(index, count)) break;
      cut = points[index];
      cutPosition = CUTPOS_INSIDE;
      ok = true;
      break;
    }
    case CutFamily::kSkip:
      break;
  }
  if (!ok) return false;
  out = cut;
  if (position != nullptr) *position = cutPosition;
  return true;
}

namespace {

struct SlidePlaneRow {
  LineCut line;
  PlaneSlope slope;
};

// Indexed by SlidePlane.
constexpr SlidePlaneRow kSlidePlanes[] = {
    {CalcLineCutZY, SlopeZY},
    {CalcLineCutXZ, SlopeXZ},
    {CalcLineCutXY, SlopeXY},
};

}  // namespace

Bool IsSlidePlane(Int32 plane) { return plane >= SLIDE_PLANE_ZY && plane <= SLIDE_PLANE_XY; }

Float SlidePlaneSlope(Int32 plane, const Vector& p, const Vector& q) { return kSlidePlanes[plane].slope(p, q); }

Bool SlideCrossing(Int32 plane, const Vector& r, const Vector& a, const Vector& b, Float slope, Vector& out) {
  return kSlidePlanes[plane].line(r, a, b, slope, out, nullptr);
}
