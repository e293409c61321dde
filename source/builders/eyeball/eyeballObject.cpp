#include "eyeballObject.h"

#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>

#include "pointsFinite.h"

namespace {
// cos and sin of k * step for the n segments of a ring, step being 2 pi / n. They depend on n
// alone and an eyeball is built again and again with the same n (both eyes of a rig, every edit),
// so the table of the last n is kept; the lock lets builds run on several threads.
void SegmentAngles(Int32 n, Float step, std::vector<Float>& cosines, std::vector<Float>& sines) {
  static std::mutex lock;
  static Int32 count = 0;
  static std::vector<Float> lastCos, lastSin;
  const std::lock_guard guard(lock);
  if (count != n) {
    lastCos.resize(static_cast<size_t>(n));
    lastSin.resize(static_cast<size_t>(n));
    for (Int32 k = 0; k < n; ++k) {
      const Float a = k * step;
      lastCos[static_cast<size_t>(k)] = std::cos(a);
      lastSin[static_cast<size_t>(k)] = std::sin(a);
    }
    count = n;
  }
  cosines = lastCos;
  sines = lastSin;
}

constexpr Float kRightAngle = std::numbers::pi / 2;
// A latitude within this of a ring's latitude counts as lying on that ring.
constexpr Float kOnRingTolerance = 1e-6;
// pi/2 - 1e-6: a cup whose rows fall short of this by more gets one more row.
constexpr Float kCupAngleLimit = 1.5707953267948966;
constexpr Int64 kMaxCount = INT32_MAX;

Float acosClamped(Float v) {
  if (v >= 1.0) return 0.0;
  if (v <= -1.0) return std::numbers::pi;
  return std::acos(v);
}

// True when the rings a sphere of radius s places at latitudes start + k * step (k = 0..count, with
// the y offset centreY) stand apart one after the other: a sphere many orders larger than its cap
// rounds neighbouring rings onto one another, which would give faces with coinciding corners.
Bool RingsStandApart(Float s, Float start, Float step, Int32 count, Float centreY) {
  Float radius = s * std::cos(start), height = s * std::sin(start) + centreY;
  for (Int32 k = 1; k <= count; ++k) {
    const Float latitude = start + k * step;
    const Float r = s * std::cos(latitude), y = s * std::sin(latitude) + centreY;
    if (!std::isfinite(r) || !std::isfinite(y) || (r == radius && y == height)) return false;
    radius = r;
    height = y;
  }
  return true;
}

// floor(v) as an Int32 count; false when it is not a count the mesh can hold (NaN included).
Bool ToCount(Float v, Int32& out) {
  const Float f = std::floor(v);
  if (!(f >= 0.0 && f < static_cast<Float>(kMaxCount))) return false;
  out = static_cast<Int32>(f);
  return true;
}

// Selects count indices from first on in one step; nothing when count is 0.
void SelectRange(BaseSelect* s, Int32 first, Int32 count) {
  if (count > 0) s->SelectAll(first, first + count - 1);
}

// A block contributes elements unless it is the empty record of a bridge's points.
void SelectBlockPoints(BaseSelect* s, const MeshBlockInfo& b) {
  if (b.firstPoint == -1 && b.pointCount == 0) return;
  SelectRange(s, b.firstPoint, b.pointCount);
}

void DeselectBlockPoints(BaseSelect* s, const MeshBlockInfo& b) {
  if (b.firstPoint == -1 && b.pointCount == 0) return;
  for (Int32 i = 0; i < b.pointCount; ++i) s->Deselect(b.firstPoint + i);
}

void SelectBlockPolygons(BaseSelect* s, const MeshBlockInfo& b) {
  if (b.firstPolygon == -1 && b.polygonCount == 0) return;
  SelectRange(s, b.firstPolygon, b.polygonCount);
}

// ring: a valid ring index of rings.
void SelectRingPoints(BaseSelect* s, const RingSet& rings, Int32 ring) {
  SelectRange(s, rings.firstRingPoint + ring * rings.pointsPerRing, rings.pointsPerRing);
}
}  // namespace

EyeballObject::EyeballObject(PolygonObject* op, const EyeballParams& p)
    : exBaseObjectCore(op), PolygonObjectEx(op), params(p) {
  for (RingSet* r : {&scleraRings, &irisRings, &pupilRings, &corneaRings}) *r = RingSet{0, 0, 0, false, -1, -1};
}

