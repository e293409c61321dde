#pragma once
// Region 6 of the head parameters, the upper nose: nose bridge and ridge.
#include "globalEx.h"
#include "paramTable.h"

struct UNoseParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  UNoseParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  UNoseParams(const UNoseParams&) = default;
  UNoseParams& operator=(const UNoseParams&) = delete;
  ~UNoseParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams06_UNoseDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  Float cmW_DefNoseBridgeTop = 0.0;  // stored half
  Float cmW_DefNoseBridgeBtm = 0.0;  // stored half
  Float cmH_DefNoseBridge = 0.0;
  Float cmD_DefNoseBridge = 0.0;
  Float cmD_DefNoseBridgeTip = 0.0;
  Float cmD_DorsumNasi2Brg = 0.0;
  Float cmD_DorsumNasi2Tip = 0.0;
  // Nose ridge rows Y1-Y3: [k - 1] is row k ("cmDefDorsumNasiY%d_LXC_", ..._LPyC_, ..._LPzC_).
  SplineDataDC cmDefDorsumNasiY_LXC_[3];
  SplineDataDC cmDefDorsumNasiY_LPyC_[3];
  SplineDataDC cmDefDorsumNasiY_LPzC_[3];
};
