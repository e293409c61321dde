#pragma once
// The host allocator. Every block is tagged with the source location that asked for it, the host
// counts live blocks, and a test can make the N-th allocation from now fail (answer null).
// Host objects (objects, tags, documents, bitmaps, files, selections) come from this allocator too,
// so "out of memory" can be injected anywhere a caller might see it.
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/types.h"

struct HOST_API SystemInterface {
  // Uninitialised block of size bytes; null when out of memory (or when a failure is injected).
  static void* Alloc(Int size, const char* file, Int line);
  // Zero-filled block.
  static void* AllocClear(Int size, const char* file, Int line);
  // Grows or shrinks a block from Alloc; null (and the old block untouched) on failure.
  static void* Realloc(void* p, Int size, const char* file, Int line);
  // Frees a block from Alloc (and only such a block: the host keeps its record in front of it).
  static void Free(void* p);
};

namespace hostmem {
struct LiveBlock {
  Int size;
  std::string file;
  Int line;
};
// Blocks allocated and not yet freed.
HOST_API Int LiveCount();
HOST_API std::vector<LiveBlock> LiveBlocks();
// Makes the n-th allocation from now (1 = the next) fail; 0 switches injection off.
HOST_API void FailAllocationAfter(Int n);
// Makes every allocation asked for from a source file whose name ends with file fail, until called
// with null; the n-th allocation of FailAllocationAfter is counted as before.
HOST_API void FailAllocationsFrom(const char* file);
// Allocations asked for since the last FailAllocationAfter / ResetCounter.
HOST_API Int AllocationCalls();
HOST_API void ResetCounter();
}  // namespace hostmem

// Constructs a T in a block from the host allocator; null when out of memory.
template <typename T, typename... Args>
T* HostNew(const char* file, Int line, Args&&... args) {
  void* mem = SystemInterface::Alloc(static_cast<Int>(sizeof(T)), file, line);
  if (!mem) return nullptr;
  return new (mem) T(std::forward<Args>(args)...);
}

// Destroys an object made by HostNew (through its virtual destructor if it has one).
template <typename T>
void HostDelete(T* p) {
  if (!p) return;
  void* block;
  if constexpr (std::is_polymorphic_v<T>)
    block = dynamic_cast<void*>(p);
  else
    block = static_cast<void*>(p);
  p->~T();
  SystemInterface::Free(block);
}

#define HOST_NEW(T, ...) HostNew<T>(__FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)
