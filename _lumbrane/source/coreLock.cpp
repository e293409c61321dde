/*
 * Implements the spin lock's acquire, release and unload check on one atomic word.
 */
#include "coreLock.h"

#include <thread>

#include "host/console.h"

CoreLock::~CoreLock() {
  if (IsLocked()) GeConsoleOut("Assertion failed: The CoreLock is still set while being destructed.");
}

void CoreLock::Lock() {
  Int32 expected = 0;
  while (!word_.compare_exchange_weak(expected, 1, std::memory_order_acquire, std::memory_order_relaxed)) {
    // A failed exchange stores the current value in expected, so it must be reset to 0 before the
    // next try.
    expected = 0;
    std::this_thread::yield();
  }
}

void CoreLock::Unlock() { word_.store(0, std::memory_order_release); }
