#pragma once
// Region 8 of the head parameters, the nose wings.
#include "globalEx.h"
#include "paramTable.h"

struct LNoseWParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LNoseWParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  LNoseWParams(const LNoseWParams&) = default;
  LNoseWParams& operator=(const LNoseWParams&) = delete;
  ~LNoseWParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams08_LNoseWDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
