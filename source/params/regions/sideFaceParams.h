#pragma once
// Region 13 of the head parameters, the side face: profile curves of the face's side lines.
#include "globalEx.h"
#include "paramTable.h"

struct SideFaceParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  SideFaceParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  SideFaceParams(const SideFaceParams&) = default;
  SideFaceParams& operator=(const SideFaceParams&) = delete;
  ~SideFaceParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams13_SideFaceDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Lines U3 to U9 (index n - 3).
  SplineDataDC cmDefSideFaceUZYC_[7];
  SplineDataDC cmDefSideFaceUZXC_[7];
  // Lines V6 to V9 (index n - 6).
  SplineDataDC cmDefSideFaceVYZC_[4];
  SplineDataDC cmDefSideFaceVYXC_[4];
};
