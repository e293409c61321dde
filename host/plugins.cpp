/*
 * Keeps one process-wide registry of object plug-ins behind a recursive mutex. A registration
 * passes, in order, the injected-failure countdown, the allocator check, the duplicate-id check
 * and the parse of its description file, whose name must match the one asked for; only then are
 * its description template handed to hostdesc and its info stored. Any failure records its reason
 * for LastError and stores nothing.
 */
#include "host/plugins.h"

#include <deque>
#include <mutex>
#include <utility>

#include "host/basefile.h"
#include "host/description.h"

namespace {
struct Registry {
  std::recursive_mutex lock;
  std::deque<PluginInfo> plugins;  // deque: Find's pointers stay valid as plug-ins are added
  Int failIn = 0;
  std::string lastError;
};

Registry& registry() {
  // A function-local static is built on first use, so registrations from other files' static
  // initializers find it ready.
  static Registry r;
  return r;
}
}  // namespace

Bool RegisterObjectPlugin(Int32 id, const String& name, Int32 info, DataAllocator* allocator,
                          const String& description, BaseBitmap* icon, Int32) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  auto fail = [&](const std::string& why) {
    r.lastError = why;
    return false;
  };
  // Countdown: failIn 2 lets the next call through (down to 1) and fails the one after; 0 means
  // off.
  if (r.failIn != 0 && --r.failIn == 0) return fail("registration failure injected");
  if (!allocator) return fail("no allocator");
  for (const auto& p : r.plugins)
    if (p.id == id) return fail("id " + std::to_string(id) + " already registered");
  DescriptionTemplate t;
  std::string error;
  const Filename file = GeGetPluginPath() + Filename("res") + Filename("description") +
                        Filename(description + String(".res"));
  if (!ParseDescriptionFile(file, t, &error)) return fail(error);
  if (!(t.name == description)) return fail(file.GetSystemPath() + ": describes " + t.name.Str());
  PluginInfo p;
  p.id = id;
  p.name = name;
  p.info = info;
  p.allocator = allocator;
  p.description = description;
  if (icon) {
    p.iconWidth = icon->GetBw();
    p.iconHeight = icon->GetBh();
    p.iconFile = icon->GetSource().GetFileString();
  }
  hostdesc::Register(id, std::move(t));
  r.plugins.push_back(p);
  r.lastError.clear();
  return true;
}

namespace hostplugins {
std::vector<PluginInfo> Registered() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return {r.plugins.begin(), r.plugins.end()};
}

// The pointer stays valid while plug-ins are added, but Clear destroys the entries it points to.
const PluginInfo* Find(Int32 id) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  for (const auto& p : r.plugins)
    if (p.id == id) return &p;
  return nullptr;
}

void FailRegistrationOn(Int n) {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  // A negative count switches injection off, as 0 does.
  r.failIn = n < 0 ? 0 : n;
}

void Clear() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  r.plugins.clear();
  r.failIn = 0;
  r.lastError.clear();
  hostdesc::Clear();
}

std::string LastError() {
  Registry& r = registry();
  std::lock_guard guard(r.lock);
  return r.lastError;
}
}  // namespace hostplugins
