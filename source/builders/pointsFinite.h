#pragma once
// The builders' last check: parameters can drive a radius or a cut to infinity or NaN, and a mesh
// holding such a point is no result.
#include <bit>

#include "host/pointobject.h"
#include "host/types.h"

// True when every point of op has finite coordinates (an object without points included).
inline Bool AllPointsFinite(const PointObject& op) {
  const Vector* points = op.GetPointR();
  const Int32 count = op.GetPointCount();
  // A coordinate is infinite or NaN exactly when its exponent bits are all set. Collecting that
  // without a branch per point keeps the check at memory speed on large meshes.
  constexpr UInt64 kExponent = 0x7ff0000000000000ull;
  UInt64 notFinite = 0;
  for (Int32 i = 0; i < count; ++i) {
    const Vector& p = points[i];
    notFinite |= static_cast<UInt64>((std::bit_cast<UInt64>(p.x) & kExponent) == kExponent) |
                 static_cast<UInt64>((std::bit_cast<UInt64>(p.y) & kExponent) == kExponent) |
                 static_cast<UInt64>((std::bit_cast<UInt64>(p.z) & kExponent) == kExponent);
  }
  return notFinite == 0;
}
