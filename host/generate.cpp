#include "host/generate.h"

#include <memory>
#include <vector>

#include "host/nodedata.h"
#include "host/plugins.h"
#include "host/prioritylist.h"

namespace {
// The objects of doc as the pass starts, each with its alive token.
struct SceneSnapshotEntry {
  BaseObject* op;
  std::shared_ptr<BaseList2D*> alive;
  bool Alive() const { return *alive != nullptr; }
};

std::vector<SceneSnapshotEntry> snapshot(const BaseDocument* doc) {
  std::vector<SceneSnapshotEntry> out;
  for (BaseObject* op : doc->CollectObjects()) out.push_back({op, op->GetAliveToken()});
  return out;
}
}  // namespace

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

void RunExecutionPass(BaseDocument* doc) {
  if (!doc) return;
  PriorityList list;
  for (const SceneSnapshotEntry& e : snapshot(doc)) {
    if (!e.Alive()) continue;
    // Object plug-ins are registered with ObjectData allocators only.
    if (auto* data = static_cast<ObjectData*>(e.op->GetNodeData())) data->AddToExecution(e.op, &list);
  }
  list.Sort();
  for (const PriorityList::Entry& e : list.Entries()) {
    if (!e.Alive()) continue;
    auto* op = static_cast<BaseObject*>(e.node);
    // An object that fails (out of memory) tries again in the next pass; the others still run.
    if (auto* data = static_cast<ObjectData*>(op->GetNodeData())) data->Execute(op, doc, nullptr, e.priority, e.flags);
  }
}

void RunGeneratePass(BaseDocument* doc) {
  if (!doc) return;
  for (const SceneSnapshotEntry& e : snapshot(doc))
    if (e.Alive() && IsGenerator(e.op)) GenerateObject(e.op);
}

Bool ExecutePasses(BaseDocument* doc) {
  if (!doc) return false;
  RunExecutionPass(doc);
  RunGeneratePass(doc);
  return true;
}
