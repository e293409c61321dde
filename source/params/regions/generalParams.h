#pragma once
// Region 1 of the head parameters: the overall head size, the base grid's division angles and
// exponents, the side-head and forehead points, the face's vertical, horizontal and depth
// adjustments and four profile curves.
#include "globalEx.h"
#include "paramTable.h"

struct GeneralParams {
  // Empty curve slots; every scalar 0 (the head size included) until the defaults or the reader.
  GeneralParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  GeneralParams(const GeneralParams&) = default;
  GeneralParams& operator=(const GeneralParams&) = delete;
  ~GeneralParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams01_GeneralDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // The head size, one Vector parameter (x, y, z), stored half.
  Float cmDefXSize = 0.0;
  Float cmDefYSize = 0.0;
  Float cmDefZSize = 0.0;
  Float cmDefTempleRto = 0.0;
  Float cmDefBhBtmQrtRto = 0.0;
  Float cmDefSubAngle1 = 0.0;  // radians
  Float cmDefSubAngle2 = 0.0;  // radians
  Float cmDefNflPow1 = 0.0;
  Float cmDefNflPow2 = 0.0;
  Float cmDefNflPow3 = 0.0;
  Float cmDefNflPow4 = 0.0;
  Float cmW_DefShBkLwrUpr = 0.0;
  Float cmH_DefShBkLwrUpr = 0.0;
  Float cmD_DefShBkLwrUpr = 0.0;
  Float cmDefBhLwrInLwr = 0.0;
  Float cmDefBhLwrOuLwr = 0.0;
  SplineDataDC cmDefSideHeadFrZXC_;
  Float cmW_DefBrowBtmIn = 0.0;
  Float cmH_DefBrowBtmIn = 0.0;
  Float cmD_DefBrowBtmIn = 0.0;
  Float cmW_DefBrowBtmOu = 0.0;
  Float cmH_DefBrowBtmOu = 0.0;
  Float cmD_DefBrowBtmOu = 0.0;
  Float cmH_DefBrowTip = 0.0;
  Float cmD_DefBrowTip = 0.0;
  Float cmBrowEBRatioIn = 0.0;
  Float cmBrowEBRatioMd = 0.0;
  Float cmBrowEBRatioOu = 0.0;
  Float cmH_DefHCCt = 0.0;
  Float cmH_DefLJawBtmC = 0.0;
  Float cmH_DefLJawBtmOu = 0.0;
  Float cmW_DefVCEyeSktOu = 0.0;
  // The outer eye-socket width as the builder applied it; read from the same id as
  // cmW_DefVCEyeSktOu, never written back nor exported.
  Float effectiveVCEyeSktOu = 0.0;
  Float cmW_DefVCUJawOu = 0.0;
  Float cmD_DefEyeCtIn = 0.0;
  Float cmD_DefEyeCtOu = 0.0;
  Float cmD_DefUJawIn = 0.0;
  Float cmD_DefUJawOu = 0.0;
  SplineDataDC cmDefSideFaceUCtZYC_;
  SplineDataDC cmDefSideFaceUCtZXC_;
  SplineDataDC cmDefLJawZXC_;
};
