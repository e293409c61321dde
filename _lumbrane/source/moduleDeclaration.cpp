/*
 * Declares a module to the host: the constructor keys both dependencies, points the declaration at
 * them and declares it, and the destructor withdraws it.
 */
#include "moduleDeclaration.h"

#include <cstring>

namespace {
// Both modules depend on the host's two frameworks, in this order.
const char* const kDependencies[] = {"net.host.application.framework", "net.host.core.framework"};
}  // namespace

UInt64 ModuleDependencyKey(const char* identifier) {
  UInt64 h = 0;
  // Bytes are read unsigned, and h wraps modulo 2^64.
  for (const char* c = identifier; *c; ++c) h = h * 31 + static_cast<unsigned char>(*c);
  const UInt64 length = std::strlen(identifier);
  // Bit 43 is always zero; for "ab", h = 97 * 31 + 98 = 3105 and the key is (2 << 44) + 3105.
  return (length << 44) + (h & ((UInt64(1) << 43) - 1));
}

StaticModuleDeclaration::StaticModuleDeclaration(const char* identifier, UInt32 flags, const char* unitName,
                                                 UInt32 unitFlags, const char* unitHeader) {
  for (Int32 i = 0; i < kDependencyCount; ++i)
    dependencies_[i] = ModuleDependency{kDependencies[i], ModuleDependencyKey(kDependencies[i])};
  declaration_.identifier = identifier;
  declaration_.flags = flags;
  declaration_.unit = ModuleTranslationUnit{unitName, unitFlags, unitHeader};
  declaration_.dependencies = dependencies_;
  declaration_.dependencyCount = kDependencyCount;
  hostmodules::Declare(&declaration_);
}

StaticModuleDeclaration::~StaticModuleDeclaration() {
  hostmodules::Withdraw(&declaration_);
  // The entries are cleared only after the withdrawal, so the host never sees them emptied.
  for (ModuleDependency& d : dependencies_) d = ModuleDependency{};
}
