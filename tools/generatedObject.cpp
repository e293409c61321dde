#include "generatedObject.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/generate.h"
#include "parameterText.h"

PolygonObject* GenerateObject(const PluginScene& scene) {
  ExecutePasses(scene.Document());
  return dynamic_cast<PolygonObject*>(scene.Object()->GetCache());
}

void ExplainNothingGenerated(const char* command, const PluginScene& scene, const char* withinLimits) {
  const auto outside = ParametersOutsideLimits(scene.Parameters(), *scene.Object()->GetDataInstance());
  std::fprintf(stderr, "quorventa-host: %s: no object was generated: ", command);
  if (outside.empty()) {
    std::fprintf(stderr, "%s\n", withinLimits);
    return;
  }
  std::fprintf(stderr, "parameters outside their limits:\n");
  for (const std::string& text : outside) std::fprintf(stderr, "  %s\n", text.c_str());
}
