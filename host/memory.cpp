#include "host/memory.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "host/heapgrowth.h"

namespace {
// Every block carries its record just in front of it, so the host finds a block's record from its
// address without a table, and the live blocks are chained so that they can be listed. The source
// file is a name shared by every block from that file, so tagging a block copies no path.
struct alignas(std::max_align_t) BlockRecord {
  BlockRecord* prev;
  BlockRecord* next;
  Int size;
  const std::string* file;
  Int line;
};

// The registry's lock. It is held for a few dozen instructions per block (the system's allocator
// runs outside it but for a resize), so a thread that finds it taken yields and tries again
// instead of sleeping; a mutex cost more than the bookkeeping it guarded.
class SpinLock {
 public:
  void lock() {
    while (taken_.exchange(true, std::memory_order_acquire))
      while (taken_.load(std::memory_order_relaxed)) std::this_thread::yield();
  }
  void unlock() { taken_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> taken_{false};
};

// A caller's file text and the shared name found for it.
struct SeenFile {
  const char* text = nullptr;
  const std::string* name = nullptr;
};

struct Registry {
  SpinLock lock;
  BlockRecord live{nullptr, nullptr, 0, nullptr, 0};  // the chain's anchor, not a block
  Int liveCount = 0;
  std::unordered_set<std::string> files;                     // every source file seen; never shrinks
  std::unordered_map<const char*, const std::string*> seen;  // a caller's text -> its file name
  // The names found last, by a hash of the text's address: blocks come from a few call sites again
  // and again, so most lookups end here without searching seen.
  static constexpr int kRecentBits = 4;
  std::array<SeenFile, size_t{1} << kRecentBits> recent{};
  Int calls = 0;
  Int failAt = 0;  // 0: no injection
  // The end of the file name whose allocations fail; empty: none.
  std::string failFrom;

  Registry() { live.prev = live.next = &live; }
  void Chain(BlockRecord* h) {
    h->prev = &live;
    h->next = live.next;
    live.next->prev = h;
    live.next = h;
    ++liveCount;
  }
  void Unchain(BlockRecord* h) {
    h->prev->next = h->next;
    h->next->prev = h->prev;
    --liveCount;
  }
};

Registry* NewRegistry() {
  HoldHeapSteady();  // before the first block, so that no block is mapped on its own
  return new Registry();
}

inline Registry& registry() {
  static Registry* r = NewRegistry();  // outlives every static destructor that may free
  return *r;
}

BlockRecord* RecordOf(void* p) { return static_cast<BlockRecord*>(p) - 1; }
void* BlockOf(BlockRecord* h) { return h + 1; }
// The bytes asked of the system for a block of size bytes with its record; 0 when it cannot be.
size_t SystemBytes(Int size) {
  const auto wanted = static_cast<size_t>(size == 0 ? 1 : size);
  return wanted > SIZE_MAX - sizeof(BlockRecord) ? 0 : wanted + sizeof(BlockRecord);
}

// The shared name of a caller's file text, looked up in seen (and added when new); kept as the
// text's recent entry.
const std::string* FindFileName(Registry& r, const char* file, SeenFile& recent) {
  const auto it = r.seen.find(file);
  const std::string* name = nullptr;
  if (it != r.seen.end() && std::strcmp(it->second->c_str(), file) == 0) {
    name = it->second;
  } else {
    name = &*r.files.insert(file).first;
    r.seen[file] = name;
  }
  recent = {file, name};
  return name;
}

// The shared name of a caller's file text. The text is compared, not only its address: a module
// loaded later may put another name where an unloaded one kept its own.
inline const std::string* FileName(Registry& r, const char* file) {
  if (!file) file = "";
  // The address times 2^64 over the golden ratio: its top bits depend on all of the address's.
  const std::uint64_t mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(file)) * 0x9E3779B97F4A7C15u;
  SeenFile& recent = r.recent[static_cast<size_t>(mixed >> (64 - Registry::kRecentBits))];
  if (recent.text == file && std::strcmp(recent.name->c_str(), file) == 0) return recent.name;
  return FindFileName(r, file, recent);
}

// Fills in the record of a block the system just gave and chains it; the caller holds the lock.
// Answers the caller's part of the block.
void* Keep(Registry& r, BlockRecord* h, Int size, const char* file, Int line) {
  h->size = size;
  h->file = FileName(r, file);
  h->line = line;
  r.Chain(h);
  return BlockOf(h);
}

// Counts one allocation request; true when it is the one to fail, or comes from the failing file.
bool countAndCheckFailure(Registry& r, const char* file) {
  ++r.calls;
  if (r.failAt != 0 && r.calls == r.failAt) {
    r.failAt = 0;
    return true;
  }
  if (r.failFrom.empty() || !file) return false;
  const std::string_view name(file);
  return name.size() >= r.failFrom.size() && name.substr(name.size() - r.failFrom.size()) == r.failFrom;
}
}  // namespace

