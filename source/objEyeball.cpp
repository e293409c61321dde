/*
 * Registers the eyeball generator and creates its data through the plug-in allocator, tagged with
 * source file and line.
 */
#include "objEyeball.h"

#include "pluginAlloc.h"
#include "pluginIds.h"
#include "resourceStrings.h"

NodeData* ObjEyeballData::Alloc() { return AllocPluginData<ObjEyeballData>(__FILE__, __LINE__); }

Bool RegisterObjEyeball() {
  return RegisterObjectPluginRow({ID_OEYEBALL, IDS_OEYEBALL, OBJECT_GENERATOR, ObjEyeballData::Alloc, "Oeyeball", "Oeyeball.tif"});
}