Bool EyeballObject::Build() {
  // All counts are known before anything is built: the mesh is sized once and every part is laid
  // into its own range.
  if (!params.InBuildLimits() || !PlanMesh()) return false;
  angleStep = 2 * std::numbers::pi / params.ringSegments;
  // Every ring of every part has the same segment angles.
  SegmentAngles(params.ringSegments, angleStep, segmentCos, segmentSin);
  if (!PolygonOp()->ResizeObject(meshPoints, meshPolygons)) return false;
  nextPoint = 0;
  nextPolygon = 0;
  BuildSclera();
  BuildIris();
  BuildPupil();
  BuildCornea();
  if (!AllPointsFinite(*PointOp())) return false;
  op->SetDirty(DIRTYFLAGS::DATA);
  op->Message(MSG_UPDATE);
  return true;
}

Bool EyeballObject::PlanMesh() {
  if (!CalcScleraRings() || !CalcIrisRings() || !CalcPupilRows() || !CalcCorneaRows()) return false;
  const Int64 s = params.ringSegments;
  // Points and polygons of each part, its bridge row included, summed part by part so that no sum
  // can overflow before it is checked.
  const Int64 parts[][2] = {
      {scleraRingCount * s + 1, scleraRingCount * s},
      {params.irisRows * s, params.irisRows * s},
      {(pupilRowCount - 1) * s + 1, pupilRowCount * s},
      {(params.corneaRows - 1) * s + 1, params.corneaRows * s},
  };
  Int64 points = 0;
  Int64 polygons = 0;
  for (const auto& part : parts) {
    points += part[0];
    polygons += part[1];
    if (points > kMaxCount || polygons > kMaxCount) return false;
  }
  meshPoints = static_cast<Int32>(points);
  meshPolygons = static_cast<Int32>(polygons);
  return true;
}

void EyeballObject::TakeBlock(const MeshBlockInfo& block) {
  nextPoint += block.pointCount;
  nextPolygon += block.polygonCount;
}

// ---- sclera ----

Bool EyeballObject::CalcScleraRings() {
  const Float r = params.eyeballRadius;
  const Float e = scleraStep = params.scleraLatStep;
  irisRingAngle = acosClamped(params.irisRadius / r);
  irisRingHeight = r * std::sin(irisRingAngle);
  corneaBaseAngle = acosClamped(params.corneaBaseRadius / r);
  corneaBaseHeight = r * std::sin(corneaBaseAngle);

  // Room below the limit for the one ring the iris and the one the cornea base may each add.
  if (!ToCount((irisRingAngle + kRightAngle) / e, scleraRingCount) || scleraRingCount > kMaxCount - 2) return false;
  if (irisRingAngle - kOnRingTolerance > scleraRingCount * e - kRightAngle) scleraRingCount += 1;

  Int32 g = 0;
  if (!ToCount((corneaBaseAngle + kRightAngle) / e, g)) return false;
  extraCorneaRing = false;
  corneaBaseRing = g - 1;
  if (corneaBaseAngle - kOnRingTolerance > g * e - kRightAngle) {
    corneaBaseRing = g;
    if (params.corneaBaseRadius > params.irisRadius) {
      scleraRingCount += 1;
      extraCorneaRing = true;
    }
  }
  // The cornea is bridged to this ring: it must be one of the sclera's.
  return corneaBaseRing >= 0 && corneaBaseRing < scleraRingCount;
}

void EyeballObject::BuildSclera() {
  WritePoleCapStart(nextPoint, nextPolygon, scleraRingCount, params.ringSegments, true, &scleraBlock);
  TakeBlock(scleraBlock);
  scleraRings = RingsOfBlock(scleraBlock);

  const Float r = params.eyeballRadius;
  *GetPointW(scleraBlock.startPole) = Vector(0.0, -r, 0.0);
  // Regular ring k (from 1) lies at latitude k e - pi/2; an extra cornea-base ring takes index
  // corneaBaseRing and moves the regular rings after it up by one.
  Int32 k = 1;
  for (Int32 ring = 0; ring < scleraRingCount - 1; ++ring) {
    if (extraCorneaRing && ring == corneaBaseRing) {
      PlaceRing(scleraRings, ring, params.corneaBaseRadius, corneaBaseHeight);
      continue;
    }
    const Float latitude = k * scleraStep - kRightAngle;
    PlaceRing(scleraRings, ring, r * std::cos(latitude), r * std::sin(latitude));
    ++k;
  }
  PlaceRing(scleraRings, scleraRingCount - 1, params.irisRadius, irisRingHeight);

  if (!params.showSclera) HideSclera();
}

