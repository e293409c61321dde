// `rig`: what a user gets when they add a head rig to an empty scene. The rig makes its members in
// the first execution pass; the head's and the eyes' own settings are applied to them as a user would
// set them; then the scene is evaluated (the head is generated, tells its rig, and the eyes move into
// its sockets) and evaluated once more, as the host does after an evaluation that changed the scene.
// Shows every object of the scene (a listing, or one JSON object) and writes the generated objects
// as one OBJ file on request.
#include <cstdio>
#include <string>
#include <vector>

#include "commandErrors.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "host/generate.h"
#include "host/shownobjects.h"
#include "json.h"
#include "numberText.h"
#include "objOutput.h"
#include "parameterText.h"
#include "rigMemberParameters.h"
#include "rigWrittenParameters.h"
#include "sceneState.h"
#include "userActions.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host rig [--set ID=VALUE]... [--head-set ID=VALUE]... [--eye-set ID=VALUE]... [--obj FILE] "
    "[--json]\n"
    "  --set: the rig (OheadBld); --head-set: its head (Ohead); --eye-set: both of its eyes (Oeyeball)\n";

// The rig's links to the members that the member settings go to, by their description symbols.
const char* const kLinkHead = "OHEADBLD_LINK_HEAD";
const char* const kLinkEyePos = "OHEADBLD_LINK_EYE_POS";
const char* const kLinkEyeNeg = "OHEADBLD_LINK_EYE_NEG";

struct RigArgs {
  std::vector<std::string> rigAssignments;
  std::vector<std::string> headAssignments;
  std::vector<std::string> eyeAssignments;
  std::string objFile;
  bool json = false;
};

bool parseArgs(const std::vector<std::string>& args, std::string* error, RigArgs& out) {
  return ParseCommandOptions(args,
                             {{"--set", &out.rigAssignments},
                              {"--head-set", &out.headAssignments},
                              {"--eye-set", &out.eyeAssignments},
                              {"--obj", &out.objFile},
                              {"--json", &out.json}},
                             nullptr, error);
}

// Sets the assignments on a member as the user would in the host: the value, then the host's
// message that the user set it. False with a reason.
bool setOnMember(BaseObject* member, const char* what, const std::vector<std::string>& assignments,
                 std::string* error) {
  if (assignments.empty()) return true;
  if (!member) {
    *error = std::string("the rig has no ") + what;
    return false;
  }
  Description description;
  if (!description.LoadDescription(member->GetType())) {
    *error = std::string("the ") + what + "'s description is not loaded";
    return false;
  }
  if (SetAsUser(member, description, assignments, error)) return true;
  *error = std::string(what) + ": " + *error;
  return false;
}

// Refuses an eye assignment to a parameter the rig writes itself, naming the head parameter it comes
// from; the others are left to setOnMember. False with the reason.
bool notSetByTheRig(BaseObject* eye, const std::vector<std::string>& assignments, std::string* error) {
  Description description;
  if (assignments.empty() || !eye || !description.LoadDescription(eye->GetType())) return true;
  for (const std::string& s : assignments) {
    const DescriptionEntry* e = FindParameter(description, s.substr(0, s.find('=')));
    const char* from = e ? RigSetsEyeParameterFrom(*e) : nullptr;
    if (!from) continue;
    *error = "the eyes' parameter " + e->symbol.Str() + " (" + std::to_string(e->id) +
             ") is set by the rig from the head's " + from + ": give that with --head-set " + from + "=VALUE";
    return false;
  }
  return true;
}

void printListing(const SceneState& scene) {
  std::vector<int> depth(scene.objects.size(), 0);
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    const ObjectState& s = scene.objects[i];
    if (s.parent >= 0) depth[i] = depth[static_cast<size_t>(s.parent)] + 1;
    std::printf("%*s%s \"%s\" at %s turned %s degrees", depth[i] * 2, "", s.typeName.c_str(), s.name.c_str(),
                VectorText(s.position).c_str(), VectorText(s.rotation).c_str());
    for (const TagState& t : s.tags) std::printf(" [%s]", t.typeName.c_str());
    if (s.generator) {
      if (s.generated.built)
        std::printf(": %s, %s", MeshCountsText(s.generated.counts).c_str(), MeshBoundsText(s.generated.bounds).c_str());
      else
        std::printf(": nothing generated");
    }
    std::printf("\n");
  }
}

// The member that the rig's link parameter (by symbol) names, or null.
BaseObject* member(const PluginScene& scene, const char* linkSymbol) {
  const DescriptionEntry* e = FindParameter(scene.Parameters(), linkSymbol);
  return e ? scene.Object()->GetDataInstance()->GetObjectLink(e->id, scene.Document()) : nullptr;
}

// What the scene shows of every generator (the head whole, by its holder), named after the
// generator, in scene order.
std::vector<WavefrontObjEntry> shownEntries(const ShownObjects& shown) {
  std::vector<WavefrontObjEntry> out;
  for (const ShownObjects::Entry& e : shown.Entries()) out.push_back({e.mesh, e.world, e.generator->GetName()});
  return out;
}
}  // namespace

int RunRig(HostSession&, const std::vector<std::string>& args) {
  RigArgs a;
  std::string reason;
  if (!parseArgs(args, &reason, a)) return UsageError(kUsage, reason);
  if (const std::string misplaced = MisplacedRigParameter(a.rigAssignments); !misplaced.empty())
    return CommandFailed("rig", misplaced, kExitUsage);
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "rig", "OheadBld", a.rigAssignments, SetBy::kValue);
  if (setUp != kExitOk) return setUp;
  BaseDocument* doc = scene.Document();

  RunExecutionPass(doc);
  std::string error;
  if (!notSetByTheRig(member(scene, kLinkEyePos), a.eyeAssignments, &error) ||
      !setOnMember(member(scene, kLinkHead), "head", a.headAssignments, &error) ||
      !setOnMember(member(scene, kLinkEyePos), "eye at +x", a.eyeAssignments, &error) ||
      !setOnMember(member(scene, kLinkEyeNeg), "eye at -x", a.eyeAssignments, &error))
    return CommandFailed("rig", error, kExitUsage);
  RunGeneratePass(doc);
  ExecutePasses(doc);
  if (!member(scene, kLinkHead) || !member(scene, kLinkEyePos) || !member(scene, kLinkEyeNeg))
    return CommandFailed("rig", "the rig could not make its head and eyes", kExitModuleFailed);

  const SceneState state = CaptureScene(doc);
  if (a.json) {
    JsonWriter w;
    WriteSceneJson(w, state);
    std::printf("%s\n", w.Output().c_str());
  } else {
    printListing(state);
  }
  std::string missing;
  for (const ObjectState& s : state.objects)
    if (s.generator && !s.generated.built) missing += " \"" + s.Label() + "\"";
  if (!missing.empty())
    return CommandFailed("rig",
                         "nothing was generated for" + missing +
                             " (see `quorventa-host head` or `eyeball` with the same settings for the reason)",
                         kExitModuleFailed);
  if (a.objFile.empty()) return kExitOk;
  const ShownObjects shown(doc);
  if (!shown.Complete()) return CommandFailed("rig", "out of memory while mirroring the head", kExitModuleFailed);
  return WriteObjFile("rig", shownEntries(shown), a.objFile) ? kExitOk : kExitModuleFailed;
}
