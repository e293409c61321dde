#pragma once
// A document holding one object of a registered object plug-in: the scene a command works on.
#include <string>

#include "host/host.h"

// The registered plug-in whose description is descriptionName; null for none.
const PluginInfo* PluginByDescription(const std::string& descriptionName);

// Frees the document and the object when it ends (before the module is unloaded, since the
// object's plug-in data lives in the module).
class PluginScene {
 public:
  PluginScene() = default;
  ~PluginScene();
  PluginScene(const PluginScene&) = delete;
  PluginScene& operator=(const PluginScene&) = delete;

  // Creates the document and the object of the plug-in whose description is descriptionName,
  // named after the plug-in and initialised by it. False with a reason.
  bool Create(const std::string& descriptionName, std::string* error);
  BaseDocument* Document() const { return doc_; }
  BaseObject* Object() const { return op_; }
  const Description& Parameters() const { return description_; }

 private:
  BaseDocument* doc_ = nullptr;
  BaseObject* op_ = nullptr;
  Description description_;
};
