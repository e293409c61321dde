// The eyeball: the builder alone, and the plug-in's whole generate call (parameters read and
// validated, mesh built, selection tags made, the generator's tags copied), each timed against its
// floor in the same run: allocating a mesh of the built size and filling it from one sine/cosine
// table of the ring's segments. Arguments: ring segments and a row scale (1 = the default rows);
// the default eyeball is (72, 1), about 5 thousand polygons, and the largest about 300 thousand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "eyeballObject.h"
#include "floors.h"
#include "objEyeball.h"
#include "pluginIds.h"

namespace {
// Segments grow with the row scale so that the polygon count goes with its square: from the
// default's 5 thousand polygons to about 300 thousand.
void SizeArgs(benchmark::internal::Benchmark* b) {
  const int sizes[][2] = {{72, 1}, {144, 2}, {216, 3}, {288, 4}, {432, 6}, {544, 8}};
  for (const auto& size : sizes) b->Args({size[0], size[1]});
}

// The default record with more segments and proportionally finer rows.
EyeballParams ScaledParams(Int32 segments, Int32 scale) {
  EyeballParams params;
  params.SetDefaults();
  params.ringSegments = segments;
  params.scleraLatStep /= scale;
  params.pupilLatStep /= scale;
  params.irisRows *= scale;
  params.pupilFadeRows *= scale;
  params.corneaRows *= scale;
  return params;
}

// The floor: a mesh of the given size, its points placed ring by ring from one table of the ring's
// segment angles, its polygons quads between neighbouring rings.
void FillFloorMesh(Int32 points, Int32 polygons, Int32 segments) {
  PolygonObject* poly = PolygonObject::Alloc(points, polygons);
  std::vector<Float> c(static_cast<size_t>(segments)), s(static_cast<size_t>(segments));
  const Float step = 2 * std::numbers::pi / segments;
  for (Int32 k = 0; k < segments; ++k) {
    c[static_cast<size_t>(k)] = std::cos(k * step);
    s[static_cast<size_t>(k)] = std::sin(k * step);
  }
  Vector* p = poly->GetPointW();
  for (Int32 i = 0, ring = 0; i < points; ++ring) {
    const Float radius = 1.0 + 0.01 * ring;
    const Float height = 0.01 * ring;
    for (Int32 k = 0; k < segments && i < points; ++k, ++i)
      p[i] = Vector(radius * c[static_cast<size_t>(k)], height, radius * s[static_cast<size_t>(k)]);
  }
  CPolygon* q = poly->GetPolygonW();
  for (Int32 i = 0; i < polygons; ++i) q[i] = CPolygon(i, i + segments, i + segments + 1, i + 1);
  benchmark::DoNotOptimize(p);
  benchmark::DoNotOptimize(q);
  BaseObject* done = poly;
  BaseObject::Free(done);
}

void ReportSize(benchmark::State& state, const PolygonObject* poly) {
  state.counters["polygons"] = poly->GetPolygonCount();
  state.counters["points"] = poly->GetPointCount();
}

void BM_EyeballBuilder(benchmark::State& state) {
  const auto segments = static_cast<Int32>(state.range(0));
  const EyeballParams params = ScaledParams(segments, static_cast<Int32>(state.range(1)));
  Int32 points = 0, polygons = 0;
  {
    PolygonObject* poly = PolygonObject::Alloc(0, 0);
    {
      EyeballObject builder(poly, params);
      if (!builder.Build()) state.SkipWithError("the builder refused the record");
    }
    points = poly->GetPointCount();
    polygons = poly->GetPolygonCount();
    ReportSize(state, poly);
    BaseObject* done = poly;
    BaseObject::Free(done);
  }
  FloorTimer timer;
  for (auto _ : state) {
    timer.Floor([&] { FillFloorMesh(points, polygons, segments); });
    timer.Work([&] {
      PolygonObject* poly = PolygonObject::Alloc(0, 0);
      {
        EyeballObject builder(poly, params);
        benchmark::DoNotOptimize(builder.Build());
      }
      BaseObject* done = poly;
      BaseObject::Free(done);
    });
  }
  timer.Report(state);
}
BENCHMARK(BM_EyeballBuilder)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);

void BM_EyeballGenerate(benchmark::State& state) {
  // An Oeyeball node without a cache, so that every call builds; the plug-in need not be registered
  // for its data to answer the call.
  const auto segments = static_cast<Int32>(state.range(0));
  const auto scale = static_cast<Int32>(state.range(1));
  BaseObject* op = HOST_NEW(BaseObject, ID_OEYEBALL);
  auto* data = static_cast<ObjEyeballData*>(ObjEyeballData::Alloc());
  op->SetNodeData(data);
  data->Init(op);
  const EyeballParams params = ScaledParams(segments, scale);
  data->WriteParams(op, params);
  HierarchyHelp hh;
  Int32 points = 0, polygons = 0;
  {
    BaseObject* result = data->GetVirtualObjects(op, &hh);
    if (!result) {
      state.SkipWithError("the generate call failed");
    } else {
      const auto* poly = static_cast<const PolygonObject*>(result);
      points = poly->GetPointCount();
      polygons = poly->GetPolygonCount();
      ReportSize(state, poly);
    }
    BaseObject::Free(result);
  }
  FloorTimer timer;
  for (auto _ : state) {
    timer.Floor([&] { FillFloorMesh(points, polygons, segments); });
    timer.Work([&] {
      BaseObject* result = data->GetVirtualObjects(op, &hh);
      benchmark::DoNotOptimize(result);
      BaseObject::Free(result);
    });
  }
  timer.Report(state);
  BaseObject::Free(op);
}
BENCHMARK(BM_EyeballGenerate)->Apply(SizeArgs)->Unit(benchmark::kMicrosecond);
}  // namespace
