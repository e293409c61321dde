#pragma once
// Region 15 of the head parameters, the neck: tilt and length, neck front, throat, nape hollow and the neck curves.
#include "globalEx.h"
#include "paramTable.h"

struct NeckParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  NeckParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  NeckParams(const NeckParams&) = default;
  NeckParams& operator=(const NeckParams&) = delete;
  ~NeckParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams15_NeckDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
