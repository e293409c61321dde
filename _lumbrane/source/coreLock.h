#pragma once
// A spin lock: one word, taken by a compare-and-exchange from 0 to 1, released by storing 0. It
// guards only a few instructions at a time, so a waiting thread spins (yielding) instead of sleeping.
#include <atomic>

#include "host/types.h"

class CoreLock {
 public:
  constexpr CoreLock() = default;
  // At unload the lock must be free; a held lock is reported through the host's debug output.
  ~CoreLock();
  CoreLock(const CoreLock&) = delete;
  CoreLock& operator=(const CoreLock&) = delete;

  void Lock();
  void Unlock();
  Bool IsLocked() const { return word_.load(std::memory_order_relaxed) != 0; }

 private:
  std::atomic<Int32> word_{0};
};

// Holds a CoreLock for the lifetime of the guard.
class CoreLockGuard {
 public:
  explicit CoreLockGuard(CoreLock& lock) : lock_(lock) { lock_.Lock(); }
  ~CoreLockGuard() { lock_.Unlock(); }
  CoreLockGuard(const CoreLockGuard&) = delete;
  CoreLockGuard& operator=(const CoreLockGuard&) = delete;

 private:
  CoreLock& lock_;
};
