#pragma once
// The plug-in registry. Registering an object plug-in reads its description file
// (<plug-in folder>/res/description/<description>.res) and keeps a copy of its icon.
#include <vector>

#include "host/bitmap.h"
#include "host/hoststring.h"
#include "host/nodedata.h"
#include "host/types.h"

constexpr Int32 OBJECT_GENERATOR = 4;

struct PluginInfo {
  Int32 id = 0;
  String name;
  Int32 info = 0;
  DataAllocator* allocator = nullptr;
  String description;
  Int32 iconWidth = 0;
  Int32 iconHeight = 0;
  String iconFile;
};

// True when registered. Fails for an id already taken, a missing allocator, an unreadable
// description, or an injected failure.
HOST_API Bool RegisterObjectPlugin(Int32 id, const String& name, Int32 info, DataAllocator* allocator,
                                   const String& description, BaseBitmap* icon, Int32 disklevel);

namespace hostplugins {
HOST_API std::vector<PluginInfo> Registered();
HOST_API const PluginInfo* Find(Int32 id);
// Makes the n-th registration from now fail (1 = the next); 0 switches it off.
HOST_API void FailRegistrationOn(Int n);
// Forgets every registration (and its description).
HOST_API void Clear();
// Why the last registration failed ("" after a success).
HOST_API std::string LastError();
}  // namespace hostplugins
