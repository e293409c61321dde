#include "headObject.h"

HeadObject::HeadObject(PolygonObject* op, const HeadParamSet& params)
    : exBaseObjectCore(op), PolygonObjectEx(op), paramSet(params) {
  // Unset until InitLandmarks: a build stopped before stage 2 leaves no stale index behind.
  for (Int32& slot : landmarks) slot = -1;
}

Bool HeadObject::Build() {
  using Group = Bool (HeadObject::*)();
  static constexpr Group kGroups[] = {
      &HeadObject::BuildBaseSkull, &HeadObject::PlaceLandmarks, &HeadObject::BuildSideHead, &HeadObject::BuildFeatures,
      &HeadObject::RefineMesh,     &HeadObject::ShapeDetails,   &HeadObject::BuildNeck,
  };
  for (Group group : kGroups)
    if (!(this->*group)()) return false;
  // Parameters can drive a radius or a cut to infinity or NaN; such a mesh is no result.
  if (!AllPointsFinite()) return false;
  op->SetDirty(DIRTYFLAGS::DATA);
  op->Message(MSG_UPDATE);
  return true;
}

Bool HeadObject::AllPointsFinite() const {
  const Vector* points = PointOp()->GetPointR();
  const Int32 count = PointOp()->GetPointCount();
  for (Int32 i = 0; i < count; ++i)
    if (!points[i].IsFinite()) return false;
  return true;
}
