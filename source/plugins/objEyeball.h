#pragma once
// Plug-in data behind the eyeball generator Oeyeball.
#include "eyeballParams.h"
#include "host/host.h"
#include "host/pointobject.h"

class EyeballObject;

// Description ids of Oeyeball: the ring segments, then part by part (show flag first, material
// link last), then the two buttons.
enum OeyeballDescId : Int32 {
  OEYEBALL_RING_SEGMENTS = 1000,
  OEYEBALL_SHOW_SCLERA = 1001,
  OEYEBALL_DIAMETER = 1002,
  OEYEBALL_SCLERA_LAT_STEP = 1003,
  OEYEBALL_SCLERA_MATERIAL = 1004,
  OEYEBALL_SHOW_IRIS = 1005,
  OEYEBALL_IRIS_DIAMETER = 1006,
  OEYEBALL_IRIS_SPHERE_DIAMETER = 1007,
  OEYEBALL_IRIS_ROWS = 1008,
  OEYEBALL_PUPIL_DEPTH = 1009,
  OEYEBALL_PUPIL_FADE_ROWS = 1010,
  OEYEBALL_PUPIL_FADE_EXPONENT = 1011,
  OEYEBALL_IRIS_MATERIAL = 1012,
  OEYEBALL_SHOW_PUPIL = 1013,
  OEYEBALL_PUPIL_DIAMETER = 1014,
  OEYEBALL_PUPIL_LAT_STEP = 1015,
  OEYEBALL_PUPIL_MATERIAL = 1016,
  OEYEBALL_SHOW_CORNEA = 1017,
  OEYEBALL_CORNEA_DIAMETER = 1018,
  OEYEBALL_CORNEA_SPHERE_DIAMETER = 1019,
  OEYEBALL_CORNEA_ROWS = 1020,
  OEYEBALL_CORNEA_MATERIAL = 1021,
  OEYEBALL_FIX = 1022,
  OEYEBALL_RESET = 1023,
};

// The choice items of OEYEBALL_PUPIL_FADE_EXPONENT are the exponent plus this.
constexpr Int32 kFadeExponentItemOffset = 1199;

class ObjEyeballData : public ObjectData {
 public:
  // A zero-filled data object from the host allocator; null when memory is short.
  static NodeData* Alloc();
  ~ObjEyeballData() override;

  // Writes the defaults and gives the node a phong tag (angle limit on, 60 degrees).
  Bool Init(GeListNode* node) override;
  // Handles the buttons: Fix clamps the parameters, Reset asks and then writes the defaults.
  Bool Message(GeListNode* node, Int32 type, void* data) override;
  // The cache while it is valid, else a new build; null when the parameters are rejected.
  BaseObject* GetVirtualObjects(BaseObject* op, HierarchyHelp* hh) override;

  // Writes the record into container ids 1000 to 1020 (diameters for radii); material links untouched.
  void WriteParams(GeListNode* node, const EyeballParams& params);
  // Reads the container into the record (absent ids read 0 or false); refreshes the material links.
  void ReadParams(GeListNode* node, EyeballParams& params);
  void WriteDefaults(GeListNode* node);
  // Clamps the parameters; writes them back only when something changed.
  void FixParams(GeListNode* node);
  // A new polygon object with the four parts, their selection and texture tags and the node's
  // tags; null (nothing left allocated) when anything fails. The caller owns the result.
  PolygonObject* BuildEyeball(BaseObject* op);
  // One polygon-selection tag per part, named after it; the object's selections are cleared after.
  Bool AddPartSelections(EyeballObject& builder);
  // One texture tag per set material link, restricted to its part's selection tag.
  Bool AddPartTextures(EyeballObject& builder);

  // The material links read at the last read of the parameters (not owned).
  BaseMaterial* scleraMaterial = nullptr;
  BaseMaterial* irisMaterial = nullptr;
  BaseMaterial* pupilMaterial = nullptr;
  BaseMaterial* corneaMaterial = nullptr;
};

Bool RegisterObjEyeball();
