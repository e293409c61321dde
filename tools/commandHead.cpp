// `head`: builds an Ohead in a document with the given parameters, picks the build stage in its
// stage lists as a user would, runs the generate pass and shows the result (a summary, or one JSON
// object) and writes it as OBJ on request.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands.h"
#include "host/generate.h"
#include "host/objwriter.h"
#include "json.h"
#include "sceneArgs.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host head [--set ID=VALUE]... [--stage-limit N] [--obj FILE] [--json]\n"
    "  N: the last build stage (0-112), picked in the stage lists; every stage by default\n";

// Flag of message 17 for a value the user set.
constexpr Int32 kUserChange = 0x10;
constexpr int kStageListCount = 7;

struct HeadArgs {
  std::vector<std::string> assignments;
  int stageLimit = -1;  // -1: leave the stage lists as they are
  std::string objFile;
  bool json = false;
};

bool parseArgs(const std::vector<std::string>& args, HeadArgs& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--set" && hasValue) {
      out.assignments.push_back(args[++i]);
    } else if (a == "--stage-limit" && hasValue) {
      const std::string& v = args[++i];
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || n < 0 || n > 112) return false;
      out.stageLimit = static_cast<int>(n);
    } else if (a == "--obj" && hasValue) {
      out.objFile = args[++i];
    } else if (a == "--json") {
      out.json = true;
    } else {
      return false;
    }
  }
  return true;
}

// Tells the object that the user set id, as the host does after an edit in its attribute manager.
void announceSet(BaseObject* op, Int32 id) {
  const DescID descId(id);
  DescriptionPostSetValue set;
  set.flags = kUserChange;
  set.descid = &descId;
  op->Message(MSG_DESCRIPTION_VALIDATE, &set);
}

// One choice of a stage list as its description offers it.
struct Choice {
  Int32 value;
  std::string label;
};

std::vector<Choice> choicesOf(const DescriptionEntry& e) {
  std::vector<Choice> out;
  const auto it = e.attributes.find("ITEMS");
  if (it == e.attributes.end()) return out;
  const std::string& items = it->second;
  size_t start = 0;
  while (start <= items.size()) {
    size_t end = items.find(';', start);
    if (end == std::string::npos) end = items.size();
    const std::string item = items.substr(start, end - start);
    const size_t blank = item.find(' ');
    if (blank != std::string::npos) out.push_back({std::atoi(item.substr(0, blank).c_str()), item.substr(blank + 1)});
    start = end + 1;
  }
  return out;
}

// The stage lists as the description shows them, in order 1 to 7.
struct StageListView {
  const DescriptionEntry* entry = nullptr;
  std::vector<Choice> choices;

  const Choice* Find(bool (*match)(const std::string&, int), int stage) const {
    for (const Choice& c : choices)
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
    view.choices = choicesOf(*view.entry);
    out.push_back(view);
  }
  return true;
}

// Picks value in a stage list as a user would: only while the list is enabled, then the host's
// message that the user set it.
bool pick(BaseObject* op, const StageListView& list, Int32 value, std::string* error) {
  NodeData* data = op->GetNodeData();
  const DescID id(list.entry->id);
  if (!data->GetDEnabling(op, id, GeData(), DESCFLAGS_ENABLE::NONE, nullptr)) {
    *error = list.entry->symbol.Str() + " is disabled";
    return false;
  }
  op->GetDataInstance()->SetInt32(list.entry->id, value);
  announceSet(op, list.entry->id);
  return true;
}

// Index of the list that holds a stage (not its none item), or -1 when all are at none.
int activeList(const BaseContainer& bc, const std::vector<StageListView>& lists) {
  for (int k = 0; k < kStageListCount; ++k) {
    const Choice* none = lists[k].Find(isNone, 0);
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
    const Choice* sentinel = lists[active].Find(active < target ? isNext : isPrevious, 0);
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
  for (const Choice& c : lists[active].choices)
    if (c.value == value) return c.label;
  return std::to_string(value);
}

void printJson(PolygonObject* result, const std::string& stages) {
  JsonWriter w;
  w.BeginObject();
  w.Key("built");
  w.Boolean(result != nullptr);
  w.Key("stages");
  w.Text(stages);
  if (result) {
    w.Key("name");
    w.Text(result->GetName().Str());
    w.Key("points");
    w.Integer(result->GetPointCount());
    w.Key("polygons");
    w.Integer(result->GetPolygonCount());
    w.Key("ngons");
    w.Integer(result->GetNgonCount());
    w.Key("tags");
    w.Integer(static_cast<long long>(result->GetTags().size()));
  }
  w.EndObject();
  std::printf("%s\n", w.Output().c_str());
}

void explainNoResult(const PluginScene& scene) {
  const auto outside = ParametersOutsideLimits(scene.Parameters(), *scene.Object()->GetDataInstance());
  std::fprintf(stderr, "quorventa-host: head: no object was generated: ");
  if (outside.empty()) {
    std::fprintf(stderr,
                 "the parameters fail the check (press OHEAD_FIX to clamp them) or produce no finite "
                 "mesh\n");
    return;
  }
  std::fprintf(stderr, "parameters outside their limits:\n");
  for (const std::string& text : outside) std::fprintf(stderr, "  %s\n", text.c_str());
}
}  // namespace

int RunHead(HostSession&, const std::vector<std::string>& args) {
  HeadArgs a;
  if (!parseArgs(args, a)) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  PluginScene scene;
  std::string error;
  if (!scene.Create("Ohead", &error)) {
    std::fprintf(stderr, "quorventa-host: head: %s\n", error.c_str());
    return kExitModuleFailed;
  }
  BaseObject* op = scene.Object();
  for (const std::string& s : a.assignments) {
    if (!ApplyAssignment(scene.Parameters(), *op->GetDataInstance(), s, &error)) {
      std::fprintf(stderr, "quorventa-host: head: %s\n", error.c_str());
      return kExitUsage;
    }
    announceSet(op, FindParameter(scene.Parameters(), s.substr(0, s.find('=')))->id);
  }
  if (a.stageLimit >= 0 && !chooseStageLimit(op, scene.Parameters(), a.stageLimit, &error)) {
    std::fprintf(stderr, "quorventa-host: head: %s\n", error.c_str());
    return kExitUsage;
  }
  const std::string stages = stageLimitText(*op->GetDataInstance(), scene.Parameters());

  ExecutePasses(scene.Document());
  auto* result = dynamic_cast<PolygonObject*>(op->GetCache());
  if (!result) {
    if (a.json) printJson(nullptr, stages);
    explainNoResult(scene);
    return kExitModuleFailed;
  }
  if (!a.objFile.empty()) {
    String reason;
    const std::vector<WavefrontObjEntry> entries{{result, op->GetMg(), result->GetName()}};
    if (!WriteWavefrontObj(entries, Filename(String(a.objFile)), &reason)) {
      std::fprintf(stderr, "quorventa-host: head: cannot write %s: %s\n", a.objFile.c_str(), reason.c_str());
      return kExitModuleFailed;
    }
  }
  if (a.json)
    printJson(result, stages);
  else
    std::printf("head \"%s\" (stages: %s): %d points, %d polygons, %d n-gons\n", result->GetName().c_str(),
                stages.c_str(), result->GetPointCount(), result->GetPolygonCount(), result->GetNgonCount());
  return kExitOk;
}
