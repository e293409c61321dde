#pragma once
// Plug-in data behind the head rig OheadBld.
#include "host/host.h"

class ObjHeadBld : public ObjectData {
 public:
  static NodeData* Alloc();

  // The container's dirty count at the start of the last successful re-layout.
  UInt32 lastDirty = 0;
};

Bool RegisterObjHeadBld();
