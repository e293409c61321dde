// `press`: presses a button of a plug-in object (MSG_DESCRIPTION_COMMAND) in a fresh document and shows the
// dialogs it brought up and the parameters it changed. A rig is evaluated before the press, since it
// makes its members then; for it the command also shows what the button changed in the scene.
#include <cstdio>
#include <string>
#include <vector>

#include "commandErrors.h"
#include "commandObjects.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "host/generate.h"
#include "json.h"
#include "parameterText.h"
#include "sceneState.h"
#include "userActions.h"

namespace {
const char* const kUsage =
    "usage: quorventa-host press OBJECT BUTTON [--answer yes|no] [--set ID=VALUE]... [--json]\n"
    "  OBJECT: eyeball, head or rig; BUTTON: the button's id or symbol\n";

struct PressArgs {
  std::string object;
  std::string button;
  std::vector<std::string> assignments;
  bool answer = false;
  bool answerGiven = false;
  bool json = false;
};

bool parseArgs(const std::vector<std::string>& args, std::string* error, PressArgs& out) {
  const auto answer = [&out](const std::string& v) {
    if (v != "yes" && v != "no") return std::string("yes or no");
    out.answer = v == "yes";
    out.answerGiven = true;
    return std::string();
  };
  std::vector<std::string> words;
  if (!ParseCommandOptions(args, {{"--answer", answer}, {"--set", &out.assignments}, {"--json", &out.json}}, &words,
                           error))
    return false;
  if (words.size() > 2) {
    *error = "unexpected " + Quoted(words[2]);
    return false;
  }
  if (words.size() != 2) {
    *error = "press needs an object and a button";
    return false;
  }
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
    const std::string a = ShownParameter(e, before);
    const std::string b = ShownParameter(e, after);
    // The stored values too: a number is changed when its last digit is, whatever it shows as.
    if (a != b || FormatParameter(before, e.id) != FormatParameter(after, e.id)) out.push_back({&e, a, b});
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

// The object's buttons by their symbols, for a refusal: "its buttons are A, B and C".
std::string buttonsOf(const Description& description) {
  std::vector<std::string> symbols;
  for (const DescriptionEntry& e : description.Entries())
    if (e.type.Str() == "BUTTON") symbols.push_back(e.symbol.Str());
  if (symbols.empty()) return "it has no buttons";
  std::string text = symbols.size() == 1 ? "its button is " : "its buttons are ";
  for (size_t i = 0; i < symbols.size(); ++i)
    text += (i == 0 ? "" : i + 1 == symbols.size() ? " and " : ", ") + symbols[i];
  return text;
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
  std::string reason;
  if (!parseArgs(args, &reason, a)) return UsageError(kUsage, reason);
  const CommandObject* target = FindCommandObject(a.object);
  if (!target) {
    CommandFailed("press", "unknown object " + Quoted(a.object), kExitUsage);
    return UsageError(kUsage);
  }
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "press", target->description, a.assignments, SetBy::kValue);
  if (setUp != kExitOk) return setUp;
  // An object that makes its members when evaluated is evaluated before the press, and the command
  // shows what the button changed in the scene.
  const bool evaluateFirst = target->makesMembers;
  const DescriptionEntry* button = FindParameter(scene.Parameters(), a.button);
  if (!button || button->type.Str() != "BUTTON")
    return CommandFailed(
        "press", Quoted(a.button) + " is no button of " + a.object + "; " + buttonsOf(scene.Parameters()), kExitUsage);
  // The document is the one the user works in; buttons that act on the view find it active.
  SetActiveDocument(scene.Document());
  if (evaluateFirst) ExecutePasses(scene.Document());
  if (!IsEnabled(scene.Object(), button->id))
    return CommandFailed("press", button->symbol.Str() + " is disabled", kExitUsage);

  hostdialogs::SetDefaultAnswer(a.answer);
  const BaseContainer* bc = scene.Object()->GetDataInstance();
  const BaseContainer before = *bc;
  const SceneState sceneBefore = CaptureScene(scene.Document());
  const auto dialogs = PressButton(scene.Object(), button->id);
  const auto changes = changedParameters(scene.Parameters(), before, *bc);
  const auto sceneChanges = CompareScenes(sceneBefore, CaptureScene(scene.Document()));
  const std::vector<SceneChange>* shownScene = evaluateFirst ? &sceneChanges : nullptr;

  if (a.json)
    printJson(a.object, *button, dialogs, changes, shownScene);
  else
    printText(dialogs, changes, shownScene);
  // A question answered no for want of --answer: the user may not know how to answer it yes.
  bool asked = false;
  for (const auto& d : dialogs) asked = asked || d.question;
  if (asked && !a.answerGiven) {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "quorventa-host: press: without --answer a question is answered no; --answer yes answers it yes\n");
  }
  return kExitOk;
}
