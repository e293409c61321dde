// quorventa-host: loads the module, runs one command, shuts the module down.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

namespace {
void usage() {
  std::fprintf(stderr,
               "usage: quorventa-host [--module FILE] COMMAND [ARGS...]\n"
               "commands:\n"
               "  info    print the module declarations and the registered plug-ins\n"
               "  eyeball [--set ID=VALUE]... [--material PART]... [--obj FILE] [--json]\n"
               "          generate an eyeball and show it (or write it as OBJ)\n"
               "  press   OBJECT BUTTON [--answer yes|no] [--set ID=VALUE]... [--json]\n"
               "          press a button and show the dialogs and the changed parameters\n"
               "  head    [--set ID=VALUE]... [--stage-limit N] [--obj FILE] [--json]\n"
               "          generate a head up to build stage N and show it (or write it as OBJ): the half\n"
               "          at x >= 0 that the generator makes\n"
               "  export  [--set ID=VALUE]...\n"
               "          export a head's parameters as header files beside the module\n"
               "  rig     [--set ID=VALUE]... [--head-set ID=VALUE]... [--eye-set ID=VALUE]... [--obj FILE] [--json]\n"
               "          add a head rig to an empty scene, evaluate it and show every object (or write\n"
               "          the scene as one OBJ: both eyes and the whole head, mirrored by its holder)\n"
               "  params  eyeball|head|rig [--json]\n"
               "          list every parameter of the object: id, symbol, type, label, default, limits or items\n"
               "\n"
               "--set takes ID=VALUE (ID a parameter's id or symbol; see params); values outside the\n"
               "parameter's limits, non-finite numbers and choices that are none of its items are refused.\n");
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string modulePath = DefaultModulePath();
  size_t i = 0;
  while (i < args.size() && args[i].rfind("--", 0) == 0) {
    if (args[i] == "--module" && i + 1 < args.size()) {
      if (args[i + 1].empty()) {
        std::fprintf(stderr, "quorventa-host: --module needs a file name, not an empty one\n");
        return kExitUsage;
      }
      modulePath = args[i + 1];
      i += 2;
    } else if (args[i] == "--help") {
      usage();
      return kExitOk;
    } else {
      usage();
      return kExitUsage;
    }
  }
  if (i >= args.size()) {
    usage();
    return kExitUsage;
  }
  const std::string command = args[i];
  const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
  using Runner = int (*)(HostSession&, const std::vector<std::string>&);
  Runner run = nullptr;
  if (command == "info") run = RunInfo;
  if (command == "eyeball") run = RunEyeball;
  if (command == "press") run = RunPress;
  if (command == "head") run = RunHead;
  if (command == "export") run = RunExport;
  if (command == "rig") run = RunRig;
  if (command == "params") run = RunParams;
  if (!run) {
    std::fprintf(stderr, "quorventa-host: unknown command '%s'\n", command.c_str());
    usage();
    return kExitUsage;
  }
  HostSession session;
  std::string error;
  if (!session.Start(modulePath, &error)) {
    std::fprintf(stderr, "quorventa-host: %s\n", error.c_str());
    return kExitModuleFailed;
  }
  return run(session, rest);
}
