#pragma once
// The values a curve gave, kept for the next time it is asked at the same abscissa: a head build
// asks its curves at many of the same places more than once, and a rebuild with unchanged curves
// asks most of them again. A few dozen abscissas by their bits (so 0 and -0 stay apart), in sets
// of four chosen by a hash of the bits; a new value pushes out the oldest of its set. Not
// thread-safe: the curve holding it guards it.
#include <bit>
#include <cstdint>
#include <cstring>

#include "host/types.h"

class CurveMemo {
 public:
  // True, with its value, when x was kept.
  bool Find(Float x, Float* y) const {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
    const Set& set = sets_[SetOf(key)];
    for (int w = 0; w < kWays; ++w)
      if (set.keys[w] == key && w < set.used) {
        *y = set.values[w];
        return true;
      }
    return false;
  }

  // Keeps the value at x in place of its set's oldest.
  void Keep(Float x, Float y) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
    Set& set = sets_[SetOf(key)];
    std::memmove(&set.keys[1], &set.keys[0], (kWays - 1) * sizeof(set.keys[0]));
    std::memmove(&set.values[1], &set.values[0], (kWays - 1) * sizeof(set.values[0]));
    set.keys[0] = key;
    set.values[0] = y;
    if (set.used < kWays) ++set.used;
  }

 private:
  static constexpr int kSetBits = 3;
  static constexpr int kWays = 4;

  // The top bits of the key times 2^64 over the golden ratio: they depend on all of its bits.
  static std::size_t SetOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - kSetBits));
  }

  struct Set {
    std::uint64_t keys[kWays] = {};
    Float values[kWays] = {};
    int used = 0;  // the newest first
  };
  Set sets_[1 << kSetBits];
};
