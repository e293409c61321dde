// The default eyeball: the builder alone, and the plug-in's whole generate call (parameters read
// and validated, mesh built, selection tags made, the generator's tags copied).
#include <benchmark/benchmark.h>

#include "eyeballObject.h"
#include "objEyeball.h"
#include "pluginIds.h"

namespace {
void BM_EyeballBuilder(benchmark::State& state) {
  EyeballParams params;
  params.SetDefaults();
  for (auto _ : state) {
    PolygonObject* poly = PolygonObject::Alloc(0, 0);
    {
      EyeballObject builder(poly, params);
      benchmark::DoNotOptimize(builder.Build());
    }
    BaseObject* done = poly;
    BaseObject::Free(done);
  }
}
BENCHMARK(BM_EyeballBuilder)->Unit(benchmark::kMicrosecond);

void BM_EyeballGenerate(benchmark::State& state) {
  // An Oeyeball node without a cache, so that every call builds; the plug-in need not be registered
  // for its data to answer the call.
  BaseObject* op = HOST_NEW(BaseObject, ID_OEYEBALL);
  auto* data = static_cast<ObjEyeballData*>(ObjEyeballData::Alloc());
  op->SetNodeData(data);
  data->Init(op);
  HierarchyHelp hh;
  for (auto _ : state) {
    BaseObject* result = data->GetVirtualObjects(op, &hh);
    benchmark::DoNotOptimize(result);
    BaseObject::Free(result);
  }
  BaseObject::Free(op);
}
BENCHMARK(BM_EyeballGenerate)->Unit(benchmark::kMicrosecond);
}  // namespace
