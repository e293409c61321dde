/*
 * Constructs the head record and resets every region, then the stage limit, to defaults.
 */
#include "headParamSet.h"

HeadParamSet::HeadParamSet(Int32 withDefaults) {
  if (withDefaults == 1) SetDefaults();
}

void HeadParamSet::SetDefaults() {
  ForEachRegion([](auto& region) { region.SetDefaults(); });
  buildStageLimit = kAllStages;
}
