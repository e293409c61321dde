// quorventa-host: loads the module, runs one command, shuts the module down.
#include <cstdio>
#include <string>
#include <vector>

#include "commandErrors.h"
#include "commands.h"
#include "escapedText.h"

namespace {
using Runner = int (*)(HostSession&, const std::vector<std::string>&);

// One row of the command table. A null run marks help, which main answers without starting the
// module.
struct Command {
  const char* name;
  Runner run;
  const char* synopsis;  // the arguments after the name
  const char* what;      // what it does, indented under the synopsis
};

// findCommand searches in this order and usage lists commands in this order. Each what text ends
// in a newline because printCommand prints it as it stands.
const Command kCommands[] = {
    {"info", RunInfo, "", "          print the module declarations and the registered plug-ins\n"},
    {"eyeball", RunEyeball, "[--set ID=VALUE]... [--material PART]... [--obj FILE] [--json]",
     "          generate an eyeball and show it (or write it as OBJ)\n"},
    {"press", RunPress, "OBJECT BUTTON [--answer yes|no] [--set ID=VALUE]... [--json]",
     "          press a button and show the dialogs and the changed parameters\n"},
    {"head", RunHead, "[--set ID=VALUE]... [--stage-limit N] [--obj FILE] [--json]",
     "          generate a head up to build stage N and show it (or write it as OBJ): the half\n"
     "          at x >= 0 that the generator makes\n"},
    {"export", RunExport, "[--set ID=VALUE]...",
     "          export a head's parameters as header files beside the module\n"},
    {"rig", RunRig, "[--set ID=VALUE]... [--head-set ID=VALUE]... [--eye-set ID=VALUE]... [--obj FILE] [--json]",
     "          add a head rig to an empty scene, evaluate it and show every object (or write\n"
     "          the scene as one OBJ: both eyes and the whole head, mirrored by its holder)\n"},
    {"params", RunParams, "eyeball|head|rig [--json]",
     "          list every parameter of the object: id, symbol, type, group, label, unit, default,\n"
     "          limits or items\n"},
    {"help", nullptr, "[COMMAND]", "          print this text, or the usage of one command\n"},
};

// Printed after the full usage, and after the usage of a single command other than info and help.
const char* const kSetNote =
    "--set takes ID=VALUE (ID a parameter's id or symbol; see params). Numbers are in the unit params\n"
    "shows (angles in degrees); a curve takes its knots x,y;x,y;... in rising x, each knot optionally\n"
    "with its tangents as x,y,lx,ly,rx,ry. Values outside the parameter's limits, non-finite numbers,\n"
    "choices that are none of its items and curves of another knot count are refused.\n"
    "Each command also takes --help.\n";

const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// With alone set, prints a full usage line that includes --module. Otherwise prints a table row:
// the name padded to seven characters, or the bare name when there is no synopsis, as for info.
void printCommand(std::FILE* out, const Command& c, bool alone) {
  const std::string line = std::string(c.name) + (*c.synopsis ? " " : "") + c.synopsis;
  if (alone)
    std::fprintf(out, "usage: quorventa-host [--module FILE] %s\n%s", line.c_str(), c.what);
  else if (*c.synopsis)
    std::fprintf(out, "  %-7s %s\n%s", c.name, c.synopsis, c.what);
  else
    std::fprintf(out, "  %s\n%s", c.name, c.what);
}

// The whole usage: on standard output when asked for, on standard error with a usage error.
void usage(std::FILE* out) {
  std::fprintf(out, "usage: quorventa-host [--module FILE] COMMAND [ARGS...]\ncommands:\n");
  for (const Command& c : kCommands) printCommand(out, c, false);
  std::fprintf(out, "\n%s", kSetNote);
}

// `help [COMMAND]`: the usage of all commands, or of one.
int runHelp(const std::vector<std::string>& rest) {
  if (rest.empty()) {
    usage(stdout);
    return kExitOk;
  }
  // More than one argument, or a name not in the table, is a usage error. "help help" is accepted
  // and prints help's own usage.
  const Command* c = rest.size() == 1 ? findCommand(rest[0]) : nullptr;
  if (!c) {
    std::fprintf(stderr, "quorventa-host: help takes one command of those below\n");
    usage(stderr);
    return kExitUsage;
  }
  printCommand(stdout, *c, true);
  // Skipped for help, which has no runner, and for info.
  if (c->run && c->run != RunInfo) std::printf("\n%s", kSetNote);
  return kExitOk;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string modulePath = DefaultModulePath();
  bool moduleGiven = false;
  size_t i = 0;
  // Only options before the command name are read here; everything after the name goes to the
  // command untouched.
  while (i < args.size() && args[i].rfind("--", 0) == 0) {
    // A --module that is the last argument has no value, so it falls through to the final else
    // branch as a usage error.
    if (args[i] == "--module" && i + 1 < args.size()) {
      if (args[i + 1].empty()) {
        std::fprintf(stderr, "quorventa-host: --module needs a file name, not an empty one\n");
        return kExitUsage;
      }
      // An empty value is refused before a repeat is, so "--module '' --module x" reports the
      // empty name.
      if (moduleGiven) {
        std::fprintf(stderr, "quorventa-host: --module is given twice; it takes one value\n");
        return kExitUsage;
      }
      modulePath = args[i + 1];
      moduleGiven = true;
      i += 2;
    } else if (args[i] == "--help") {
      usage(stdout);
      return kExitOk;
    } else {
      usage(stderr);
      return kExitUsage;
    }
  }
  // Options with no command after them are a usage error.
  if (i >= args.size()) {
    usage(stderr);
    return kExitUsage;
  }
  const std::string command = args[i];
  // Example: "--module m.xdl64 head --json" leaves i at 2, command "head" and rest {"--json"}.
  const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
  const Command* c = findCommand(command);
  if (!c) {
    std::fprintf(stderr, "quorventa-host: unknown command %s\n", Quoted(command).c_str());
    usage(stderr);
    return kExitUsage;
  }
  // help is answered before the module is loaded, so it works even when the module cannot load.
  if (!c->run) return runHelp(rest);
  // --help anywhere among a command's arguments, even where an option's value belongs, shows that
  // command's usage instead of running it.
  for (const std::string& a : rest)
    if (a == "--help") return runHelp({command});
  HostSession session;
  std::string error;
  // Start opens the module and starts it only when the open succeeded; either failure ends the
  // program with kExitModuleFailed.
  if (!session.Start(modulePath, &error)) {
    // The reason names the module's path, or a file beside it, as typed.
    std::fprintf(stderr, "quorventa-host: %s\n", EscapedText(error).c_str());
    return kExitModuleFailed;
  }
  // The command's own exit code becomes the program's.
  return c->run(session, rest);
}
