#pragma once
// Region 11 of the head parameters, the lower jaw: jaw root and corner, the lower edge of the jaw body, the chin and
// the lower face curves.
#include "globalEx.h"
#include "paramTable.h"

struct LJawParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LJawParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  LJawParams(const LJawParams&) = default;
  LJawParams& operator=(const LJawParams&) = delete;
  ~LJawParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams11_LJawDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Fields, in record order.
  Float cmT_DefChin = 0.0;
};
