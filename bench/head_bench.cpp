// The default head: the builder alone, through every stage from the empty object to the finished
// head with its neck. Every build reads a record made afresh outside the timing, so that no curve
// of it has been evaluated before: a curve keeps the values it gave for as long as it is unchanged,
// and a build from the same record again would find all of them kept.
#include <benchmark/benchmark.h>

#include <optional>

#include "headObject.h"

namespace {
void BM_HeadBuilder(benchmark::State& state) {
  std::optional<HeadParamSet> params;
  for (auto _ : state) {
    state.PauseTiming();
    params.emplace(1);
    state.ResumeTiming();
    PolygonObject* poly = PolygonObject::Alloc(0, 0);
    {
      HeadObject builder(poly, *params);
      benchmark::DoNotOptimize(builder.Build());
    }
    BaseObject* done = poly;
    BaseObject::Free(done);
  }
}
BENCHMARK(BM_HeadBuilder)->Unit(benchmark::kMicrosecond);
}  // namespace
