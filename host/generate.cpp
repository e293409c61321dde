#include "host/generate.h"

#include "host/nodedata.h"
#include "host/plugins.h"

Bool IsGenerator(const BaseObject* op) {
  if (!op || !op->GetNodeData()) return false;
  const PluginInfo* plugin = hostplugins::Find(op->GetType());
  return plugin && (plugin->info & OBJECT_GENERATOR) != 0;
}

BaseObject* GenerateObject(BaseObject* op) {
  if (!IsGenerator(op)) return nullptr;
  // Object plug-ins are registered with ObjectData allocators only.
  auto* data = static_cast<ObjectData*>(op->GetNodeData());
  HierarchyHelp hh;
  op->StoreCache(data->GetVirtualObjects(op, &hh));
  return op->GetCache(&hh);
}

void RunGeneratePass(BaseDocument* doc) {
  if (!doc) return;
  for (BaseObject* op : doc->CollectObjects())
    if (IsGenerator(op)) GenerateObject(op);
}

Bool ExecutePasses(BaseDocument* doc) {
  if (!doc) return false;
  // The execution pass goes here, before generation, once execution is part of the stand-in:
  // AddToExecution collects the objects by priority and Execute runs them.
  RunGeneratePass(doc);
  return true;
}
