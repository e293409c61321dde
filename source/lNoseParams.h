#pragma once
// Region 7 of the head parameters, the lower nose: nose tip, columella, nostrils and inner nose.
#include "globalEx.h"
#include "paramTable.h"

struct LNoseParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LNoseParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  LNoseParams(const LNoseParams&) = default;
  LNoseParams& operator=(const LNoseParams&) = delete;
  ~LNoseParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams07_LNoseDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
