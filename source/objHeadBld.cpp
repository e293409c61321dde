#include "objHeadBld.h"

#include "pluginAlloc.h"
#include "pluginIds.h"
#include "resourceStrings.h"

// Bits 11 and 15: no generate operation; the rig works through execution.
constexpr Int32 kHeadBldInfo = 0x8800;

NodeData* ObjHeadBld::Alloc() { return AllocPluginData<ObjHeadBld>(__FILE__, __LINE__); }

Bool RegisterObjHeadBld() {
  return RegisterObjectPluginRow({ID_OHEADBLD, IDS_OHEADBLD, kHeadBldInfo, ObjHeadBld::Alloc, "OheadBld", "OheadBld.tif"});
}
