#include "generatedObject.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/generate.h"
#include "host/plugins.h"
#include "parameterText.h"

PolygonObject* GenerateObject(const PluginScene& scene) {
  ExecutePasses(scene.Document());
  return dynamic_cast<PolygonObject*>(scene.Object()->GetCache());
}

namespace {
// Whether the scene's object builds once the given parameters hold the values a freshly made
// object holds. A value outside its limits is the reason only when it does: the module may well
// cope with it and fail for another parameter. Changes the scene (which failed anyway).
bool buildsWithDefaults(const PluginScene& scene, const std::vector<Int32>& ids) {
  const PluginInfo* plugin = hostplugins::Find(scene.Object()->GetType());
  PluginScene fresh;
  std::string error;
  if (!plugin || !fresh.Create(plugin->description.Str(), &error)) return false;
  BaseContainer* bc = scene.Object()->GetDataInstance();
  for (Int32 id : ids) {
    const GeData* d = fresh.Object()->GetDataInstance()->GetDataPointer(id);
    if (!d) return false;
    bc->SetData(id, *d);
  }
  scene.Object()->SetDirty(DIRTYFLAGS::DATA);
  return GenerateObject(scene) != nullptr;
}
}  // namespace

std::string NothingGeneratedReason(const PluginScene& scene, const char* withinLimits) {
  std::vector<std::string> outside;
  std::vector<Int32> ids;
  for (const DescriptionEntry& e : scene.Parameters().Entries()) {
    std::string text = OutsideLimitsText(e, *scene.Object()->GetDataInstance());
    if (text.empty()) continue;
    outside.push_back(std::move(text));
    ids.push_back(e.id);
  }
  if (outside.empty()) return withinLimits;
  std::string reason = buildsWithDefaults(scene, ids)
                           ? std::string("parameters outside their limits:")
                           : std::string(withinLimits) +
                                 "; it fails with these at their defaults too, though they are outside their limits:";
  for (const std::string& text : outside) reason += "\n  " + text;
  return reason;
}

void ExplainNothingGenerated(const char* command, const PluginScene& scene, const char* withinLimits) {
  std::fprintf(stderr, "quorventa-host: %s: no object was generated: %s\n", command,
               NothingGeneratedReason(scene, withinLimits).c_str());
}
