#pragma once
// The columns of the eye-surround rings that the double eyelid fold may span.
#include "host/types.h"

inline constexpr Int32 kDoubleEyelidLastColumn = 17;  // the surround rings have columns 0..17
inline constexpr Int32 kDoubleEyelidMaxColumns = 10;  // the fold's cut paths hold ten edges

// True when the fold from column begin to column end lies on the rings and fits a cut path.
constexpr Bool DoubleEyelidRangeValid(Int32 begin, Int32 end) {
  return begin >= 0 && begin < end && end <= kDoubleEyelidLastColumn && end - begin + 1 <= kDoubleEyelidMaxColumns;
}
