#pragma once
// The values a curve gave, kept for the next time it is asked at the same abscissa: a head build
// asks some of its curves at many of the same places more than once (the same chain shaped again),
// and a rebuild with unchanged curves asks most of them again. 32 abscissas by their bits (so 0 and
// -0 stay apart), each in the one slot a hash of its bits picks; a new value pushes out the one in
// its slot. The repeats come a chain (a few abscissas) at a time, which 32 slots keep nearly always.
// Only the word of used slots is set up front. Not thread-safe: the curve holding it guards it.
#include <bit>
#include <cstdint>

#include "host/types.h"

class CurveMemo {
 public:
  // Where the value at an abscissa is kept, if it is: found once, then read or written.
  struct Slot {
    std::uint64_t key;
    unsigned index;
  };
  static Slot SlotOf(Float x) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(x);
    return {key, SlotOf(key)};
  }

  // True, with its value, when the abscissa of slot was kept.
  bool Find(Slot slot, Float* y) const {
    if (!((used_ >> slot.index) & 1u) || keys_[slot.index] != slot.key) return false;
    *y = values_[slot.index];
    return true;
  }

  // Keeps the value at slot's abscissa in place of whatever the slot held.
  void Keep(Slot slot, Float y) {
    keys_[slot.index] = slot.key;
    values_[slot.index] = y;
    used_ |= std::uint64_t{1} << slot.index;
  }

 private:
  static constexpr int kSlotBits = 5;
  static_assert((1 << kSlotBits) <= 64, "a bit of used_ a slot");

  // The top bits of the key times 2^64 over the golden ratio: they depend on all of its bits.
  static unsigned SlotOf(std::uint64_t key) {
    return static_cast<unsigned>((key * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
  }

  std::uint64_t used_ = 0;  // bit s set: slot s holds a value
  std::uint64_t keys_[1 << kSlotBits];
  Float values_[1 << kSlotBits];
};
