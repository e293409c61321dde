#pragma once
// Region 14 of the head parameters, the bottom face: profile curves of the underside of the face.
#include "globalEx.h"
#include "paramTable.h"

struct BtmFaceParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  BtmFaceParams() = default;
  // Values copied; each curve shares its source's host curve (one more use count).
  BtmFaceParams(const BtmFaceParams&) = default;
  BtmFaceParams& operator=(const BtmFaceParams&) = delete;
  ~BtmFaceParams() = default;

  void SetDefaults();
  // Writes "\exHeadParams14_BtmFaceDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Lines U10 to U12 (index n - 10); line U12 has no ZX curve.
  SplineDataDC cmDefBtmFaceUZYC_[3];
  SplineDataDC cmDefBtmFaceUZXC_[2];
  // A slot that carries no parameter: constructed, copied and destroyed with the others, never
  // filled, read or exported.
  SplineDataDC emptySlot;
  SplineDataDC cmDefBtmFaceU10eZYC_;
  SplineDataDC cmDefBtmFaceU10eZXC_;
  // Lines V6 to V9 (index n - 6).
  SplineDataDC cmDefBtmFaceVXZC_[4];
  SplineDataDC cmDefBtmFaceVXYC_[4];
  SplineDataDC cmDefBtmFaceV5eXZC_;
  SplineDataDC cmDefBtmFaceV5eXYC_;
};
