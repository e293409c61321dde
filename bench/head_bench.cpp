// The default head: the builder alone, through every stage from the empty object to the finished
// head with its neck.
#include <benchmark/benchmark.h>

#include "headObject.h"

namespace {
void BM_HeadBuilder(benchmark::State& state) {
  const HeadParamSet params(1);
  for (auto _ : state) {
    PolygonObject* poly = PolygonObject::Alloc(0, 0);
    {
      HeadObject builder(poly, params);
      benchmark::DoNotOptimize(builder.Build());
    }
    BaseObject* done = poly;
    BaseObject::Free(done);
  }
}
BENCHMARK(BM_HeadBuilder)->Unit(benchmark::kMicrosecond);
}  // namespace