void* SystemInterface::Alloc(Int size, const char* file, Int line) {
  if (size < 0) return nullptr;
  Registry& r = registry();
  // The system's allocator and the page requests run outside the lock: neither needs it, and a
  // thread waiting for it would spin through them. The request is counted, and the block kept,
  // under one taking of the lock; a block asked for a failure that is to be injected goes back.
  const size_t bytes = SystemBytes(size);
  auto* h = bytes == 0 ? nullptr : static_cast<BlockRecord*>(std::malloc(bytes));
  if (h) PrefaultHeapGrowth();  // the block's new pages made present at once
  {
    std::lock_guard guard(r.lock);
    if (!countAndCheckFailure(r, file) && h) return Keep(r, h, size, file, line);
  }
  std::free(h);
  return nullptr;
}

void* SystemInterface::AllocClear(Int size, const char* file, Int line) {
  void* p = Alloc(size, file, line);
  if (p && size > 0) std::memset(p, 0, static_cast<size_t>(size));
  return p;
}

void* SystemInterface::Realloc(void* p, Int size, const char* file, Int line) {
  if (!p) return Alloc(size, file, line);
  Registry& r = registry();
  // The block is out of the chain only while the lock is held, so the live blocks are always all
  // listed; a resize is rare enough to keep the system's call inside.
  void* kept = nullptr;
  {
    std::lock_guard guard(r.lock);
    if (size < 0 || countAndCheckFailure(r, file)) return nullptr;
    const size_t bytes = SystemBytes(size);
    if (bytes == 0) return nullptr;
    BlockRecord* h = RecordOf(p);
    r.Unchain(h);  // the system may move the block, and the chain must not point at the old place
    auto* q = static_cast<BlockRecord*>(std::realloc(h, bytes));
    if (!q) {
      r.Chain(h);
      return nullptr;
    }
    kept = Keep(r, q, size, file, line);
  }
  PrefaultHeapGrowth();
  return kept;
}

void SystemInterface::Free(void* p) {
  if (!p) return;
  Registry& r = registry();
  BlockRecord* h = RecordOf(p);
  {
    std::lock_guard guard(r.lock);
    r.Unchain(h);
  }
  std::free(h);
}

namespace hostmem {
Int LiveCount() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.liveCount;
}

std::vector<LiveBlock> LiveBlocks() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  std::vector<LiveBlock> out;
  for (const BlockRecord* h = r.live.next; h != &r.live; h = h->next) out.push_back({h->size, *h->file, h->line});
  return out;
}

void FailAllocationAfter(Int n) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.calls = 0;
  r.failAt = n < 0 ? 0 : n;
}

void FailAllocationsFrom(const char* file) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.failFrom = file ? file : "";
}

Int AllocationCalls() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.calls;
}

void ResetCounter() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.calls = 0;
}
}  // namespace hostmem
