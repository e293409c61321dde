#pragma once
// Region 9 of the head parameters, the upper jaw: nose-to-mouth distance, philtrum, nasolabial line and the upper face curves.
#include "globalEx.h"
#include "paramTable.h"

struct UJawParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  UJawParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  UJawParams(const UJawParams&) = default;
  UJawParams& operator=(const UJawParams&) = delete;
  ~UJawParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams09_UJawDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;
};
