// `press`: presses a button of a plug-in object (message 18) in a fresh document and shows the
// dialogs it brought up and the parameters it changed. A rig is evaluated before the press, since it
// makes its members then; for it the command also shows what the button changed in the scene.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "host/generate.h"
#include "json.h"
#include "sceneArgs.h"
#include "sceneState.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host press OBJECT BUTTON [--answer yes|no] [--set ID=VALUE]... [--json]\n"
    "  OBJECT: eyeball, head or rig; BUTTON: the button's id or symbol\n";

// Objects the command can press buttons on, by the name the user gives.
struct PressTarget {
  const char* name;
  const char* description;
  bool evaluateFirst;  // evaluated before the press; its scene changes are shown
};
const PressTarget kTargets[] = {{"eyeball", "Oeyeball", false}, {"head", "Ohead", false}, {"rig", "OheadBld", true}};

struct PressArgs {
  std::string object;
  std::string button;
  std::vector<std::string> assignments;
  bool answer = false;
  bool json = false;
};

bool parseArgs(const std::vector<std::string>& args, PressArgs& out) {
  std::vector<std::string> words;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--answer" && hasValue) {
      const std::string& v = args[++i];
      if (v != "yes" && v != "no") return false;
      out.answer = v == "yes";
    } else if (a == "--set" && hasValue) {
      out.assignments.push_back(args[++i]);
    } else if (a == "--json") {
      out.json = true;
    } else if (a.rfind("--", 0) == 0) {
      return false;
    } else {
      words.push_back(a);
    }
  }
  if (words.size() != 2) return false;
  out.object = words[0];
  out.button = words[1];
  return true;
}

struct Change {
  const DescriptionEntry* entry;
  std::string before;
  std::string after;
};

std::vector<Change> changedParameters(const Description& description, const BaseContainer& before,
                                      const BaseContainer& after) {
  std::vector<Change> out;
  for (const DescriptionEntry& e : description.Entries()) {
    const std::string a = FormatParameter(before, e.id);
    const std::string b = FormatParameter(after, e.id);
    if (a != b) out.push_back({&e, a, b});
  }
  return out;
}

void printJson(const std::string& object, const DescriptionEntry& button,
               const std::vector<hostdialogs::Shown>& dialogs, const std::vector<Change>& changes,
               const std::vector<SceneChange>* sceneChanges) {
  JsonWriter w;
  w.BeginObject();
  w.Key("object");
  w.Text(object);
  w.Key("button");
  w.Text(button.symbol.Str());
  w.Key("dialogs");
  w.BeginArray();
  for (const auto& d : dialogs) {
    w.BeginObject();
    w.Key("kind");
    w.Text(d.question ? "question" : "message");
    w.Key("text");
    w.Text(d.text.Str());
    if (d.question) {
      w.Key("answer");
      w.Text(d.answer ? "yes" : "no");
    }
    w.EndObject();
  }
  w.EndArray();
  w.Key("changed");
  w.BeginArray();
  for (const Change& c : changes) {
    w.BeginObject();
    w.Key("id");
    w.Integer(c.entry->id);
    w.Key("symbol");
    w.Text(c.entry->symbol.Str());
    w.Key("before");
    w.Text(c.before);
    w.Key("after");
    w.Text(c.after);
    w.EndObject();
  }
  w.EndArray();
  if (sceneChanges) {
    w.Key("scene");
    w.BeginArray();
    for (const SceneChange& c : *sceneChanges) {
      w.BeginObject();
      w.Key("object");
      w.Text(c.object);
      w.Key("what");
      w.Text(c.what);
      w.Key("before");
      w.Text(c.before);
      w.Key("after");
      w.Text(c.after);
      w.EndObject();
    }
    w.EndArray();
  }
  w.EndObject();
  std::printf("%s\n", w.Output().c_str());
}

void printText(const std::vector<hostdialogs::Shown>& dialogs, const std::vector<Change>& changes,
               const std::vector<SceneChange>* sceneChanges) {
  for (const auto& d : dialogs) {
    if (d.question)
      std::printf("question \"%s\" answered %s\n", d.text.c_str(), d.answer ? "yes" : "no");
    else
      std::printf("message \"%s\"\n", d.text.c_str());
  }
  if (changes.empty()) std::printf("no parameter changed\n");
  for (const Change& c : changes)
    std::printf("changed %s (%d): %s -> %s\n", c.entry->symbol.c_str(), c.entry->id, c.before.c_str(), c.after.c_str());
  if (!sceneChanges) return;
  if (sceneChanges->empty()) std::printf("nothing changed in the scene\n");
  for (const SceneChange& c : *sceneChanges)
    std::printf("scene: %s %s: %s -> %s\n", c.object.c_str(), c.what.c_str(), c.before.c_str(), c.after.c_str());
}
}  // namespace

int RunPress(HostSession&, const std::vector<std::string>& args) {
  PressArgs a;
  if (!parseArgs(args, a)) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  const PressTarget* target = nullptr;
  for (const PressTarget& t : kTargets)
    if (a.object == t.name) target = &t;
  if (!target) {
    std::fprintf(stderr, "quorventa-host: press: unknown object '%s'\n%s", a.object.c_str(), kUsage);
    return kExitUsage;
  }
  PluginScene scene;
  std::string error;
  if (!scene.Create(target->description, &error)) {
    std::fprintf(stderr, "quorventa-host: press: %s\n", error.c_str());
    return kExitModuleFailed;
  }
  BaseContainer* bc = scene.Object()->GetDataInstance();
  for (const std::string& s : a.assignments) {
    if (!ApplyAssignment(scene.Parameters(), *bc, s, &error)) {
      std::fprintf(stderr, "quorventa-host: press: %s\n", error.c_str());
      return kExitUsage;
    }
  }
  const DescriptionEntry* button = FindParameter(scene.Parameters(), a.button);
  if (!button || button->type.Str() != "BUTTON") {
    std::fprintf(stderr, "quorventa-host: press: '%s' is no button of %s\n", a.button.c_str(), a.object.c_str());
    return kExitUsage;
  }
  // The document is the one the user works in; buttons that act on the view find it active.
  SetActiveDocument(scene.Document());
  if (target->evaluateFirst) ExecutePasses(scene.Document());
  NodeData* data = scene.Object()->GetNodeData();
  if (!data->GetDEnabling(scene.Object(), DescID(button->id), GeData(), DESCFLAGS_ENABLE::NONE, nullptr)) {
    std::fprintf(stderr, "quorventa-host: press: %s is disabled\n", button->symbol.c_str());
    return kExitUsage;
  }

  hostdialogs::ClearLog();
  hostdialogs::SetDefaultAnswer(a.answer);
  const BaseContainer before = *bc;
  const SceneState sceneBefore = CaptureScene(scene.Document());
  DescriptionCommand command;
  command.id = DescID(button->id);
  scene.Object()->Message(MSG_DESCRIPTION_COMMAND, &command);
  const auto dialogs = hostdialogs::Log();
  const auto changes = changedParameters(scene.Parameters(), before, *bc);
  const auto sceneChanges = CompareScenes(sceneBefore, CaptureScene(scene.Document()));
  const std::vector<SceneChange>* shownScene = target->evaluateFirst ? &sceneChanges : nullptr;

  if (a.json)
    printJson(a.object, *button, dialogs, changes, shownScene);
  else
    printText(dialogs, changes, shownScene);
  return kExitOk;
}
