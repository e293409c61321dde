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
};
