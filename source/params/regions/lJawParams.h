#pragma once
// Region 11 of the head parameters, the lower jaw: jaw root and corner, the lower edge of the jaw body, the chin and
// the lower face curves.
#include "globalEx.h"
#include "paramTable.h"
#include "ratioSums.h"

struct LJawParams {
  // Empty curve slots; every scalar 0 until the defaults or the reader.
  LJawParams() = default;
  // Values (sums included) copied; each curve shares its source's host curve (one more use count).
  LJawParams(const LJawParams&) = default;
  LJawParams& operator=(const LJawParams&) = delete;
  ~LJawParams() = default;

  // The defaults, the lower-edge sums included (the values UpdateRatioSums gives for them).
  void SetDefaults();
  // Recomputes the running sums of the lower-edge ratios.
  void UpdateRatioSums();
  // Writes "\exHeadParams11_LJawDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

  // Fields, in record order.
  Float cmW_DefLJawRoot = 0.0;
  Float cmH_DefLJawRoot = 0.0;
  Float cmD_DefLJawRoot = 0.0;
  Float cmW_DefLJawCorner = 0.0;
  Float cmH_DefLJawCorner = 0.0;
  Float cmD_DefLJawCorner = 0.0;
  // The lower edge of the jaw body: the depths between its points 1 to 5 as ratios.
  Float cmD_LJawCorpusLwrPt1 = 0.0;
  Float cmD_LJawCorpusLwrPt2 = 0.0;
  Float cmD_LJawCorpusLwrPt3 = 0.0;
  Float cmD_LJawCorpusLwrPt4 = 0.0;
  RatioSums<4> corpusLwrSums;
  Float cmD_LJawBtmMdPtOfs = 0.0;
  Float cmT_DefChin = 0.0;
  Float cmW_DefChinTop = 0.0;  // stored half
  Float cmW_DefChinBtm = 0.0;  // stored half
  Float cmD_DefChinBtm = 0.0;
  Float cmD_DefChinBtmTip = 0.0;
  // Face rows U6, U7: [k - 6] is row k ("cmDefFaceU%dXYC_", "cmDefFaceU%dXZC_").
  SplineDataDC cmDefFaceUXYC_[2];
  SplineDataDC cmDefFaceUXZC_[2];
  // Face rows U8-U11 and U8-U12: [k - 8] is row k ("cmDefFaceU%dLXC_", "cmDefFaceU%dLZC_").
  SplineDataDC cmDefFaceULXC_[4];
  SplineDataDC cmDefFaceULZC_[5];
  // Face columns V2-V5: [k - 2] is column k ("cmDefFaceV%dLPC_", "cmDefFaceV%dLZC_").
  SplineDataDC cmDefFaceVLPC_[4];
  SplineDataDC cmDefFaceVLZC_[4];
};
