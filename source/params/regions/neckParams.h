#pragma once
// Region 15 of the head parameters, the neck: tilt and length, neck front, throat, nape hollow and the neck curves.
#include "globalEx.h"
#include "paramTable.h"

struct NeckParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  NeckParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  NeckParams(const NeckParams&) = default;
  NeckParams& operator=(const NeckParams&) = delete;
  ~NeckParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams15_NeckDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  Float cmDefNeckFrBkAngle = 0.0;  // radians
  Float cmL_DefNeck = 0.0;
  // Upper neck front.
  Float cmW_DefUprNeckFrUpr = 0.0;
  Float cmD_DefUprNeckFrUpr = 0.0;
  Float cmW_DefUprNeckFrLwr = 0.0;
  Float cmD_DefUprNeckFrLwr = 0.0;
  // Lower neck front, stored half.
  Float cmW_DefLwrNeckFrUpr = 0.0;
  Float cmW_DefLwrNeckFrLwr = 0.0;
  Float cmW_LwrSMLwr = 0.0;
  // Throat; the two widths stored half.
  Float cmW_DefUprThroat = 0.0;
  Float cmD_DefUprThroat = 0.0;
  Float cmW_DefUprThroatIn = 0.0;
  Float cmW_DefUprThroatOu = 0.0;
  Float cmW_DefLwrThroat = 0.0;
  Float cmD_DefLwrThroat = 0.0;
  Float cmW_DefLwrThroatIn = 0.0;
  Float cmW_DefLwrThroatOu = 0.0;
  // Front curves of lines U2 to U4 (index k - 2), grouped by kind.
  SplineDataDC cmFrNeckU_LXC_[3];
  SplineDataDC cmFrNeckU_XYC_[3];
  SplineDataDC cmFrNeckU_XZC_[3];
  // Side curves of lines U1 to U4 (index k - 1).
  SplineDataDC cmSdNeckU_LZC_[4];
  SplineDataDC cmSdNeckU_ZYC_[4];
  SplineDataDC cmSdNeckU_ZXC_[4];
  // Nape-hollow depths of points 1 to 5 (index n - 1).
  Float cmD_NapeHollow[5] = {};
  // Back curves of lines U1 to U4 (index k - 1).
  SplineDataDC cmBkNeckU_LXC_[4];
  SplineDataDC cmBkNeckU_XYC_[4];
  SplineDataDC cmBkNeckU_XZC_[4];
  // Upper curves of lines U1 to U5 (index k - 1).
  SplineDataDC cmUprNeckU_LZC_[5];
  SplineDataDC cmUprNeckU_ZYC_[5];
  SplineDataDC cmUprNeckU_ZXC_[5];
};
