// `head`: builds an Ohead in a document with the given parameters, picks the build stage in its
// stage lists as a user would, runs the generate pass and shows the result (a summary, or one JSON
// object) and writes it as OBJ on request.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commandErrors.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "generatedObject.h"
#include "json.h"
#include "meshBounds.h"
#include "meshCounts.h"
#include "numberText.h"
#include "objOutput.h"
#include "parameterLimits.h"
#include "parameterText.h"
#include "userActions.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host head [--set ID=VALUE]... [--stage-limit N] [--obj FILE] [--json]\n"
    "  N: the last build stage (0-112), picked in the stage lists; every stage by default\n";

constexpr int kStageListCount = 7;

struct HeadArgs {
  std::vector<std::string> assignments;
  int stageLimit = -1;  // -1: leave the stage lists as they are
  std::string objFile;
  bool json = false;
};

// A stage number 0 to 112, as the user gives it; "" when taken, else what is allowed.
std::string parseStageLimit(const std::string& v, int& out) {
  char* end = nullptr;
  const long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || HasSurroundingBlank(v) || *end != '\0' || n < 0 || n > 112) return "a whole number 0..112";
  out = static_cast<int>(n);
  return "";
}

bool parseArgs(const std::vector<std::string>& args, std::string* error, HeadArgs& out) {
  return ParseCommandOptions(
      args,
      {{"--set", &out.assignments},
       {"--stage-limit", [&out](const std::string& v) { return parseStageLimit(v, out.stageLimit); }},
       {"--obj", &out.objFile},
       {"--json", &out.json}},
      nullptr, error);
}

// The stage lists as the description shows them, in order 1 to 7.
struct StageListView {
  const DescriptionEntry* entry = nullptr;
  std::vector<ParameterChoice> choices;

  const ParameterChoice* Find(bool (*match)(const std::string&, int), int stage) const {
    for (const ParameterChoice& c : choices)
      if (match(c.label, stage)) return &c;
    return nullptr;
  }
};

bool isNone(const std::string& label, int) { return label == "None"; }
bool isStage(const std::string& label, int stage) { return label == "Stage " + std::to_string(stage); }
bool isNext(const std::string& label, int) { return label.size() > 2 && label.compare(label.size() - 2, 2, " >") == 0; }
bool isPrevious(const std::string& label, int) { return label.rfind("< ", 0) == 0; }

bool stageListsOf(const Description& description, std::vector<StageListView>& out, std::string* error) {
  for (int k = 1; k <= kStageListCount; ++k) {
    StageListView view;
    view.entry = FindParameter(description, "OHEAD_STAGE_LIST" + std::to_string(k));
    if (!view.entry || view.entry->type.Str() != "CYCLE") {
      *error = "the head has no stage list " + std::to_string(k);
      return false;
    }
    view.choices = ChoicesOf(*view.entry);
    out.push_back(view);
  }
  return true;
}

// Picks value in a stage list as a user would: only while the list is enabled, then the host's
// message that the user set it.
bool pick(BaseObject* op, const StageListView& list, Int32 value, std::string* error) {
  if (!IsEnabled(op, list.entry->id)) {
    *error = list.entry->symbol.Str() + " is disabled";
    return false;
  }
  op->GetDataInstance()->SetInt32(list.entry->id, value);
  AnnounceUserChange(op, list.entry->id);
  return true;
}

// Index of the list that holds a stage (not its none item), or -1 when all are at none.
int activeList(const BaseContainer& bc, const std::vector<StageListView>& lists) {
  for (int k = 0; k < kStageListCount; ++k) {
    const ParameterChoice* none = lists[k].Find(isNone, 0);
    if (none && bc.GetInt32(lists[k].entry->id, 0) != none->value) return k;
  }
  return -1;
}

// Walks the sentinels from the active list to the one that offers the stage, then picks it.
bool chooseStageLimit(BaseObject* op, const Description& description, int stage, std::string* error) {
  std::vector<StageListView> lists;
  if (!stageListsOf(description, lists, error)) return false;
  int target = -1;
  for (int k = 0; k < kStageListCount && target < 0; ++k)
    if (lists[k].Find(isStage, stage)) target = k;
  if (target < 0) {
    *error = "no stage list offers stage " + std::to_string(stage);
    return false;
  }
  // With all lists at none every list is enabled; else only the active one is.
  for (int steps = 0; steps < kStageListCount; ++steps) {
    const int active = activeList(*op->GetDataInstance(), lists);
    if (active < 0 || active == target) break;
    const ParameterChoice* sentinel = lists[active].Find(active < target ? isNext : isPrevious, 0);
    if (!sentinel) {
      *error = lists[active].entry->symbol.Str() + " has no way toward stage " + std::to_string(stage);
      return false;
    }
    if (!pick(op, lists[active], sentinel->value, error)) return false;
  }
  return pick(op, lists[target], lists[target].Find(isStage, stage)->value, error);
}

// The stage limit the lists stand for: "all", or the last stage that runs.
std::string stageLimitText(const BaseContainer& bc, const Description& description) {
  std::vector<StageListView> lists;
  std::string error;
  if (!stageListsOf(description, lists, &error)) return "?";
  const int active = activeList(bc, lists);
  if (active < 0) return "all";
  const Int32 value = bc.GetInt32(lists[active].entry->id, 0);
  for (const ParameterChoice& c : lists[active].choices)
    if (c.value == value) return c.label;
  return std::to_string(value);
}

void printJson(PolygonObject* result, const Matrix& world, const std::string& stages) {
  JsonWriter w;
  w.BeginObject();
  w.Key("built");
  w.Boolean(result != nullptr);
  w.Key("stages");
  w.Text(stages);
  if (result) {
    w.Key("name");
    w.Text(result->GetName().Str());
    WriteMeshCounts(w, CountsOf(*result));
    WriteMeshBounds(w, BoundsOf(*result, world));
    w.Key("tags");
    w.Integer(static_cast<long long>(result->GetTags().size()));
  }
  w.EndObject();
  std::printf("%s\n", w.Output().c_str());
}
}  // namespace

int RunHead(HostSession&, const std::vector<std::string>& args) {
  HeadArgs a;
  std::string reason;
  if (!parseArgs(args, &reason, a)) return UsageError(kUsage, reason);
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "head", "Ohead", a.assignments, SetBy::kUser);
  if (setUp != kExitOk) return setUp;
  BaseObject* op = scene.Object();
  std::string error;
  if (a.stageLimit >= 0 && !chooseStageLimit(op, scene.Parameters(), a.stageLimit, &error))
    return CommandFailed("head", error, kExitUsage);
  const std::string stages = stageLimitText(*op->GetDataInstance(), scene.Parameters());

  PolygonObject* result = GenerateObject(scene);
  if (!result) {
    if (a.json) printJson(nullptr, op->GetMg(), stages);
    ExplainNothingGenerated("head", scene, "the parameters fail the check or produce no finite mesh");
    return kExitModuleFailed;
  }
  if (!a.objFile.empty() && !WriteObjFile("head", {{result, op->GetMg(), result->GetName()}}, a.objFile))
    return kExitModuleFailed;
  if (a.json)
    printJson(result, op->GetMg(), stages);
  else
    std::printf("head \"%s\" (stages: %s): %s, %s\n", result->GetName().c_str(), stages.c_str(),
                MeshCountsText(CountsOf(*result)).c_str(), MeshBoundsText(BoundsOf(*result, op->GetMg())).c_str());
  return kExitOk;
}
