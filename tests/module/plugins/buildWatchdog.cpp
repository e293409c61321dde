/*
 * A background thread waits on a condition variable until Start sets a deadline limit_ seconds
 * ahead. It wakes at that deadline and ends the process if Stop has not disarmed it by then.
 * mutex_ guards every shared field. The destructor sets quit_ and wakes the thread so that join
 * returns.
 */
#include "buildWatchdog.h"

#include <cstdio>
#include <cstdlib>

// thread_ is declared last, so every field that watch reads is initialised before the thread
// starts.
BuildWatchdog::BuildWatchdog(double seconds) : limit_(seconds), thread_([this] { watch(); }) {}

BuildWatchdog::~BuildWatchdog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void BuildWatchdog::Start(const std::string& what) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    armed_ = true;
    what_ = what;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit_);
  }
  wake_.notify_all();
}

void BuildWatchdog::Stop() {
  const std::lock_guard<std::mutex> lock(mutex_);
  armed_ = false;
}

void BuildWatchdog::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!quit_) {
    if (!armed_) {
      wake_.wait(lock);
      continue;
    }
    if (std::chrono::steady_clock::now() < deadline_) {
      wake_.wait_until(lock, deadline_);
      continue;
    }
    // The build is still running on the test's thread: nothing can end it but ending the program.
    std::fprintf(stderr, "A build ran longer than %g s (a hang): %s\n", limit_.count(), what_.c_str());
    std::fflush(stderr);
    // _Exit skips destructors and atexit handlers, so the hung build cannot hold up the exit.
    std::_Exit(3);
  }
}
