#pragma once
// Region 10 of the head parameters, the mouth: mouth and lips, lip ratio blocks and curves, the oral cavity.
#include "globalEx.h"
#include "paramTable.h"
#include "ratioSums.h"

// The mouth's fields, in record order. They sit in a base of MouthParams so that its copy can take
// every value and curve from the generated copy and still point its own lip-curve tables at its own
// curves; MouthParams itself adds no data.
struct MouthFields {
  MouthFields() = default;
  MouthFields(const MouthFields&) = default;
  MouthFields& operator=(const MouthFields&) = delete;
  ~MouthFields() = default;

  Float cmW_DefMouth = 0.0;  // stored half
  Float cmD_DefMouth = 0.0;
  Float cmW_DefLips = 0.0;  // stored half
  Float cmL_DefLipsOuToCrotch = 0.0;
  Float cmW_DefNasolabialExt = 0.0;
  Float cmH_DefNasolabialExt = 0.0;
  // False: the upper lip grid and the mouth slit go into the hidden polygons. Never exported.
  Bool showUprMouthInterior = false;
  Float cmD_DefUprLip = 0.0;
  Float cmTH_DefUprLip = 0.0;
  Float cmD_DefUprLipTip = 0.0;
  // Upper lip, outer line: the widths of points 1-5 as ratios of the lip width.
  Float cmW_DefUprLipOuPt1 = 0.0;
  Float cmW_DefUprLipOuPt2 = 0.0;
  Float cmW_DefUprLipOuPt3 = 0.0;
  Float cmW_DefUprLipOuPt4 = 0.0;
  Float cmW_DefUprLipOuPt5 = 0.0;
  RatioSums<5> uprLipOuSums;
  // Upper lip, middle line.
  Float cmW_DefUprLipMdPt1 = 0.0;
  Float cmW_DefUprLipMdPt2 = 0.0;
  Float cmW_DefUprLipMdPt3 = 0.0;
  Float cmW_DefUprLipMdPt4 = 0.0;
  Float cmW_DefUprLipMdPt5 = 0.0;
  RatioSums<5> uprLipMdSums;
  // Upper lip, inner line.
  Float cmW_DefUprLipInPt1 = 0.0;
  Float cmW_DefUprLipInPt2 = 0.0;
  Float cmW_DefUprLipInPt3 = 0.0;
  Float cmW_DefUprLipInPt4 = 0.0;
  Float cmW_DefUprLipInPt5 = 0.0;
  RatioSums<5> uprLipInSums;
  Float cmTD_DefUprLipBtm1 = 0.0;
  Float cmTD_DefUprLipBtm2 = 0.0;
  Float cmTD_DefUprLipBtm3 = 0.0;
  Float cmTD_DefUprLipBtm4 = 0.0;
  Float cmTD_DefUprLipBtm5 = 0.0;
  Float cmTD_DefUprLipBtm6 = 0.0;
  Float cmH_DefUprLipBtmTip1 = 0.0;
  Float cmH_DefUprLipBtmTip2 = 0.0;
  Float cmH_DefUprLipBtmTip3 = 0.0;
  Float cmH_DefUprLipBtmTip4 = 0.0;
  Float cmH_DefUprLipBtmTip5 = 0.0;
  Float cmH_DefUprLipBtmTip6 = 0.0;
  SplineDataDC cmDefULipOuXYC_;
  SplineDataDC cmDefULipMdXYC_;
  SplineDataDC cmDefULipInXYC_;
  SplineDataDC cmDefULipArdXLC_;
  SplineDataDC cmDefULipOuXZC_;
  SplineDataDC cmDefULipMdXZC_;
  SplineDataDC cmDefULipInXZC_;
  SplineDataDC cmDefULipArdXZC_;
  // The upper lip curves as (XY or XL, XZ) pairs by line: outer, middle, inner, surround. Always
  // this record's own curves.
  SplineDataDC* uprLipCurveTable[8] = {};
  // False: the lower lip grid goes into the hidden polygons. Never exported.
  Bool showLwrMouthInterior = false;
  Float cmD_DefLwrLip = 0.0;
  Float cmTH_DefLwrLip = 0.0;
  Float cmD_DefLwrLipTip = 0.0;
  Float cmTD_DefLwrLipTop1 = 0.0;
  Float cmTD_DefLwrLipTop2 = 0.0;
  Float cmTD_DefLwrLipTop3 = 0.0;
  Float cmTD_DefLwrLipTop4 = 0.0;
  Float cmTD_DefLwrLipTop5 = 0.0;
  Float cmTD_DefLwrLipTop6 = 0.0;
  Float cmH_DefLwrLipTopTip1 = 0.0;
  Float cmH_DefLwrLipTopTip2 = 0.0;
  Float cmH_DefLwrLipTopTip3 = 0.0;
  Float cmH_DefLwrLipTopTip4 = 0.0;
  Float cmH_DefLwrLipTopTip5 = 0.0;
  Float cmH_DefLwrLipTopTip6 = 0.0;
  // Lower lip, inner line.
  Float cmW_DefLwrLipInPt1 = 0.0;
  Float cmW_DefLwrLipInPt2 = 0.0;
  Float cmW_DefLwrLipInPt3 = 0.0;
  Float cmW_DefLwrLipInPt4 = 0.0;
  Float cmW_DefLwrLipInPt5 = 0.0;
  RatioSums<5> lwrLipInSums;
  // Lower lip, middle line.
  Float cmW_DefLwrLipMdPt1 = 0.0;
  Float cmW_DefLwrLipMdPt2 = 0.0;
  Float cmW_DefLwrLipMdPt3 = 0.0;
  Float cmW_DefLwrLipMdPt4 = 0.0;
  Float cmW_DefLwrLipMdPt5 = 0.0;
  RatioSums<5> lwrLipMdSums;
  // Lower lip, outer line.
  Float cmW_DefLwrLipOuPt1 = 0.0;
  Float cmW_DefLwrLipOuPt2 = 0.0;
  Float cmW_DefLwrLipOuPt3 = 0.0;
  Float cmW_DefLwrLipOuPt4 = 0.0;
  Float cmW_DefLwrLipOuPt5 = 0.0;
  RatioSums<5> lwrLipOuSums;
  // The line around the lower lip.
  Float cmW_DefLwrLipArdPt1 = 0.0;
  Float cmW_DefLwrLipArdPt2 = 0.0;
  Float cmW_DefLwrLipArdPt3 = 0.0;
  Float cmW_DefLwrLipArdPt4 = 0.0;
  Float cmW_DefLwrLipArdPt5 = 0.0;
  RatioSums<5> lwrLipArdSums;
  SplineDataDC cmDefLLipInXYC_;
  SplineDataDC cmDefLLipMdXYC_;
  SplineDataDC cmDefLLipOuXYC_;
  SplineDataDC cmDefLLipArdXLC_;
  SplineDataDC cmDefLLipInXZC_;
  SplineDataDC cmDefLLipMdXZC_;
  SplineDataDC cmDefLLipOuXZC_;
  SplineDataDC cmDefLLipArdXZC_;
  // The lower lip curves as (XY or XL, XZ) pairs by line: inner, middle, outer, surround. Always
  // this record's own curves.
  SplineDataDC* lwrLipCurveTable[8] = {};
  Float cmW_DefOral = 0.0;  // stored half
  Float cmH_DefOralUpr = 0.0;
  Float cmH_DefOralLwr = 0.0;
  Float cmD_DefOral = 0.0;
  Float cmH_OralAgl = 0.0;    // radians
  Float cmD_OralUDAgl = 0.0;  // radians
};

struct MouthParams : MouthFields {
  // Empty curve slots, every scalar 0; the lip-curve tables point at this record's curves.
  MouthParams();
  // Values (sums included) copied; each curve shares its source's host curve (one more use count);
  // the lip-curve tables point at the copy's own curves, never at the source's.
  MouthParams(const MouthParams& o);
  MouthParams& operator=(const MouthParams&) = delete;
  ~MouthParams() = default;

  // The defaults, the lip curves set through the tables, then the ratio sums.
  void SetDefaults();
  // Recomputes the running sums of the seven ratio blocks from their ratios, in record order.
  void UpdateRatioSums();
  // Writes "\exHeadParams10_MouthDef.h" into folder; false at the first step that fails.
  Bool ExportDef(const String& folder) const;

  static const RegionTable kTable;

 private:
  void PointLipCurveTables();
};
static_assert(sizeof(MouthParams) == sizeof(MouthFields), "the mouth's data belongs in MouthFields");
