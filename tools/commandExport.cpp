// `export`: presses the export button of an Ohead with the given parameters and prints the message
// it showed. The header files land in the folder defaultParams in the module's folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "commandErrors.h"
#include "commandOptions.h"
#include "commandScene.h"
#include "commands.h"
#include "escapedText.h"
#include "parameterText.h"
#include "userActions.h"

namespace {
const char* const kUsage = "usage: quorventa-host [--module FILE] export [--set ID=VALUE]...\n";

// The module's string of a successful export.
constexpr Int32 kExportDoneString = 10015;

std::string escapedLines(const std::string& text) {
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    out += EscapedText(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}
}  // namespace

int RunExport(HostSession&, const std::vector<std::string>& args) {
  std::vector<std::string> assignments;
  std::string reason;
  if (!ParseCommandOptions(args, {{"--set", &assignments}}, nullptr, &reason)) return UsageError(kUsage, reason);
  PluginScene scene;
  const int setUp = SetUpCommandScene(scene, "export", "Ohead", assignments, SetBy::kUser);
  if (setUp != kExitOk) return setUp;
  const DescriptionEntry* button = FindParameter(scene.Parameters(), "OHEAD_EXPORT_DEFAULTS");
  if (!button) return CommandFailed("export", "the head has no export button", kExitModuleFailed);

  const auto dialogs = PressButton(scene.Object(), button->id);
  if (dialogs.empty()) return CommandFailed("export", "the head showed no message", kExitModuleFailed);
  // A failure names the folder or file beside the module, whose path the user typed: each line is
  // escaped, the lines kept.
  for (const auto& d : dialogs) std::printf("%s\n", escapedLines(d.text.Str()).c_str());

  GeResource strings;
  const Filename folder = GeGetPluginPath();
  const bool done = strings.Init(folder) && dialogs.back().text == strings.LoadString(kExportDoneString);
  strings.Free();
  if (!done) return kExitModuleFailed;
  // The folder as it lies on disk: a module given as ".../bin/../plugin/..." names it by a detour.
  const std::filesystem::path written = (folder + Filename("defaultParams")).GetSystemPath();
  std::error_code ec;
  const std::filesystem::path shown = std::filesystem::weakly_canonical(written, ec);
  std::printf("folder: %s\n", EscapedText((ec ? written.lexically_normal() : shown).string()).c_str());
  return kExitOk;
}
