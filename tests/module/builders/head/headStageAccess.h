#pragma once
// Runs a single stage, from the stage table, on a builder whose mesh or grids a test has changed.
#include "headObject.h"

struct HeadStageAccess {
  static Bool RunStage(HeadObject& head, Int32 stage) {
    for (const HeadObject::StageRow& row : HeadObject::StageTable()) {
      if (row.number != stage) continue;
      if (row.hasResult) return (head.*row.run)();
      (head.*row.runWithoutResult)();
      return true;
    }
    return false;
  }
};
