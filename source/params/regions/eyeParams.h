#pragma once
// Region 3 of the head parameters, the eye: eye line and eyeball placement, eye socket, eye surround, eye corners,
// eyelids, the double eyelid and the socket curves.
#include "globalEx.h"
#include "paramTable.h"

struct EyeParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  EyeParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  EyeParams(const EyeParams&) = default;
  EyeParams& operator=(const EyeParams&) = delete;
  ~EyeParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams03_EyeDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  Float cmL_DefBrowBtmToEyeBL = 0.0;
  Float cmW_DefEyeIn = 0.0;    // stored half
  Float cmR_DefEyeball = 0.0;  // stored half
  Float cmH_Eyeball = 0.0;
  Float cmD_DefEyeball = 0.0;
  Float cmW_DefEyeSktLwrIn = 0.0;  // stored half
  Float cmH_DefEyeSktLwrIn = 0.0;
  Float cmD_DefEyeSktLwrIn = 0.0;
  Float cmW_DefEyeSktLwrMd = 0.0;
  Float cmH_DefEyeSktLwrMd = 0.0;
  Float cmD_DefEyeSktLwrMd = 0.0;
  Float cmH_DefUprEyeArdSkt = 0.0;
  Float cmH_DefLwrEyeArdSkt = 0.0;
  Float cmW_DefEyeArdLwrMd = 0.0;
  Float cmD_DefEyeArdLwrMd = 0.0;
  // The eight free eye-surround offsets, upper points 1-4 and lower points 5-8.
  Vector cmDefEyeArd1;
  Vector cmDefEyeArd2;
  Vector cmDefEyeArd3;
  Vector cmDefEyeArd4;
  Vector cmDefEyeArd5;
  Vector cmDefEyeArd6;
  Vector cmDefEyeArd7;
  Vector cmDefEyeArd8;
  Float cmW_CanthusIn = 0.0;
  Float cmD_CanthusIn = 0.0;
  Float cmD_CanthusOu = 0.0;
  // Widths of the eyelid-edge points 1-8 from the centre. Their header lines are fixed texts in
  // terms of cmR_DefEyeball; the stored values are not written there.
  Float cmW_DefEyelid_1 = 0.0;
  Float cmW_DefEyelid_2 = 0.0;
  Float cmW_DefEyelid_3 = 0.0;
  Float cmW_DefEyelid_4 = 0.0;
  Float cmW_DefEyelid_5 = 0.0;
  Float cmW_DefEyelid_6 = 0.0;
  Float cmW_DefEyelid_7 = 0.0;
  Float cmW_DefEyelid_8 = 0.0;
  SplineDataDC cmDefUEyelidXYC_;
  SplineDataDC cmDefLEyelidXYC_;
  Float cmL_DefEyelidClearance = 0.0;
  Float cmT_DefEyelid = 0.0;
  SplineDataDC cmDefUEyelidTopLZC_;
  SplineDataDC cmDefUEyelidTopLVC_;
  SplineDataDC cmDefUEyelidTopLYC_;
  SplineDataDC cmDefLEyelidTopLZC_;
  SplineDataDC cmDefLEyelidTopLVC_;
  SplineDataDC cmDefLEyelidTopLYC_;
  Bool cmDefDblEyelid = false;
  // First and last column of the double-eyelid line along the socket rings.
  Int32 cmDefDblEyelidBegin = 0;
  Int32 cmdefDblEyelidEnd = 0;
  Float cmH_DefDblEyelid = 0.0;
  Float cmD_DefDblEyelid = 0.0;
  // Radial socket curves: [k - 1] is curve k ("cmDefEyeSktRd%dLPC_").
  SplineDataDC cmDefEyeSktRdLPC_[18];
  // Upper and lower socket rings: [j - 1] is ring j ("cmDefEyeUSktArd%dLXC_", ...). Ids and the
  // header file go ring by ring instead (LX, LY, LZ of ring 1, then of ring 2, ...).
  SplineDataDC cmDefEyeUSktArdLXC_[4];
  SplineDataDC cmDefEyeUSktArdLYC_[4];
  SplineDataDC cmDefEyeUSktArdLZC_[4];
  SplineDataDC cmDefEyeLSktArdLXC_[4];
  SplineDataDC cmDefEyeLSktArdLYC_[4];
  SplineDataDC cmDefEyeLSktArdLZC_[4];
};
