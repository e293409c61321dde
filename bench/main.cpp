// The benchmark program's entry: keeps freed memory in the process before any benchmark runs, so
// that a repeated build measures its own work rather than the kernel handing pages back and forth.
#include <malloc.h>

#include <benchmark/benchmark.h>

namespace {
// Large enough that no block a benchmark frees is trimmed or mapped on its own.
constexpr int kWarmHeapBytes = 1 << 30;

void KeepHeapWarm() {
  mallopt(M_TRIM_THRESHOLD, kWarmHeapBytes);
  mallopt(M_MMAP_THRESHOLD, kWarmHeapBytes);
}
}  // namespace

int main(int argc, char** argv) {
  KeepHeapWarm();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
