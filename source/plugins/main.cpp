// The module's entry point: the host's start-up, message and shut-down calls.
#include <thread>

#include "host/host.h"
#include "objEyeball.h"
#include "objHead.h"
#include "objHeadBld.h"
#include "resourceStrings.h"

#define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#define MODULE_DATA __attribute__((visibility("default")))

const ModuleDeclaration& QuorventaModuleDeclaration();
extern const void* const g_lumbraneModuleDeclaration;

namespace {
void DefaultCpuYield() { std::this_thread::yield(); }

// Shared by every entry call: initCount counts nested ENTRY_INIT calls, and only the first call
// that passes the checks stores the host table and a copy of the path.
struct ModuleState {
  Int32 initCount = 0;
  const HostTable* hostTable = nullptr;
  String* pluginPath = nullptr;  // kept from the first initialisation call
};

// A function-local static, so it is constructed on first use, whichever entry call comes first.
ModuleState& state() {
  static ModuleState s;
  return s;
}

// Registers in this order and stops at the first registration that fails, because &&
// short-circuits.
Bool PluginStart() { return RegisterObjEyeball() && RegisterObjHeadBld() && RegisterObjHead(); }

void PluginEnd() {}

Bool PluginMessage(Int32 id, void*) {
  switch (id) {
    // Needs the path stored by InitSys; fails when the resource does not load or lacks any string
    // from kFirstStringId to kLastStringId.
    case ENTRY_INIT_RESOURCES:
      return state().pluginPath && ModuleResource().Init(Filename(*state().pluginPath)) &&
             ModuleResource().HoldsStrings(kFirstStringId, kLastStringId);
    case 0:
    case 1001:
      return true;
    default:
      return false;
  }
}

Int32 InitSys(const HostTable* table, const char* path) {
  ModuleState& s = state();
  // A repeat call only counts and reports success. A failing first call resets the count, so the
  // next call checks again.
  if (++s.initCount > 1) return 1;
  if (!table || table->version < HOST_API_VERSION || !path || !*path) {
    s.initCount = 0;
    return -3;
  }
  s.pluginPath = HOST_NEW(String, path);
  if (!s.pluginPath) {
    s.initCount = 0;
    return -3;
  }
  s.hostTable = table;
  return 1;
}

void EndSys() {
  ModuleState& s = state();
  // An unmatched end is ignored, and only the last end frees. With two inits, the first end leaves
  // the count at 1 and the second frees the path.
  if (s.initCount == 0 || --s.initCount > 0) return;
  PluginEnd();
  ModuleResource().Free();
  HostDelete(s.pluginPath);
  s.pluginPath = nullptr;
  s.hostTable = nullptr;
}
}  // namespace

// The module's data exports: its declaration and the yield used by waiting spin locks.
extern "C" {
MODULE_DATA extern const ModuleDeclaration* const g_privateBinary;
MODULE_DATA extern void (*g_CpuYieldDelegate)();
const ModuleDeclaration* const g_privateBinary = &QuorventaModuleDeclaration();
void (*g_CpuYieldDelegate)() = &DefaultCpuYield;
}

MODULE_EXPORT Int32 module_main(Int32 type, void* p1, void* p2, void*) {
  (void)g_lumbraneModuleDeclaration;
  switch (type) {
    case ENTRY_INIT:
      return InitSys(static_cast<const HostTable*>(p1), static_cast<const char*>(p2));
    case ENTRY_START:
      return PluginStart() ? 1 : 0;
    case ENTRY_END:
      EndSys();
      return 1;
    case ENTRY_INIT_VERSION:
      return 5;
    case ENTRY_MESSAGE:
      // A handled message gives 1; an unhandled or failed one gives -1.
      return PluginMessage(MessageIdFromArgument(p1), p2) ? 1 : -1;
    default:
      return -1;
  }
}
