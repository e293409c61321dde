#pragma once
// The scene a sub-command works on, set up from its command line.
#include <string>
#include <vector>

#include "pluginScene.h"

// How the command line's values reach the object: as stored values only, or as the user sets them
// (each followed by the host's message that the user set it).
enum class SetBy { kValue, kUser };

// Creates scene with an object of the plug-in described as description and sets the assignments
// on it. On failure prints the reason as the command's error and answers kExitModuleFailed (no
// object) or kExitUsage (a refused assignment); kExitOk otherwise.
int SetUpCommandScene(PluginScene& scene, const char* command, const char* description,
                      const std::vector<std::string>& assignments, SetBy setBy);
