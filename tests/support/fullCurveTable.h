#pragma once
// The curve table as builds running at the same time leave it when the host has no memory for its
// next chunk: while this lives the table cannot grow, and every slot but `free` of them is held by a
// one-knot curve. Curve tests only (it needs the toolkit).
#include <gtest/gtest.h>

#include <vector>

#include "host/memory.h"
#include "splineDataEx.h"

class FullCurveTable {
 public:
  explicit FullCurveTable(Int32 free = 0) {
    hostmem::FailAllocationsFrom(kChunkSource);
    Int32 unused = 0;
    for (Int32 s = 0; s < SplineDataEx::SlotCount(); ++s) unused += SplineDataEx::UseCount(s) == 0 ? 1 : 0;
    held_.resize(static_cast<size_t>(unused > free ? unused - free : 0));
    const Vector point(0.0, 0.0, 0.0);
    for (SplineDataDC& h : held_) EXPECT_TRUE(h.SetFromPoints(1, &point, false)) << "a free slot";
  }
  ~FullCurveTable() { hostmem::FailAllocationsFrom(nullptr); }
  FullCurveTable(const FullCurveTable&) = delete;
  FullCurveTable& operator=(const FullCurveTable&) = delete;

 private:
  // Where the table takes its chunks from the host.
  static constexpr const char* kChunkSource = "customDataEx.h";

  std::vector<SplineDataDC> held_;
};