// ---- iris ----

Bool EyeballObject::CalcIrisRings() {
  const Float s = params.irisSphereRadius;
  irisStartAngle = acosClamped(params.irisRadius / s);
  irisCentreY = irisRingHeight - s * std::sin(irisStartAngle);
  irisEndAngle = acosClamped(params.pupilRadius / s);
  irisRingCount = params.irisRows;
  pupilRingHeight = s * std::sin(irisEndAngle) + irisCentreY;
  irisRowStep = (irisEndAngle - irisStartAngle) / params.irisRows;
  // A pupil ring on or outside the iris ring would turn the iris inside out. The fade reaches back
  // from the pupil ring; it must stay on the iris's rings.
  return params.pupilRadius < params.irisRadius && params.pupilFadeRows <= params.irisRows &&
         RingsStandApart(s, irisStartAngle, irisRowStep, params.irisRows, irisCentreY);
}

void EyeballObject::BuildIris() {
  const Int32 rows = params.irisRows;
  WriteRingGrid(nextPoint, nextPolygon, rows - 1, params.ringSegments, true, &irisBlock);
  TakeBlock(irisBlock);
  irisRings = RingsOfBlock(irisBlock);

  // The iris ring itself is the sclera's last ring; the grid starts one step inside it.
  const Float s = params.irisSphereRadius;
  for (Int32 i = 0; i < rows - 1; ++i) {
    const Float latitude = irisStartAngle + (i + 1) * irisRowStep;
    PlaceRing(irisRings, i, s * std::cos(latitude), s * std::sin(latitude) + irisCentreY);
  }
  pupilRingHeight += params.pupilDepth;
  PlaceRing(irisRings, rows - 1, params.pupilRadius, pupilRingHeight);

  // The pupil's depth fades out over the rings before the pupil ring.
  const Int32 fadeRows = params.pupilFadeRows;
  for (Int32 i = 1; i < fadeRows; ++i) {
    const Float fade = std::pow(static_cast<Float>(fadeRows - i) / static_cast<Float>(fadeRows),
                                static_cast<Float>(params.pupilFadeExponent));
    const Float dy = params.pupilDepth * fade;
    const Int32 first = irisRings.firstRingPoint + (rows - 1 - i) * irisRings.pointsPerRing;
    for (Int32 j = 0; j < irisRings.pointsPerRing; ++j) GetPointW(first + j)->y += dy;
  }

  WriteBridge(irisRings, 0, scleraRings, scleraRings.ringCount - 1, true, nextPolygon, &irisScleraBridge);
  TakeBlock(irisScleraBridge);
  if (!params.showIris) HideIris();
}

// ---- pupil ----

Bool EyeballObject::CalcPupilRows() {
  pupilStep = params.pupilLatStep;
  if (!ToCount(kRightAngle / pupilStep, pupilRowCount) || pupilRowCount > kMaxCount - 1) return false;
  if (pupilRowCount * pupilStep < kCupAngleLimit) pupilRowCount += 1;
  // The cup needs a ring besides its pole.
  return pupilRowCount >= 2;
}

void EyeballObject::BuildPupil() {
  const Int32 rings = pupilRowCount - 1;
  WritePoleCapEnd(nextPoint, nextPolygon, rings, params.ringSegments, true, &pupilBlock);
  TakeBlock(pupilBlock);
  pupilRings = RingsOfBlock(pupilBlock);

  const Float r = params.pupilRadius;
  for (Int32 ring = 0; ring < rings; ++ring) {
    const Float latitude = -(ring + 1) * pupilStep;
    PlaceRing(pupilRings, ring, r * std::cos(latitude), r * std::sin(latitude) + pupilRingHeight);
  }
  *GetPointW(pupilBlock.endPole) = Vector(0.0, pupilRingHeight - r, 0.0);

  WriteBridge(pupilRings, 0, irisRings, irisRings.ringCount - 1, true, nextPolygon, &pupilIrisBridge);
  TakeBlock(pupilIrisBridge);
  if (!params.showPupil) HidePupil();
}

// ---- cornea ----

