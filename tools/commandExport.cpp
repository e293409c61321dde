// `export`: presses the export button of an Ohead with the given parameters and prints the message
// it showed. The header files land in the folder defaultParams in the module's folder.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "sceneArgs.h"

namespace {
const char* const kUsage = "usage: quorventa-host [--module FILE] export [--set ID=VALUE]...\n";

// Flag of message 17 for a value the user set.
constexpr Int32 kUserChange = 0x10;
// The module's string of a successful export.
constexpr Int32 kExportDoneString = 10015;

bool parseArgs(const std::vector<std::string>& args, std::vector<std::string>& assignments) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--set" && i + 1 < args.size())
      assignments.push_back(args[++i]);
    else
      return false;
  }
  return true;
}
}  // namespace

int RunExport(HostSession&, const std::vector<std::string>& args) {
  std::vector<std::string> assignments;
  if (!parseArgs(args, assignments)) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  PluginScene scene;
  std::string error;
  if (!scene.Create("Ohead", &error)) {
    std::fprintf(stderr, "quorventa-host: export: %s\n", error.c_str());
    return kExitModuleFailed;
  }
  BaseObject* op = scene.Object();
  for (const std::string& s : assignments) {
    if (!ApplyAssignment(scene.Parameters(), *op->GetDataInstance(), s, &error)) {
      std::fprintf(stderr, "quorventa-host: export: %s\n", error.c_str());
      return kExitUsage;
    }
    const DescID id(FindParameter(scene.Parameters(), s.substr(0, s.find('=')))->id);
    DescriptionPostSetValue set;
    set.flags = kUserChange;
    set.descid = &id;
    op->Message(MSG_DESCRIPTION_VALIDATE, &set);
  }
  const DescriptionEntry* button = FindParameter(scene.Parameters(), "OHEAD_EXPORT_DEFAULTS");
  if (!button) {
    std::fprintf(stderr, "quorventa-host: export: the head has no export button\n");
    return kExitModuleFailed;
  }

  hostdialogs::ClearLog();
  DescriptionCommand command;
  command.id = DescID(button->id);
  op->Message(MSG_DESCRIPTION_COMMAND, &command);
  const auto dialogs = hostdialogs::Log();
  if (dialogs.empty()) {
    std::fprintf(stderr, "quorventa-host: export: the head showed no message\n");
    return kExitModuleFailed;
  }
  for (const auto& d : dialogs) std::printf("%s\n", d.text.c_str());

  GeResource strings;
  const Filename folder = GeGetPluginPath();
  const bool done = strings.Init(folder) && dialogs.back().text == strings.LoadString(kExportDoneString);
  strings.Free();
  if (!done) return kExitModuleFailed;
  std::printf("folder: %s\n", (folder + Filename("defaultParams")).GetSystemPath().c_str());
  return kExitOk;
}
