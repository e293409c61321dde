#pragma once
// A time limit per build for the randomized runs: a build that hangs ends the test program with the
// record it was building, instead of leaving a run that never finishes.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class BuildWatchdog {
 public:
  explicit BuildWatchdog(double seconds);
  ~BuildWatchdog();
  BuildWatchdog(const BuildWatchdog&) = delete;
  BuildWatchdog& operator=(const BuildWatchdog&) = delete;

  // A build starts; what names it (seed, run, record) for the message when it runs too long.
  void Start(const std::string& what);
  void Stop();

 private:
  void watch();

  const std::chrono::duration<double> limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool quit_ = false;
  bool armed_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::string what_;
  std::thread thread_;
};
