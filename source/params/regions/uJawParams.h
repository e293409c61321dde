#pragma once
// Region 9 of the head parameters, the upper jaw: nose-to-mouth distance, philtrum, nasolabial line and the upper face
// curves.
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

  // Fields, in record order.
  Float cmL_DefNoseBtmToMouthC = 0.0;
  Float cmW_DefPhiltrumHollow = 0.0;
  Float cmH_DefPltrmHlwIn = 0.0;
  Float cmD_DefPltrmHlwIn = 0.0;
  Float cmH_DefPltrmHlwOu = 0.0;
  Float cmD_DefPltrmHlwOu = 0.0;
  SplineDataDC cmDefPltrmHlwInYZC_;
  SplineDataDC cmDefPltrmHlwOuYZC_;
  Float cmL_DefNasolabialExt = 0.0;
  Float cmDefOuterNasolabial = 0.0;
  // Face rows U3-U5: [k - 3] is row k ("cmDefFaceU%dXYC_", "cmDefFaceU%dXZC_").
  SplineDataDC cmDefFaceUXYC_[3];
  SplineDataDC cmDefFaceUXZC_[3];
  // Face columns V1-V5: [k - 1] is column k ("cmDefFaceV%dUprYXC_", "cmDefFaceV%dUprYZC_").
  SplineDataDC cmDefFaceVUprYXC_[5];
  SplineDataDC cmDefFaceVUprYZC_[5];
};
