#pragma once
// Host curves a head keeps from one build to the next. Reading the parameter record fills each of
// its curve slots with a curve of its own; taking a spare from here instead of allocating one, and
// giving the record's curves back once the build is done with them, spares the host allocator two
// calls per curve and build. The spares hold no knots and no curve slot of the shared table: only
// the builds running hold slots.
#include "headParamSet.h"
#include "host/splinedata.h"

class CurveStock {
 public:
  CurveStock() = default;
  ~CurveStock();
  CurveStock(const CurveStock&) = delete;
  CurveStock& operator=(const CurveStock&) = delete;

  // A spare curve without knots, handed to the caller; null when there is none.
  SplineData* Take();
  // Keeps curve (it loses its knots), or frees it when there is no room for it.
  void Put(SplineData* curve);
  // Room for as many curves as record has slots, made once (before its curves are read, so that a
  // build's own allocations come after it); without it (out of memory) nothing is kept and given
  // curves are freed as before, and the next call tries again.
  void MakeRoomFor(const HeadParamSet& record);
  // Puts every curve record alone holds (its slot then empty); a curve shared with another record
  // stays where it is.
  void TakeBack(HeadParamSet& record);
  Int32 Count() const { return count_; }

 private:
  SplineData** spares_ = nullptr;
  Int32 capacity_ = 0;
  Int32 count_ = 0;
};
