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
};
