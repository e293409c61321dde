#pragma once
// A module's declaration to the host's module system, made during static initialisation and
// withdrawn (its entries released) when the module is unloaded.
#include "host/modules.h"
#include "host/types.h"

// The key of a dependency: h = h * 31 + c over the identifier's characters (64-bit, wrapping);
// the key is the identifier's length shifted left by 44 plus the low 43 bits of h.
UInt64 ModuleDependencyKey(const char* identifier);

class StaticModuleDeclaration {
 public:
  StaticModuleDeclaration(const char* identifier, UInt32 flags, const char* unitName, UInt32 unitFlags,
                          const char* unitHeader);
  ~StaticModuleDeclaration();
  StaticModuleDeclaration(const StaticModuleDeclaration&) = delete;
  StaticModuleDeclaration& operator=(const StaticModuleDeclaration&) = delete;

  const ModuleDeclaration& Declaration() const { return declaration_; }

 private:
  static constexpr Int32 kDependencyCount = 2;
  ModuleDependency dependencies_[kDependencyCount];
  ModuleDeclaration declaration_;
};
