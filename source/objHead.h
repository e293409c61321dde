#pragma once
// Plug-in data behind the head generator Ohead.
#include "host/host.h"

class ObjHeadData : public ObjectData {
 public:
  static NodeData* Alloc();

  // Size of the spline editor on every curve parameter.
  UInt32 splineGuiSize = 0;
  // Effective outer eye-socket width of the last successful build (the rig places eyes by it).
  Float lastEffectiveVCEyeSktOu = 0.0;
};

Bool RegisterObjHead();
