#pragma once
// Region 3 of the head parameters, the eye: eye line and eyeball placement, eye socket, eye surround, eye corners, eyelids, the double eyelid and the socket curves.
#include "globalEx.h"
#include "paramTable.h"

struct EyeParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  EyeParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  EyeParams(const EyeParams&) = default;
  EyeParams& operator=(const EyeParams&) = delete;
  ~EyeParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams03_EyeDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
