#include "host/memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {
struct Registry {
  std::mutex lock;
  std::unordered_map<void*, hostmem::LiveBlock> live;
  Int calls = 0;
  Int failAt = 0;  // 0: no injection
};

Registry& registry() {
  static Registry* r = new Registry();  // outlives every static destructor that may free
  return *r;
}

// Counts one allocation request; true when it is the one to fail.
bool countAndCheckFailure(Registry& r) {
  ++r.calls;
  if (r.failAt != 0 && r.calls == r.failAt) {
    r.failAt = 0;
    return true;
  }
  return false;
}
}  // namespace

void* SystemInterface::Alloc(Int size, const char* file, Int line) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  if (size < 0 || countAndCheckFailure(r)) return nullptr;
  void* p = std::malloc(size == 0 ? 1 : static_cast<size_t>(size));
  if (!p) return nullptr;
  r.live.emplace(p, hostmem::LiveBlock{size, file ? file : "", line});
  return p;
}

void* SystemInterface::AllocClear(Int size, const char* file, Int line) {
  void* p = Alloc(size, file, line);
  if (p && size > 0) std::memset(p, 0, static_cast<size_t>(size));
  return p;
}

void* SystemInterface::Realloc(void* p, Int size, const char* file, Int line) {
  if (!p) return Alloc(size, file, line);
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  auto it = r.live.find(p);
  if (it == r.live.end() || size < 0 || countAndCheckFailure(r)) return nullptr;
  void* q = std::realloc(p, size == 0 ? 1 : static_cast<size_t>(size));
  if (!q) return nullptr;
  hostmem::LiveBlock block{size, file ? file : "", line};
  r.live.erase(it);
  r.live.emplace(q, std::move(block));
  return q;
}

void SystemInterface::Free(void* p) {
  if (!p) return;
  Registry& r = registry();
  {
    std::lock_guard guard(r.lock);
    r.live.erase(p);
  }
  std::free(p);
}

namespace hostmem {
Int LiveCount() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return static_cast<Int>(r.live.size());
}

std::vector<LiveBlock> LiveBlocks() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  std::vector<LiveBlock> out;
  for (const auto& [ptr, block] : r.live) out.push_back(block);
  return out;
}

void FailAllocationAfter(Int n) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.calls = 0;
  r.failAt = n < 0 ? 0 : n;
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
