/*
 * Gives the default answers of the plug-in data base classes: initialisation and messages succeed,
 * every parameter is enabled, and an object generates nothing, joins no execution list and reports
 * OK.
 */
#include "host/nodedata.h"

#include "host/basenode.h"
#include "host/description.h"

Bool NodeData::Init(GeListNode*) { return true; }
Bool NodeData::Message(GeListNode*, Int32, void*) { return true; }

Bool NodeData::GetDDescription(GeListNode* node, Description* description, DESCFLAGS_DESC& flags) {
  // Fails when either pointer is null or the node type's description does not load; flags are
  // written only on success.
  if (!description || !node || !description->LoadDescription(node->GetType())) return false;
  flags = DESCFLAGS_DESC::LOADED;
  return true;
}

Bool NodeData::GetDEnabling(GeListNode*, const DescID&, const GeData&, DESCFLAGS_ENABLE, const BaseContainer*) {
  return true;
}

BaseObject* ObjectData::GetVirtualObjects(BaseObject*, HierarchyHelp*) { return nullptr; }
Bool ObjectData::AddToExecution(BaseObject*, PriorityList*) { return false; }
EXECUTIONRESULT ObjectData::Execute(BaseObject*, BaseDocument*, BaseThread*, Int32, EXECUTIONFLAGS) {
  return EXECUTIONRESULT::OK;
}
