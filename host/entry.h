#pragma once
// The module entry protocol: the host calls the module's module_main(type, p1, p2, p3).
//   1 (INIT)      p1: const HostTable*, p2: const char* plug-in folder (UTF-8) or null
//   2 (START)     register the plug-ins
//   3 (END)       balances a type-1 call
//   4 (INIT_VERSION)
//   6 (MESSAGE)   p1: the message id (as an integer in the pointer), p2: its data
#include <cstdint>

#include "host/types.h"

constexpr Int32 ENTRY_INIT = 1;
constexpr Int32 ENTRY_START = 2;
constexpr Int32 ENTRY_END = 3;
constexpr Int32 ENTRY_INIT_VERSION = 4;
constexpr Int32 ENTRY_MESSAGE = 6;

// Plug-in message sent with ENTRY_MESSAGE: load the module's resources.
constexpr Int32 ENTRY_INIT_RESOURCES = 1;

constexpr Int32 HOST_API_VERSION = 20042;

struct HostTable {
  Int32 version = HOST_API_VERSION;
};

using ModuleEntry = Int32 (*)(Int32 type, void* p1, void* p2, void* p3);

inline void* MessageIdArgument(Int32 id) { return reinterpret_cast<void*>(static_cast<intptr_t>(id)); }
inline Int32 MessageIdFromArgument(void* p) { return static_cast<Int32>(reinterpret_cast<intptr_t>(p)); }
