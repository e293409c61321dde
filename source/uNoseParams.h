#pragma once
// Region 6 of the head parameters, the upper nose: nose bridge and ridge.
#include "globalEx.h"
#include "paramTable.h"

struct UNoseParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  UNoseParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  UNoseParams(const UNoseParams&) = default;
  UNoseParams& operator=(const UNoseParams&) = delete;
  ~UNoseParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams06_UNoseDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
