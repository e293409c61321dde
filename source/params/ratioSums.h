#pragma once
// The running sums of a ratio block: N ratios place N - 1 inner points between the two ends of a
// span, point i at ratioSums[i] / ratioTotal of it. The sums follow the block's ratios in the record
// and are valid only after Update, which the region's UpdateRatioSums calls.
#include "globalEx.h"

template <Int32 N>
struct RatioSums {
  static_assert(N > 0, "a ratio block has at least one ratio");

  // ratioSums[0] = 0, ratioSums[k] = ratioSums[k - 1] + ratio k; ratioTotal = ratioSums[N].
  Float ratioSums[N + 1] = {};
  Float ratioTotal = 0.0;

  void Update(const Float (&ratios)[N]) {
    Float sum = 0.0;
    ratioSums[0] = sum;
    for (Int32 k = 0; k < N; ++k) {
      sum += ratios[k];
      ratioSums[k + 1] = sum;
    }
    ratioTotal = sum;
  }

  // The distance of point i from the span's start for a span of length: ratioSums[i] * length /
  // ratioTotal. Ratios that sum to 0 would make that 0 / 0 and put NaN into the mesh; the points are
  // then spaced evenly, i * length / N. Contract: 0 <= i <= N.
  Float Share(Int32 i, Float length) const {
    if (ratioTotal == 0.0) return static_cast<Float>(i) * length / static_cast<Float>(N);
    return ratioSums[i] * length / ratioTotal;
  }
};
