#pragma once
// The builders' last check: parameters can drive a radius or a cut to infinity or NaN, and a mesh
// holding such a point is no result.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/pointobject.h"
#include "host/types.h"

// True when every point of op has finite coordinates (an object without points included).
inline Bool AllPointsFinite(const PointObject& op) {
  static_assert(sizeof(Vector) == 3 * sizeof(std::uint64_t), "a point is three doubles, nothing between them");
  const auto* bytes = reinterpret_cast<const unsigned char*>(op.GetPointR());
  const auto coordinates = static_cast<std::size_t>(op.GetPointCount() > 0 ? op.GetPointCount() : 0) * 3;
  // A coordinate is infinite or NaN exactly when its exponent bits are all set, and then adding one
  // to the lowest of them carries into the sign bit's place. Or-ing those sums over the coordinates
  // read as bits has no branch and no compare, so the compiler runs it several coordinates at a time.
  constexpr std::uint64_t kExponent = 0x7ff0000000000000ull;
  constexpr std::uint64_t kExponentUnit = 0x0010000000000000ull;
  std::uint64_t carried = 0;
  for (std::size_t i = 0; i < coordinates; ++i) {
    std::uint64_t bits;
    std::memcpy(&bits, bytes + i * sizeof bits, sizeof bits);
    carried |= (bits & kExponent) + kExponentUnit;
  }
  return (carried >> 63) == 0;
}
