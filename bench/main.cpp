// The benchmark program's entry: keeps freed memory in the process before any benchmark runs (see
// warmHeap.h). Started as an edit server (editServer.h) it serves parameter edits instead, on the
// heap the parent asks for.
#include <benchmark/benchmark.h>

#include "editServer.h"
#include "warmHeap.h"

int main(int argc, char** argv) {
  if (IsEditServerCall(argc, argv)) return RunEditServer(argc, argv);
  benchheap::KeepHeapWarm();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
