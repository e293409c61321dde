#pragma once
// A copyable handle to one host custom-data object (a curve) that copies share. A process-wide
// table of N use counts, guarded by one spin lock, decides when the last handle frees the object.
//
// Invariant: data is non-null only when slot is a valid index whose count includes this handle;
// all handles holding the same data hold the same slot.
#include "coreLock.h"
#include "host/types.h"

template <typename T, Int32 N>
class CustomDataEx {
 public:
  static constexpr Int32 kSlotCount = N;

  // An empty handle: nothing is allocated until the handle is first filled.
  CustomDataEx() = default;
  // Shares o's object (one more count); a copy of an empty handle is empty.
  CustomDataEx(const CustomDataEx& o) : data(o.data), slot(o.slot) {
    if (slot >= 0) AddRef(slot);
  }
  // Shares o's object and gives up its own (released once); counts stay exact.
  CustomDataEx& operator=(const CustomDataEx& o) {
    if (this == &o || data == o.data) return *this;
    if (o.slot >= 0) AddRef(o.slot);
    ReleaseData();
    data = o.data;
    slot = o.slot;
    return *this;
  }
  // Releases the object once; the last handle frees it.
  virtual ~CustomDataEx() { ReleaseData(); }

  // The shared object, or null while the handle holds none.
  T* GetData() const { return data; }
  Int32 GetSlot() const { return slot; }

  // The lowest free slot, given count 1; -1 when all N are in use (counted for the calling thread).
  static Int32 AllocSlot() {
    CoreLockGuard guard(slotLock);
    for (Int32 i = firstFree; i < N; ++i) {
      if (slotUseCount[i] == 0) {
        slotUseCount[i] = 1;
        firstFree = i + 1;
        return i;
      }
    }
    firstFree = N;
    ++refusedOnThisThread;
    return -1;
  }
  // How many slot requests of the calling thread found the table full so far: a caller that compares
  // it before and after its work knows whether a curve of its own went without a slot, whatever
  // other threads met meanwhile.
  static UInt32 RefusedOnThisThread() { return refusedOnThisThread; }
  static void AddRef(Int32 s) {
    if (s < 0 || s >= N) return;
    CoreLockGuard guard(slotLock);
    ++slotUseCount[s];
  }
  // One count less for s, and s set to -1. Answers the new count.
  static UInt32 Release(Int32& s) {
    UInt32 left = 0;
    if (s >= 0 && s < N) {
      CoreLockGuard guard(slotLock);
      if (slotUseCount[s] > 0) --slotUseCount[s];
      left = slotUseCount[s];
      if (left == 0 && s < firstFree) firstFree = s;
    }
    s = -1;
    return left;
  }
  // The current count of slot s (0 for an index outside the table).
  static UInt32 UseCount(Int32 s) {
    if (s < 0 || s >= N) return 0;
    CoreLockGuard guard(slotLock);
    return slotUseCount[s];
  }

 protected:
  // Makes sure the handle holds an object: the one it has, else a new slot and a new object
  // (T::Alloc, outside the lock). False, with the handle empty and no slot kept, when either fails.
  Bool MakeSureOfData() {
    T* none = nullptr;
    return MakeSureOfData(none);
  }
  // The same, with spare (an object of T::Alloc no longer in use, or null) in place of a new object:
  // spare is taken (set to null) only when the handle held none and got a slot.
  Bool MakeSureOfData(T*& spare) {
    if (data) return true;
    slot = AllocSlot();
    if (slot < 0) return false;
    data = spare ? spare : T::Alloc();
    spare = nullptr;
    if (!data) {
      Release(slot);
      return false;
    }
    return true;
  }

  T* data = nullptr;
  Int32 slot = -1;

 private:
  // Gives up this handle's count exactly once; the handle is empty afterwards.
  void ReleaseData() {
    if (!data) return;
    if (Release(slot) == 0) T::Free(data);
    data = nullptr;
  }

  // All 0 at load (static initialisation); 0 means free.
  inline static UInt32 slotUseCount[N] = {};
  // Every slot below it is in use, so the search for the lowest free one starts there.
  inline static Int32 firstFree = 0;
  inline static CoreLock slotLock;
  inline static thread_local UInt32 refusedOnThisThread = 0;
};
