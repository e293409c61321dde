#pragma once
// Region 5 of the head parameters, the cheek: two cheek points.
#include "globalEx.h"
#include "paramTable.h"

struct CheekParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  CheekParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  CheekParams(const CheekParams&) = default;
  CheekParams& operator=(const CheekParams&) = delete;
  ~CheekParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams05_CheekDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  Float cmW_DefCheekBoneTop = 0.0;
  Float cmH_DefCheekBoneTop = 0.0;
  Float cmD_DefCheekBoneTop = 0.0;
  Float cmW_DefCheekOuCt = 0.0;
  Float cmH_DefCheekOuCt = 0.0;
  Float cmD_DefCheekOuCt = 0.0;
};
