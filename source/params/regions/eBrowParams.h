#pragma once
// Region 2 of the head parameters, the eyebrow: three eyebrow curves.
#include "globalEx.h"
#include "paramTable.h"

struct EBrowParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  EBrowParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  EBrowParams(const EBrowParams&) = default;
  EBrowParams& operator=(const EBrowParams&) = delete;
  ~EBrowParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams02_EBrowDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  SplineDataDC cmDefEyebrowLXC_;
  SplineDataDC cmDefEyebrowXYC_;
  SplineDataDC cmDefEyebrowXZC_;
};
