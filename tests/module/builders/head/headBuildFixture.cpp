#include "headBuildFixture.h"

Outcome BuildHead(Int32 limit, const std::function<void(HeadParamSet&)>& edit) {
  HeadParamSet params(1);
  params.buildStageLimit = limit;
  if (edit) edit(params);
  Outcome out;
  out.op.reset(HOST_NEW(RecordingObject));
  out.dirtyBefore = out.op->GetDirty(DIRTYFLAGS::DATA);
  HeadObject head(out.op.get(), params);
  out.ok = head.Build();
  out.landmarks.assign(head.landmarks, head.landmarks + HeadObject::kLandmarkCount);
  out.skullRadii = head.skullRadii;
  out.baseRings = head.baseRings;
  out.effectiveVCEyeSktOu = head.paramSet.general.effectiveVCEyeSktOu;
  return out;
}
