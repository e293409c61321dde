#pragma once
// The host's module system: modules declare themselves (identifier, flags, translation unit and
// dependencies) during static initialisation and withdraw when they are unloaded.
#include <vector>

#include "host/types.h"

struct ModuleDependency {
  const char* identifier = nullptr;
  UInt64 key = 0;
};

struct ModuleTranslationUnit {
  const char* name = nullptr;
  UInt32 flags = 0;
  const char* header = nullptr;  // header registered for the unit, or null
};

struct ModuleDeclaration {
  const char* identifier = nullptr;
  UInt32 flags = 0;
  ModuleTranslationUnit unit;
  const ModuleDependency* dependencies = nullptr;
  Int32 dependencyCount = 0;
};

namespace hostmodules {
HOST_API void Declare(const ModuleDeclaration* decl);
HOST_API void Withdraw(const ModuleDeclaration* decl);
// Declarations in the order they were made.
HOST_API std::vector<const ModuleDeclaration*> Declared();
}  // namespace hostmodules
