#pragma once
// Plug-in data behind the eyeball generator Oeyeball.
#include "host/host.h"

class ObjEyeballData : public ObjectData {
 public:
  // A zero-filled data object from the host allocator; null when memory is short.
  static NodeData* Alloc();

  // The material links read at the last read of the parameters (not owned).
  BaseMaterial* scleraMaterial = nullptr;
  BaseMaterial* irisMaterial = nullptr;
  BaseMaterial* pupilMaterial = nullptr;
  BaseMaterial* corneaMaterial = nullptr;
};

Bool RegisterObjEyeball();
