// The module's declaration to the host's module system.
#include "moduleDeclaration.h"

namespace {
const StaticModuleDeclaration g_quorventaModule("net.tarvizel.c4d-plugins.Quorventa", 0, "register", 0x100,
                                                "maxon/errorbase");
}  // namespace

const ModuleDeclaration& QuorventaModuleDeclaration() { return g_quorventaModule.Declaration(); }
