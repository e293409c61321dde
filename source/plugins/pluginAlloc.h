#pragma once
// Plug-in data objects live in zero-filled blocks of the host allocator, tagged with the source
// location of the allocating plug-in; the host frees them through their virtual destructor.
// Registration rows: one per object plug-in.
#include <new>

#include "host/host.h"

template <typename T>
T* AllocPluginData(const char* file, Int line) {
  void* mem = SystemInterface::AllocClear(static_cast<Int>(sizeof(T)), file, line);
  return mem ? new (mem) T() : nullptr;
}

struct ObjectPluginRow {
  Int32 id;
  Int32 nameStringId;
  Int32 info;
  DataAllocator* allocator;
  const char* description;
  const char* iconFile;
};

// Loads the icon from res/, registers the plug-in and answers the registration's result; false,
// nothing registered, when the icon cannot be loaded.
Bool RegisterObjectPluginRow(const ObjectPluginRow& row);
