#pragma once
// Region 7 of the head parameters, the lower nose: nose tip, columella, nostrils and inner nose.
#include "globalEx.h"
#include "paramTable.h"

struct LNoseParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LNoseParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  LNoseParams(const LNoseParams&) = default;
  LNoseParams& operator=(const LNoseParams&) = delete;
  ~LNoseParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams07_LNoseDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Fields, in record order.
  Float cmW_DefNoseTip = 0.0;  // stored half
  Float cmH_DefNoseTip = 0.0;
  Float cmD_DefNoseTip = 0.0;
  Float cmH_DefNoseTipTip = 0.0;
  Float cmD_DefNoseTipTip = 0.0;
  Float cmW_DefNoseTipUpr = 0.0;  // stored half
  Float cmH_DefNoseTipUpr = 0.0;
  Float cmD_DefNoseTipUpr = 0.0;
  Float cmL_DefNoseTipUprTip = 0.0;
  Float cmL_DefNoseTipUpr2 = 0.0;
  Float cmL_DefNoseTipUpr2Tip = 0.0;
  Float cmW_DefNoseTipLwr = 0.0;  // stored half
  Float cmH_DefNoseTipLwr = 0.0;
  Float cmD_DefNoseTipLwr = 0.0;
  Float cmH_DefNoseTipLwrTip = 0.0;
  Float cmD_DefNoseTipLwrTip = 0.0;
  Float cmL_DefNoseSeptumTTip = 0.0;
  Bool cmNoseSeptumTTipRv = false;
  Float cmL_NoseSeptumTTipRv = 0.0;
  Float cmH_DefNoseSeptumTTip = 0.0;
  Float cmD_DefNoseSeptumTTip = 0.0;
  Float cmW_DefNoseSeptumTop = 0.0;  // stored half
  Float cmH_DefNoseSeptumTop = 0.0;
  Float cmW_DefNoseSeptumBtm = 0.0;  // stored half
  Float cmH_DefNoseSeptumBtm = 0.0;
  Float cmD_DefNoseSeptumBtm = 0.0;
  Float cmH_DefNoseSeptumBTip = 0.0;
  Float cmD_DefNoseSeptumBTip = 0.0;
  // Columella lines V0-V2: [k] is line k ("cmDefNoseSepV%d_LZC_", ..._ZXC_, ..._ZYC_). The ZX slot
  // of V0 carries no parameter: no default, no id, no export; it stays empty.
  SplineDataDC cmDefNoseSepV_LZC_[3];
  SplineDataDC cmDefNoseSepV_ZXC_[3];
  SplineDataDC cmDefNoseSepV_ZYC_[3];
  Float cmW_DefNostrilBtmCt = 0.0;
  Float cmH_DefNostrilBtmCt = 0.0;
  Float cmD_DefNostrilBtmCt = 0.0;
  Float cmH_DefNostrilMBtmCt = 0.0;
  Float cmD_DefNostrilMBtmCt = 0.0;
  // Nostril curves: [0] inner ("cmDefNostrilIn_LZC_", ...), [1] outer ("cmDefNostrilOu_LZC_", ...).
  SplineDataDC cmDefNostril_LZC_[2];
  SplineDataDC cmDefNostril_ZXC_[2];
  SplineDataDC cmDefNostril_ZYC_[2];
  Float cmL_DefInnerNose = 0.0;
  Float cmX_DefInnerNoseV = 0.0;
  Float cmZ_DefInnerNoseV = 0.0;
  Float cmInnerNoseBtmRatio = 0.0;
};
