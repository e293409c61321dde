/*
 * Registers the head generator and creates its data through the plug-in allocator, tagged with
 * source file and line.
 */
#include "objHead.h"

#include "pluginAlloc.h"
#include "pluginIds.h"
#include "resourceStrings.h"

NodeData* ObjHeadData::Alloc() { return AllocPluginData<ObjHeadData>(__FILE__, __LINE__); }

Bool RegisterObjHead() {
  return RegisterObjectPluginRow({ID_OHEAD, IDS_OHEAD, OBJECT_GENERATOR, ObjHeadData::Alloc, "Ohead", "Ohead.tif"});
}
