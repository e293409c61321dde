/*
 * Keeps the process-wide list of module declarations behind one mutex. Declare appends, Withdraw
 * drops every entry equal to the pointer, and Declared returns a copy taken under the lock.
 */
#include "host/modules.h"

#include <algorithm>
#include <mutex>

namespace {
struct Registry {
  std::mutex lock;
  std::vector<const ModuleDeclaration*> list;
};
Registry& registry() {
  static Registry* r = new Registry();  // modules withdraw from static destructors
  return *r;
}
}  // namespace

namespace hostmodules {
void Declare(const ModuleDeclaration* decl) {
  if (!decl) return;
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.list.push_back(decl);
}

void Withdraw(const ModuleDeclaration* decl) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  // Removes all equal entries, so a pointer declared twice leaves at once; an unknown or null
  // pointer changes nothing.
  r.list.erase(std::remove(r.list.begin(), r.list.end(), decl), r.list.end());
}

std::vector<const ModuleDeclaration*> Declared() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.list;
}
}  // namespace hostmodules
