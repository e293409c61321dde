#pragma once
// What a generator plug-in's object made in a generate pass, and why it made nothing.
#include <string>

#include "host/host.h"
#include "pluginScene.h"

// Runs the passes on the scene's document; the polygon object the scene's object generated, or null.
PolygonObject* GenerateObject(const PluginScene& scene);

// Why the scene's object generated nothing, as the lines to show: the values outside their limits
// (a stored scene can hold them) when the object builds with those at a fresh object's defaults;
// else withinLimits, followed by any values outside their limits. May rebuild the scene's object
// to find out.
std::string NothingGeneratedReason(const PluginScene& scene, const char* withinLimits);
// Says on standard error, as the command's error, that nothing was generated and why.
void ExplainNothingGenerated(const char* command, const PluginScene& scene, const char* withinLimits);
