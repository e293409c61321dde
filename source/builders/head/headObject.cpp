/*
 * Wraps the host polygon object and runs the seven stage groups of the head build in order,
 * stopping at the first group that fails.
 */
#include "headObject.h"

#include "pointsFinite.h"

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
  // This is checked only after every group succeeded; a non-finite point fails the build, and the
  // object is then neither marked dirty nor sent MSG_UPDATE.
  if (!AllPointsFinite(*PointOp())) return false;
  op->SetDirty(DIRTYFLAGS::DATA);
  op->Message(MSG_UPDATE);
  return true;
}
