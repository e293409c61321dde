#pragma once
// Region 4 of the head parameters, the temple: two temple points and six temple curves.
#include "globalEx.h"
#include "paramTable.h"

struct TempleParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  TempleParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  TempleParams(const TempleParams&) = default;
  TempleParams& operator=(const TempleParams&) = delete;
  ~TempleParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams04_TempleDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  Float cmW_DefTempleFr = 0.0;
  Float cmH_DefTempleFr = 0.0;
  Float cmD_DefTempleFr = 0.0;
  Float cmW_DefTempleMd = 0.0;
  Float cmH_DefTempleMd = 0.0;
  Float cmD_DefTempleMd = 0.0;
  // Temple lines U1-U3: [k - 1] is line k ("cmDefTempleU%dZXC_", "cmDefTempleU%dZYC_").
  SplineDataDC cmDefTempleUZXC_[3];
  SplineDataDC cmDefTempleUZYC_[3];
};
