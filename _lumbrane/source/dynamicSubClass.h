#pragma once
// A wrapper that holds one host object and, when it owns it, frees it: the base of the toolkit's
// wrappers over host classes that are allocated by the host.
#include "host/types.h"

template <typename T, typename AllocT>
class dynamicSubClass {
 public:
  dynamicSubClass() = default;
  virtual ~dynamicSubClass() = default;
  dynamicSubClass(const dynamicSubClass&) = delete;
  dynamicSubClass& operator=(const dynamicSubClass&) = delete;

  T* file = nullptr;  // the host object, null when none could be had
  Int32 owned = 0;    // 1 when this wrapper frees it
};
