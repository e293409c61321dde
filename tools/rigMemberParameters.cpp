/*
 * Spots assignments given to a head rig that belong to its head or eyeballs. It applies them to a
 * throwaway container to find the first refusal, then checks whose id that is.
 */
#include "rigMemberParameters.h"

#include "commandErrors.h"
#include "parameterText.h"
#include "pluginScene.h"

namespace {
bool loadDescription(const char* descriptionName, Description& out) {
  const PluginInfo* plugin = PluginByDescription(descriptionName);
  return plugin && out.LoadDescription(plugin->id);
}
}  // namespace

std::string MisplacedRigParameter(const std::vector<std::string>& assignments) {
  Description rig, head, eye;
  if (!loadDescription("OheadBld", rig) || !loadDescription("Ohead", head) || !loadDescription("Oeyeball", eye))
    return "";
  // The rig's own check on a scratch container finds the first assignment it refuses.
  BaseContainer scratch;
  for (const std::string& assignment : assignments) {
    std::string error;
    if (ApplyAssignment(rig, "rig", scratch, assignment, &error)) continue;
    const size_t eq = assignment.find('=');
    if (eq == std::string::npos) return "";
    const std::string id = assignment.substr(0, eq);
    const bool ofHead = FindParameter(head, id) != nullptr;
    const bool ofEyes = FindParameter(eye, id) != nullptr;
    // An id the rig knows was refused for its value, and one that no member knows is simply
    // unknown; either way the rig's own error stands, so "" is returned.
    if (FindParameter(rig, id) || (!ofHead && !ofEyes)) return "";
    const char* whose = ofHead && ofEyes ? "the head's and the eyes'" : ofHead ? "the head's" : "the eyes'";
    return error + "; " + Quoted(id) + " is " + whose +
           ": the head's parameters go through --head-set, the eyes' through --eye-set";
  }
  return "";
}
