#pragma once
// A warm heap: freed memory stays in the process, so that a repeated piece of work measures its own
// work rather than the kernel handing pages back and forth. Set once, before the first allocation
// that matters; the C library's thresholds then no longer move.
#include <malloc.h>

namespace benchheap {
// Large enough that no block a benchmark frees is trimmed or mapped on its own.
constexpr int kWarmHeapBytes = 1 << 30;

inline void KeepHeapWarm() {
  mallopt(M_TRIM_THRESHOLD, kWarmHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kWarmHeapBytes);
}
}  // namespace benchheap
