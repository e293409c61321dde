#pragma once
// Measures a piece of work against its floor (the least work that yields an output of the same
// size) in one benchmark: each iteration times the floor and the work back to back, so both see
// the same machine state, and the benchmark reports both times and their ratio as counters.
//
//   void BM_Thing(benchmark::State& state) {
//     FloorTimer timer;
//     for (auto _ : state) {
//       timer.Floor([&] { ...floor... });
//       timer.Work([&] { ...work... });
//     }
//     timer.Report(state);
//   }
//
// The iteration time Google Benchmark shows is floor plus work; the counters "floor_us",
// "work_us" and "ratio_to_floor" tell them apart.
#include <benchmark/benchmark.h>

#include <chrono>

class FloorTimer {
 public:
  template <typename F>
  void Floor(F&& f) {
    floor_ += Time(f);
  }
  template <typename F>
  void Work(F&& f) {
    work_ += Time(f);
    ++runs_;
  }
  // Sets the counters; a benchmark that ran nothing reports nothing.
  void Report(benchmark::State& state) const {
    if (runs_ == 0 || floor_.count() <= 0.0) return;
    const double n = static_cast<double>(runs_);
    state.counters["floor_us"] = floor_.count() * 1e6 / n;
    state.counters["work_us"] = work_.count() * 1e6 / n;
    state.counters["ratio_to_floor"] = work_.count() / floor_.count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  template <typename F>
  static std::chrono::duration<double> Time(F& f) {
    const auto start = Clock::now();
    f();
    benchmark::ClobberMemory();
    return Clock::now() - start;
  }

  std::chrono::duration<double> floor_{0.0};
  std::chrono::duration<double> work_{0.0};
  long runs_ = 0;
};
