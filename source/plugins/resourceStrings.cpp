/*
 * Every string lookup goes through one function-local resource, built on first use.
 */
#include "resourceStrings.h"

GeResource& ModuleResource() {
  static GeResource resource;
  return resource;
}

String GeLoadString(Int32 id) { return ModuleResource().LoadString(id); }
