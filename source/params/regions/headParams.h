#pragma once
// Region 12 of the head parameters, the back of the head: radius factors and the side-head curves.
#include "globalEx.h"
#include "paramTable.h"

struct HeadParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  HeadParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  HeadParams(const HeadParams&) = default;
  HeadParams& operator=(const HeadParams&) = delete;
  ~HeadParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams12_HeadDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Radius factors of the back-of-head grid: one per row (V1 the first) and one per column (U1 the
  // first); a point is scaled by the product of its row's and its column's factor.
  Float cmHeadRadiusV[8] = {};
  Float cmHeadRadiusU[18] = {};
  // Offsets along X over the polar angle of grid rows V5 to V8 (index n - 5).
  SplineDataDC cmDefSHVAXC_[4];
};