Bool EyeballObject::CalcCorneaRows() {
  const Float c = params.corneaSphereRadius;
  corneaRingCount = params.corneaRows;
  corneaStartAngle = acosClamped(params.corneaBaseRadius / c);
  corneaCentreY = corneaBaseHeight - c * std::sin(corneaStartAngle);
  corneaRowStep = (kRightAngle - corneaStartAngle) / params.corneaRows;
  return RingsStandApart(c, corneaStartAngle, corneaRowStep, params.corneaRows, corneaCentreY);
}

void EyeballObject::BuildCornea() {
  const Int32 rings = params.corneaRows - 1;
  WritePoleCapEnd(nextPoint, nextPolygon, rings, params.ringSegments, true, &corneaBlock);
  TakeBlock(corneaBlock);
  corneaRings = RingsOfBlock(corneaBlock);

  const Float c = params.corneaSphereRadius;
  for (Int32 ring = 0; ring < rings; ++ring) {
    const Float latitude = corneaStartAngle + (ring + 1) * corneaRowStep;
    PlaceRing(corneaRings, ring, c * std::cos(latitude), c * std::sin(latitude) + corneaCentreY);
  }
  *GetPointW(corneaBlock.endPole) = Vector(0.0, corneaCentreY + c, 0.0);

  WriteBridge(corneaRings, 0, scleraRings, corneaBaseRing, true, nextPolygon, &corneaScleraBridge);
  TakeBlock(corneaScleraBridge);
  if (!params.showCornea) HideCornea();
}

// ---- hiding ----
// Each step deselects its part's points in the hidden-point selection, selects its polygons (and
// its bridge's) in the hidden-polygon selection, and then selects the points of the rings it
// shares with a part that stays shown.

void EyeballObject::HideSclera() {
  BaseSelect* points = PolygonOp()->GetPointH();
  DeselectBlockPoints(points, scleraBlock);
  SelectBlockPolygons(PolygonOp()->GetPolygonH(), scleraBlock);
  if (params.showIris) SelectRingPoints(points, scleraRings, scleraRings.ringCount - 1);
  if (params.showCornea) SelectRingPoints(points, scleraRings, corneaBaseRing);
}

void EyeballObject::HideIris() {
  BaseSelect* points = PolygonOp()->GetPointH();
  BaseSelect* polygons = PolygonOp()->GetPolygonH();
  DeselectBlockPoints(points, irisBlock);
  SelectBlockPolygons(polygons, irisBlock);
  SelectBlockPolygons(polygons, irisScleraBridge);
  if (params.showPupil) SelectRingPoints(points, irisRings, irisRings.ringCount - 1);
}

void EyeballObject::HidePupil() {
  BaseSelect* polygons = PolygonOp()->GetPolygonH();
  DeselectBlockPoints(PolygonOp()->GetPointH(), pupilBlock);
  SelectBlockPolygons(polygons, pupilBlock);
  SelectBlockPolygons(polygons, pupilIrisBridge);
}

void EyeballObject::HideCornea() {
  BaseSelect* polygons = PolygonOp()->GetPolygonH();
  DeselectBlockPoints(PolygonOp()->GetPointH(), corneaBlock);
  SelectBlockPolygons(polygons, corneaBlock);
  SelectBlockPolygons(polygons, corneaScleraBridge);
}

// ---- part selections ----

void EyeballObject::SelectSclera() { SelectPart(scleraBlock, nullptr); }
void EyeballObject::SelectIris() { SelectPart(irisBlock, &irisScleraBridge); }
void EyeballObject::SelectPupil() { SelectPart(pupilBlock, &pupilIrisBridge); }
void EyeballObject::SelectCornea() { SelectPart(corneaBlock, &corneaScleraBridge); }

void EyeballObject::SelectPart(const MeshBlockInfo& block, const MeshBlockInfo* bridge) {
  BaseSelect* points = PolygonOp()->GetPointS();
  BaseSelect* polygons = PolygonOp()->GetPolygonS();
  points->DeselectAll();
  polygons->DeselectAll();
  SelectBlockPoints(points, block);
  SelectBlockPolygons(polygons, block);
  if (bridge) SelectBlockPolygons(polygons, *bridge);
}

// ---- helpers ----

void EyeballObject::PlaceRing(const RingSet& rings, Int32 ring, Float radius, Float height) {
  Vector* p = GetPointW(rings.firstRingPoint + ring * rings.pointsPerRing);
  const Float* c = segmentCos.data();
  const Float* s = segmentSin.data();
  for (Int32 k = 0; k < rings.pointsPerRing; ++k) p[k] = Vector(radius * c[k], height, radius * s[k]);
}
