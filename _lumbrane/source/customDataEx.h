#pragma once
// A copyable handle to one host custom-data object (a curve) that copies share. A process-wide
// table of use counts, guarded by one spin lock, decides when the last handle frees the object.
//
// Invariant: data is non-null only when slot is a valid index whose count includes this handle;
// all handles holding the same data hold the same slot.
#include <bit>

#include "coreLock.h"
#include "host/memory.h"
#include "host/types.h"

// The use counts lie in chunks: chunk 0 holds N counts and is always there; chunk k (k >= 1) holds
// N * 2^k counts and is a host block taken when every slot before it is in use. A chunk never moves,
// so a slot keeps its index and its count while the table grows; the table stops growing only when
// the host has no memory for the next chunk (or the next one would pass the largest Int32 index).
template <typename T, Int32 N>
class CustomDataEx {
  static_assert(N > 0);

 public:
  // The slots of chunk 0.
  static constexpr Int32 kFirstChunkSlots = N;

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

  // The lowest free slot, given count 1; when every slot is in use the table grows by a chunk first.
  // -1 when that chunk cannot be had (counted for the calling thread). Costs a scan from the lowest
  // slot that may be free; growing costs one host block, taken under the lock.
  static Int32 AllocSlot() {
    CoreLockGuard guard(slotLock);
    for (Int32 k = ChunkOf(firstFree); k <= topChunk; ++k) {
      UInt32* counts = Chunk(k);
      const Int32 start = ChunkStart(k);
      for (Int32 i = firstFree > start ? firstFree - start : 0; i < ChunkSlots(k); ++i)
        if (counts[i] == 0) return Take(k, i);
    }
    firstFree = TableEnd();
    if (!Grow()) {
      ++refusedOnThisThread;
      return -1;
    }
    return Take(topChunk, 0);
  }
  // How many slot requests of the calling thread found the table full so far: a caller that compares
  // it before and after its work knows whether a curve of its own went without a slot, whatever
  // other threads met meanwhile.
  static UInt32 RefusedOnThisThread() { return refusedOnThisThread; }
  static void AddRef(Int32 s) {
    CoreLockGuard guard(slotLock);
    if (s < 0 || s >= TableEnd()) return;
    const Int32 k = ChunkOf(s);
    UInt32& count = Chunk(k)[s - ChunkStart(k)];
    if (count == 0) ++chunkUsed[k];
    ++count;
  }
  // One count less for s, and s set to -1. Answers the new count. A chunk above the first is given
  // back once neither it nor the chunk below it holds a slot, so a table that crosses a chunk's
  // border back and forth does not take and free that chunk each time.
  static UInt32 Release(Int32& s) {
    UInt32 left = 0;
    if (s >= 0) {
      CoreLockGuard guard(slotLock);
      if (s < TableEnd()) {
        const Int32 k = ChunkOf(s);
        UInt32& count = Chunk(k)[s - ChunkStart(k)];
        if (count > 0 && --count == 0) {
          --chunkUsed[k];
          if (s < firstFree) firstFree = s;
          Shrink();  // may free the chunk that held count
        } else {
          left = count;
        }
      }
    }
    s = -1;
    return left;
  }
  // The current count of slot s (0 for an index outside the table).
  static UInt32 UseCount(Int32 s) {
    CoreLockGuard guard(slotLock);
    if (s < 0 || s >= TableEnd()) return 0;
    const Int32 k = ChunkOf(s);
    return Chunk(k)[s - ChunkStart(k)];
  }
  // The slots the table has now (0 .. SlotCount() - 1), in use or free.
  static Int32 SlotCount() {
    CoreLockGuard guard(slotLock);
    return TableEnd();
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
  static constexpr Int kLargestIndex = 2147483647;
  // The first slot of chunk k (k may be one past the last chunk).
  static constexpr Int32 ChunkStart(Int32 k) { return static_cast<Int32>(Int{N} * ((Int{1} << k) - 1)); }
  static constexpr Int32 ChunkSlots(Int32 k) { return static_cast<Int32>(Int{N} << k); }
  // The chunk that holds slot s (s >= 0).
  static constexpr Int32 ChunkOf(Int32 s) {
    return static_cast<Int32>(std::bit_width(static_cast<UInt32>(s / N + 1))) - 1;
  }
  // How many chunks the table may have: all their slots have Int32 indices.
  static constexpr Int32 MaxChunks() {
    Int32 k = 1;
    while (Int{N} * ((Int{1} << (k + 1)) - 1) <= kLargestIndex) ++k;
    return k;
  }
  static constexpr Int32 kMaxChunks = MaxChunks();

  // The rest of these run with slotLock held.
  static Int32 TableEnd() { return ChunkStart(topChunk + 1); }
  static UInt32* Chunk(Int32 k) { return k == 0 ? firstChunk : chunks[k]; }
  static Int32 Take(Int32 k, Int32 i) {
    Chunk(k)[i] = 1;
    ++chunkUsed[k];
    firstFree = ChunkStart(k) + i + 1;
    return ChunkStart(k) + i;
  }
  // Adds the next chunk, all counts 0; false, the table as it was, when the host gives no block.
  static Bool Grow() {
    const Int32 k = topChunk + 1;
    if (k >= kMaxChunks) return false;
    void* block = SystemInterface::AllocClear(Int{ChunkSlots(k)} * Int{sizeof(UInt32)}, __FILE__, __LINE__);
    if (!block) return false;
    chunks[k] = static_cast<UInt32*>(block);
    topChunk = k;
    return true;
  }
  static void Shrink() {
    while (topChunk > 0 && chunkUsed[topChunk] == 0 && chunkUsed[topChunk - 1] == 0) {
      SystemInterface::Free(chunks[topChunk]);
      chunks[topChunk] = nullptr;
      --topChunk;
    }
    if (firstFree > TableEnd()) firstFree = TableEnd();
  }

  // Gives up this handle's count exactly once; the handle is empty afterwards.
  void ReleaseData() {
    if (!data) return;
    if (Release(slot) == 0) T::Free(data);
    data = nullptr;
  }

  // All 0 at load (static initialisation); 0 means free.
  inline static UInt32 firstChunk[N] = {};
  // chunks[k] for 1 <= k <= topChunk; the others (and chunks[0], which is firstChunk) null.
  inline static UInt32* chunks[kMaxChunks] = {};
  // How many slots of each chunk have a count above 0.
  inline static Int32 chunkUsed[kMaxChunks] = {};
  inline static Int32 topChunk = 0;
  // Every slot below it is in use, so the search for the lowest free one starts there.
  inline static Int32 firstFree = 0;
  inline static CoreLock slotLock;
  inline static thread_local UInt32 refusedOnThisThread = 0;
};
