// The module's declaration to the host's module system.
#include "moduleDeclaration.h"

namespace {
const StaticModuleDeclaration g_quorventaModule("net.tarvizel.host-plugins.Quorventa", 0, "register", 0x100,
                                                "core/errorbase");
}  // namespace

const ModuleDeclaration& QuorventaModuleDeclaration() { return g_quorventaModule.Declaration(); }
