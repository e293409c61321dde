/*
 * Looks objects up in kCommandObjects, either by the user's name or from a plug-in type through
 * its registered plug-in's description; the result is null when nothing matches.
 */
#include "commandObjects.h"

#include "host/plugins.h"

const CommandObject* FindCommandObject(const std::string& name) {
  for (const CommandObject& o : kCommandObjects)
    if (name == o.name) return &o;
  return nullptr;
}

const char* CommandObjectName(Int32 type) {
  const PluginInfo* plugin = hostplugins::Find(type);
  if (!plugin) return nullptr;
  for (const CommandObject& o : kCommandObjects)
    if (plugin->description.Str() == o.description) return o.name;
  return nullptr;
}
