#pragma once
// Region 8 of the head parameters, the nose wings.
#include "globalEx.h"
#include "paramTable.h"

struct LNoseWParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LNoseWParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  LNoseWParams(const LNoseWParams&) = default;
  LNoseWParams& operator=(const LNoseWParams&) = delete;
  ~LNoseWParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams08_LNoseWDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Fields, in record order.
  Float cmW_DefNoseWingY0Z6 = 0.0;  // stored half
  Float cmH_DefNoseWingY0Z6 = 0.0;
  Float cmD_DefNoseWingY0Z6 = 0.0;
  Float cmD_DefNoseWingY1Z3 = 0.0;
  Float cmL_NoseWingY1Z5 = 0.0;
  Float cmD_DefNoseWingY3Z3 = 0.0;
  Float cmW_DefNoseWingY3Z5 = 0.0;
  Float cmD_DefNoseWingY3Z5 = 0.0;
  Float cmW_DefNoseWingY3Z6 = 0.0;
  Float cmH_DefNoseWingY3Z6 = 0.0;
  Float cmD_DefNoseWingY4Z3 = 0.0;
  Float cmW_DefNoseWingY4Z5 = 0.0;
  Float cmH_DefNoseWingY4Z5 = 0.0;
  Float cmD_DefNoseWingY4Z5 = 0.0;
  Float cmW_DefNoseWingY5Z6 = 0.0;  // stored half
  Float cmH_DefNoseWingY5Z6 = 0.0;
  Float cmD_DefNoseWingY5Z6 = 0.0;
  // Nose wing rows Y0-Y5: [k] is row k ("cmDefNoseWgY%d_LXC_", ..._LPyC_, ..._LPzC_).
  SplineDataDC cmDefNoseWgY_LXC_[6];
  SplineDataDC cmDefNoseWgY_LPyC_[6];
  SplineDataDC cmDefNoseWgY_LPzC_[6];
};
