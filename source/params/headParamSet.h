#pragma once
// Every shape parameter of the procedural head: fifteen region records in a fixed order, then the
// build-stage limit. A value record: callbacks build one on the stack and fill it from the object's
// parameters or with the defaults; the head builder keeps its own copy for one build. Copies share
// the curves (one more use count per filled curve, no knots copied); assignment does not exist, so
// no record is ever copied member by member over another.
#include <limits>
#include <string>

#include "btmFaceParams.h"
#include "cheekParams.h"
#include "eBrowParams.h"
#include "eyeParams.h"
#include "generalParams.h"
#include "globalEx.h"
#include "headParams.h"
#include "lJawParams.h"
#include "lNoseParams.h"
#include "lNoseWParams.h"
#include "mouthParams.h"
#include "neckParams.h"
#include "sideFaceParams.h"
#include "templeParams.h"
#include "uJawParams.h"
#include "uNoseParams.h"

struct HeadParamSet {
  // Every stage runs.
  static constexpr Int32 kAllStages = std::numeric_limits<Int32>::max();

  // The regions with empty curve slots and zero scalars; the defaults only when withDefaults is
  // exactly 1.
  explicit HeadParamSet(Int32 withDefaults);
  // Region by region in record order, then buildStageLimit.
  HeadParamSet(const HeadParamSet&) = default;
  HeadParamSet& operator=(const HeadParamSet&) = delete;
  // The regions in reverse record order, each releasing its curves last first.
  ~HeadParamSet() = default;

  // The fifteen region default setters in record order, then sets buildStageLimit to kAllStages.
  void SetDefaults();

  // Writes the fifteen region header files into "\defaultParams" in the module's folder, creating
  // the folder when it is missing. False, nothing written, when a value to export is not finite,
  // without a module folder or when the folder cannot be had; otherwise false at the first region
  // file that fails, which keeps what it held (a file replaces its earlier one only once complete),
  // while the earlier files are replaced and the later ones not touched. ExportHeaderFiles
  // (headerExport.h) does the same and tells what failed.
  Bool ExportDefaultParams() const;

  // Derived geometry (headParamGeometry.cpp): pure functions of the record, fields as stored.
  // x of the outer eye-socket line: the base skull's x radius times sin(cmDefSubAngle1), plus the
  // outer eye-socket width as the last build applied it.
  Float EyeSocketOuterX() const;
  // z of the eye line at x: linear from the nose bridge's half width to EyeSocketOuterX, and
  // beyond both ends along the same line; when that range is empty, the inner end's depth at every x.
  Float EyeLineDepthAt(Float x) const;
  // The same from the eye line's range map as EyeLineMap gives it: a caller that asks at many x
  // takes the map once, sparing the skull angles' cosines of each call.
  RangeMap EyeLineMap() const;
  Float EyeLineDepthAt(Float x, const RangeMap& eyeLine) const;
  // The eyeball centre in the head object's space (the half at x >= 0); returns out.
  Vector* EyeballCenter(Vector* out) const;
  // y of the eye base line: cmL_DefBrowBtmToEyeBL below the forehead bottom.
  Float EyeBaseLineY() const;
  // x of point i on a lip line: its ratio block's share of the stored half mouth width (point 0 on
  // the middle plane, point 5 at the mouth corner); a block summing to 0 spaces its points evenly.
  // Contract: 0 <= i <= 5.
  Float UprLipOuPtWidth(Int32 i) const;
  Float UprLipMdPtWidth(Int32 i) const;
  Float UprLipInPtWidth(Int32 i) const;
  Float LwrLipInPtWidth(Int32 i) const;
  Float LwrLipMdPtWidth(Int32 i) const;
  Float LwrLipOuPtWidth(Int32 i) const;
  Float LwrLipArdPtWidth(Int32 i) const;
  // z of point i on the jaw's lower edge: point 0 at first, point 4 at last, the lower-edge ratios
  // dividing the way between them (evenly when they sum to 0). Contract: 0 <= i <= 4.
  Float LJawCorpusLwrPtDepth(Int32 i, Float first, Float last) const;

  // The one check before a build, the export and the rig's eye placement (headParamValidate.cpp):
  // each part of the head size lies within its own range (paramLimits.h); the eyeball's radius is
  // finite and positive; the skull's exponents and ring angles and the mouth's opening angle lie
  // within their limits; the eye base line lies at most sin(30 degrees) times the half head height
  // below the forehead bottom. With clamp a field outside its limit is held to it and changed (when
  // given) is set; a NaN and an eyeball radius that is not finite and positive cannot be fixed and
  // answer false (fields clamped before stay clamped). Without clamp a violation answers false and
  // leaves the record unchanged. A false answer puts into refusal (when given) one line that names
  // the rule, the parameters in it and what mends it: OHEAD_FIX only where the clamp does.
  Bool Validate(Bool clamp, Bool* changed = nullptr, std::string* refusal = nullptr);

  // Calls f(region) for the fifteen regions in record order.
  template <class F>
  void ForEachRegion(F&& f) {
    VisitRegions(*this, f);
  }
  template <class F>
  void ForEachRegion(F&& f) const {
    VisitRegions(*this, f);
  }

  GeneralParams general;
  EBrowParams eBrow;
  EyeParams eye;
  TempleParams temple;
  CheekParams cheek;
  UNoseParams uNose;
  LNoseParams lNose;
  LNoseWParams lNoseW;
  UJawParams uJaw;
  MouthParams mouth;
  LJawParams lJaw;
  HeadParams head;
  SideFaceParams sideFace;
  BtmFaceParams btmFace;
  NeckParams neck;
  // The highest build stage that runs; neither exported nor validated.
  Int32 buildStageLimit = 0;

 private:
  // One list of the regions for the const and the mutable visit.
  template <class Self, class F>
  static void VisitRegions(Self& self, F& f) {
    f(self.general);
    f(self.eBrow);
    f(self.eye);
    f(self.temple);
    f(self.cheek);
    f(self.uNose);
    f(self.lNose);
    f(self.lNoseW);
    f(self.uJaw);
    f(self.mouth);
    f(self.lJaw);
    f(self.head);
    f(self.sideFace);
    f(self.btmFace);
    f(self.neck);
  }
};
