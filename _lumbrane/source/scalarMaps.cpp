#include "scalarMaps.h"

#include <algorithm>
#include <cmath>

Float HalfChord(Float r, Float d) {
  // At or past the rim the chord is empty; this also keeps r away from 0 below.
  constexpr Float kClosedChord = 1e-6;
  if (r - std::abs(d) < kClosedChord) return 0.0;
  return r * std::sin(std::acos(std::clamp(d / r, -1.0, 1.0)));
}

Float MapRange(Float x, const RangeMap& m) {
  if (m.inLength == 0.0) return m.outStart;
  return (x - m.inStart) * m.outLength / m.inLength + m.outStart;
}
