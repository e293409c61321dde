// One parameter edit as a host makes it (editScene.h): the value set, the message that the user set
// it, the scene evaluated until it settles. Argument: the edit (0: a head parameter, so the head is
// rebuilt and the rig re-laid out; 1: the eyeball radius, so both eyes are rebuilt too).
//
// Each edit runs in two server processes of this program (editServer.h) that differ only in their
// heap: a warm one (the trim and mapping thresholds set out of reach at start) is the floor, the C
// library's default heap the work, so ratio_to_floor is what the default heap costs beyond a warm
// one. Every iteration makes one edit in each, back to back, timed inside the servers; floor_us is
// the edit on a warm heap. The counters heads and eyes say what an edit rebuilt.
#include <benchmark/benchmark.h>

#include <chrono>

#include "editServer.h"

namespace {
// Edits before the timing, so that both servers have built what a first edit builds once.
constexpr int kSettlingEdits = 4;

void BM_ParameterEdit(benchmark::State& state) {
  const auto kind = static_cast<EditKind>(state.range(0));
  EditServer warm, plain;
  if (!warm.Start(kind, EditHeap::kWarm) || !plain.Start(kind, EditHeap::kDefault)) {
    state.SkipWithError("an edit server did not start (is the plug-in folder beside bin/?)");
    return;
  }
  for (int i = 0; i < kSettlingEdits; ++i) {
    warm.Edit();
    plain.Edit();
  }
  double warmNs = 0.0, plainNs = 0.0;
  EditReply last;
  for (auto _ : state) {
    const EditReply w = warm.Edit();
    const EditReply d = plain.Edit();
    if (w.nanoseconds < 0 || d.nanoseconds < 0) {
      state.SkipWithError("an edit failed or the scene did not settle");
      return;
    }
    warmNs += static_cast<double>(w.nanoseconds);
    plainNs += static_cast<double>(d.nanoseconds);
    state.SetIterationTime(static_cast<double>(w.nanoseconds + d.nanoseconds) * 1e-9);
    last = d;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = warmNs * 1e-3 / n;
  state.counters["work_us"] = plainNs * 1e-3 / n;
  state.counters["ratio_to_floor"] = plainNs / warmNs;
  state.counters["heads"] = last.heads;
  state.counters["eyes"] = last.eyes;
}
BENCHMARK(BM_ParameterEdit)
    ->ArgName("edit")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// The same edits against the head build they cannot do without: each iteration asks one warm-heap
// server for a build of the default head by the builder alone (a record made afresh, as
// BM_HeadBuilder) and for an edit, in turns that swap which comes first, so that both are timed the
// same way, each after the server has waited for its request. floor_us is the head build, work_us the
// edit; ratio_to_floor is what the whole edit costs against the head build alone.
void BM_EditAgainstHeadBuild(benchmark::State& state) {
  const auto kind = static_cast<EditKind>(state.range(0));
  EditServer server;
  if (!server.Start(kind, EditHeap::kWarm)) {
    state.SkipWithError("the edit server did not start (is the plug-in folder beside bin/?)");
    return;
  }
  for (int i = 0; i < kSettlingEdits; ++i) {
    server.Edit();
    server.BuildHead();
  }
  double buildNs = 0.0, editNs = 0.0;
  bool buildFirst = true;
  for (auto _ : state) {
    EditReply build, edit;
    if (buildFirst) build = server.BuildHead();
    edit = server.Edit();
    if (!buildFirst) build = server.BuildHead();
    buildFirst = !buildFirst;
    if (build.nanoseconds < 0 || edit.nanoseconds < 0) {
      state.SkipWithError("a build or an edit failed, or the scene did not settle");
      return;
    }
    buildNs += static_cast<double>(build.nanoseconds);
    editNs += static_cast<double>(edit.nanoseconds);
    state.SetIterationTime(static_cast<double>(build.nanoseconds + edit.nanoseconds) * 1e-9);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = buildNs * 1e-3 / n;
  state.counters["work_us"] = editNs * 1e-3 / n;
  state.counters["ratio_to_floor"] = editNs / buildNs;
}
BENCHMARK(BM_EditAgainstHeadBuild)
    ->ArgName("edit")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
}  // namespace
