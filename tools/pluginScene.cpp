/*
 * Finds a registered plug-in by its description name and builds a document that holds one object
 * of it; the destructor releases whichever of the two it owns.
 */
#include "pluginScene.h"

PluginScene::~PluginScene() {
  // The object goes with its document; a lone object only when it was never inserted.
  if (doc_) {
    BaseDocument::Free(doc_);
  } else if (op_) {
    BaseObject::Free(op_);
  }
}

const PluginInfo* PluginByDescription(const std::string& descriptionName) {
  const PluginInfo* plugin = nullptr;
  for (const PluginInfo& p : hostplugins::Registered())
    if (p.description.Str() == descriptionName) plugin = hostplugins::Find(p.id);
  return plugin;
}

bool PluginScene::Create(const std::string& descriptionName, std::string* error) {
  const PluginInfo* plugin = PluginByDescription(descriptionName);
  if (!plugin) {
    *error = "no plug-in with the description " + descriptionName + " is registered";
    return false;
  }
  if (!description_.LoadDescription(plugin->id)) {
    *error = "the description " + descriptionName + " is not loaded";
    return false;
  }
  doc_ = BaseDocument::Alloc();
  op_ = doc_ ? BaseObject::Alloc(plugin->id) : nullptr;
  // When doc_ was allocated but the object was not, doc_ stays set and the destructor frees it.
  if (!op_) {
    *error = "cannot create the " + descriptionName + " object";
    return false;
  }
  op_->SetName(plugin->name);
  doc_->InsertObject(op_, nullptr, nullptr);
  return true;
}
