#include "host/memory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace {
// What the host keeps of a live block: its source file is a name shared by every block from that
// file, so that tagging a block costs no copy of the path.
struct Tag {
  Int size;
  const std::string* file;
  Int line;
};

struct Registry {
  std::mutex lock;
  std::unordered_map<void*, Tag> live;
  std::unordered_set<std::string> files;                    // every source file seen; never shrinks
  std::unordered_map<const char*, const std::string*> seen;  // a caller's text -> its file name
  Int calls = 0;
  Int failAt = 0;  // 0: no injection
};

Registry& registry() {
  static Registry* r = new Registry();  // outlives every static destructor that may free
  return *r;
}

// The shared name of a caller's file text. The text is compared, not only its address: a module
// loaded later may put another name where an unloaded one kept its own.
const std::string* FileName(Registry& r, const char* file) {
  if (!file) file = "";
  const auto it = r.seen.find(file);
  if (it != r.seen.end() && std::strcmp(it->second->c_str(), file) == 0) return it->second;
  const std::string* name = &*r.files.insert(file).first;
  r.seen[file] = name;
  return name;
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
  r.live.emplace(p, Tag{size, FileName(r, file), line});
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
  r.live.erase(it);
  r.live.emplace(q, Tag{size, FileName(r, file), line});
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
  for (const auto& [ptr, tag] : r.live) out.push_back({tag.size, *tag.file, tag.line});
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
