#include "host/heapgrowth.h"

#include <atomic>
#include <cerrno>
#include <cstdint>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
#if defined(__linux__)
#ifdef MADV_POPULATE_WRITE
constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
constexpr int kPopulateWrite = 23;  // Linux 5.14 and later
#endif
constexpr std::uintptr_t kPage = 4096;

// The end of the heap stretch already made present (0 until the first call), and whether the
// system refused the request (an older kernel): then the pages fault in one by one as before.
std::atomic<std::uintptr_t> presentTo{0};
std::atomic<bool> refused{false};
#endif
}  // namespace

void PrefaultHeapGrowth() {
#if defined(__linux__)
  if (refused.load(std::memory_order_relaxed)) return;
  // The break only moves when the heap grows or is trimmed; reading it is not a system call.
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kPage - 1);
  std::uintptr_t from = presentTo.load(std::memory_order_relaxed);
  if (top == from) return;
  // One caller takes each stretch. A trimmed heap only lowers the mark, so that it is filled again
  // when it grows back; the heap as it was at the first call was touched as it grew.
  if (!presentTo.compare_exchange_strong(from, top, std::memory_order_relaxed) || from == 0 || top < from) return;
  if (madvise(reinterpret_cast<void*>(from), top - from, kPopulateWrite) != 0 && errno == EINVAL)
    refused.store(true, std::memory_order_relaxed);
#endif
}

void HoldHeapSteady() {
#if defined(__linux__)
  mallopt(M_MMAP_THRESHOLD, kHeapMapThreshold);
  mallopt(M_TRIM_THRESHOLD, kHeapTrimThreshold);
#endif
}
