#pragma once
// Region 10 of the head parameters, the mouth: mouth and lips, lip ratio blocks and curves, the oral cavity.
#include "globalEx.h"
#include "paramTable.h"

struct MouthParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  MouthParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  MouthParams(const MouthParams&) = default;
  MouthParams& operator=(const MouthParams&) = delete;
  ~MouthParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams10_MouthDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
