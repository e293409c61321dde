// The toolkit declares itself as a module of its own.
#include "moduleDeclaration.h"

namespace {
const StaticModuleDeclaration g_lumbraneModule("net.tarvizel.host-plugins.lumbrane", 0x1000, "register", 0, nullptr);
}  // namespace

// Referenced by the module so that the linker keeps this unit.
extern const void* const g_lumbraneModuleDeclaration = &g_lumbraneModule;
