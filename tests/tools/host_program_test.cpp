// The host program run as a user runs it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/fileText.h"
#include "support/hostProgram.h"
#include "support/moduleCopy.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

TEST(HostProgram, InfoPrintsDeclarationsAndPlugins) {
  const ProgramRun r = RunHostProgram("info");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const char* expected[] = {
      "module net.tarvizel.host-plugins.Quorventa flags 0x0 unit register flags 0x100 header core/errorbase",
      "module net.tarvizel.host-plugins.lumbrane flags 0x1000",
      "  depends net.host.application.framework key 0x0001e0c9f6c8760b",
      "  depends net.host.core.framework key 0x000177889d6e95a4",
      "plugin 1033465 name \"Eyeball\" info 0x4 description Oeyeball icon Oeyeball.tif 32x32",
      "plugin 1033839 name \"Head Rig\" info 0x8800 description OheadBld icon OheadBld.tif 32x32",
      "plugin 1033840 name \"Head\" info 0x4 description Ohead icon Ohead.tif 32x32",
  };
  for (const char* line : expected) EXPECT_TRUE(Contains(r.output, line)) << line << "\n" << r.output;
  EXPECT_LT(r.output.find("plugin 1033465"), r.output.find("plugin 1033839"));
  EXPECT_LT(r.output.find("plugin 1033839"), r.output.find("plugin 1033840"));
}

TEST(HostProgram, ExitCodes) {
  struct Case {
    const char* args;
    int exitCode;
    const char* message;
  } cases[] = {
      {"", 2, "usage"},
      {"frobnicate", 2, "unknown command"},
      {"info extra", 2, "takes no arguments"},
      {"--module /nonexistent/Quorventa.xdl64 info", 1, "cannot load module"},
      {"--module '' info", 2, "--module needs a file name, not an empty one"},
      {"head --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"eyeball --json --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"rig --obj ''", 2, "--obj needs a file name, not an empty one"},
      {"head --stage-limit 200", 2, "--stage-limit cannot take '200'"},
      {"press head OHEAD_FIX extra", 2, "quorventa-host: unexpected 'extra'\nusage:"},
      {"press head", 2, "quorventa-host: press needs an object and a button\nusage:"},
      {"params head extra", 2, "quorventa-host: unexpected 'extra'\nusage:"},
      {"head --stage-limit ' 3'", 2, "--stage-limit cannot take ' 3'"},
      {"head --stage-limit '3 '", 2, "--stage-limit cannot take '3 '"},
  };
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_TRUE(Contains(r.output, c.message)) << c.args << ": " << r.output;
  }
}

// A damaged module is refused before the system loader maps it (which would end in a bus error).
TEST(HostProgram, DamagedModuleIsRefused) {
  const TestFolder folder("host_program");
  const fs::path file = folder.path() / "t.xdl64";
  WriteFileText(file, ReadFileText(QV_MODULE_PATH).substr(0, 4096));
  const ProgramRun r = RunHostProgram("--module " + file.string() + " info");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(Contains(r.output, "quorventa-host: cannot load module: " + file.string() + " is damaged/truncated"))
      << r.output;
}

// A named pipe in the module's place would make the program wait for a writer for ever; it is
// refused at once, as anything but a regular file is.
TEST(HostProgram, AModuleThatIsNoRegularFileIsRefusedAtOnce) {
  const TestFolder folder("host_program");
  const fs::path pipe = folder.path() / "m.xdl64";
  ASSERT_EQ(RunShellCommand("mkfifo " + pipe.string()).exitCode, 0);
  const ProgramRun r =
      RunShellCommand("timeout 60 " + std::string(QV_HOST_PROGRAM) + " --module " + pipe.string() + " info 2>&1");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_EQ(r.output,
            "quorventa-host: cannot load module: " + pipe.string() + " is not a regular file (a named pipe)\n");
}

// A plug-in folder whose resources are incomplete: the start-up call that fails names the folder or
// file that is missing, the line it could not read, or the string table that lacks the module's
// strings (an empty one would leave every name blank).
TEST(HostProgram, AMissingResourceFolderOrFileIsNamed) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& res)> damage;
    const char* call;
    const char* problem;  // after the plug-in folder
  } cases[] = {
      {"no res folder", [](const fs::path& res) { fs::remove_all(res); }, "module_main(6, message 1: load resources)",
       "the folder PLUGIN/res is missing"},
      {"no strings folder", [](const fs::path& res) { fs::remove_all(res / "strings"); },
       "module_main(6, message 1: load resources)", "the folder PLUGIN/res/strings is missing"},
      {"no string table", [](const fs::path& res) { fs::remove(res / "strings" / "strings.str"); },
       "module_main(6, message 1: load resources)", "PLUGIN/res/strings/strings.str is missing"},
      {"a folder for the string table",
       [](const fs::path& res) {
         fs::remove(res / "strings" / "strings.str");
         fs::create_directory(res / "strings" / "strings.str");
       },
       "module_main(6, message 1: load resources)", "PLUGIN/res/strings/strings.str is not a regular file (a folder)"},
      {"a malformed string",
       [](const fs::path& res) { WriteFileText(res / "strings" / "strings.str", "1 \"a\"\nx\n"); },
       "module_main(6, message 1: load resources)", "PLUGIN/res/strings/strings.str line 2: not <id> \"<text>\""},
      {"an empty string table", [](const fs::path& res) { WriteFileText(res / "strings" / "strings.str", ""); },
       "module_main(6, message 1: load resources)",
       "PLUGIN/res/strings/strings.str is incomplete: it holds no text for 18 of the module's 18 strings (the first "
       "10000)"},
      {"a string table without one of the module's strings",
       [](const fs::path& res) {
         const fs::path table = res / "strings" / "strings.str";
         std::string text = ReadFileText(table);
         text.erase(text.find("10004 "), text.find('\n', text.find("10004 ")) + 1 - text.find("10004 "));
         WriteFileText(table, text);
       },
       "module_main(6, message 1: load resources)",
       "PLUGIN/res/strings/strings.str is incomplete: it holds no text for 1 of the module's 18 strings (the first "
       "10004)"},
      {"no description folder", [](const fs::path& res) { fs::remove_all(res / "description"); },
       "module_main(2, start) answered 0", "the folder PLUGIN/res/description is missing"},
      {"no head description", [](const fs::path& res) { fs::remove(res / "description" / "Ohead.res"); },
       "module_main(2, start) answered 0", "PLUGIN/res/description/Ohead.res is missing"},
      {"no rig icon", [](const fs::path& res) { fs::remove(res / "OheadBld.tif"); }, "module_main(2, start) answered 0",
       "PLUGIN/res/OheadBld.tif is missing"},
      {"an icon that is no image", [](const fs::path& res) { WriteFileText(res / "Oeyeball.tif", "not an image"); },
       "module_main(2, start) answered 0", "PLUGIN/res/Oeyeball.tif is no TIFF image of 1 to 4096 pixels a side"},
  };
  for (const Case& c : cases) {
    const ModuleCopy copy("host_program");
    c.damage(copy.Folder() / "res");
    const ProgramRun r = RunHostProgram("--module " + copy.Module() + " info");
    std::string problem = c.problem;
    problem.replace(problem.find("PLUGIN"), 6, copy.Folder().string());
    EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, std::string("quorventa-host: ") + c.call)) << c.name << ": " << r.output;
    EXPECT_TRUE(Contains(r.output, ": " + problem + "\n")) << c.name << ": " << r.output;
  }
}

// A resource item is opened as the module file is: a named pipe would make the program wait for a
// writer for ever, a link to /dev/zero read without end, a folder fail inside the reading. Each is
// refused at start-up by a line that names it.
TEST(HostProgram, AResourceItemThatIsNoRegularFileIsRefusedAtOnce) {
  struct Item {
    const char* path;  // inside res/
    const char* call;
  };
  const Item items[] = {
      {"strings/strings.str", "module_main(6, message 1: load resources)"},
      {"description/Ohead.res", "module_main(2, start)"},
      {"OheadBld.tif", "module_main(2, start)"},
  };
  struct Kind {
    const char* name;
    const char* make;  // shell command that puts it at $F
  };
  const Kind kinds[] = {
      {"a named pipe", "mkfifo \"$F\""},
      {"a device", "ln -s /dev/zero \"$F\""},
      {"a folder", "mkdir \"$F\""},
  };
  const ModuleCopy copy("host_program");
  for (const Item& item : items) {
    // The item is set aside while each kind stands in its place.
    const fs::path file = copy.Folder() / "res" / item.path;
    const fs::path aside = file.string() + ".aside";
    fs::rename(file, aside);
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(item.path) + " as " + kind.name);
      ASSERT_EQ(RunShellCommand("F='" + file.string() + "'; " + kind.make).exitCode, 0);
      const ProgramRun r =
          RunShellCommand("timeout 60 " + std::string(QV_HOST_PROGRAM) + " --module " + copy.Module() + " info 2>&1");
      EXPECT_EQ(r.exitCode, 1) << r.output;
      EXPECT_TRUE(Contains(r.output, std::string("quorventa-host: ") + item.call)) << r.output;
      EXPECT_TRUE(Contains(r.output, ": " + file.string() + " is not a regular file (" + kind.name + ")\n"))
          << r.output;
      fs::remove(file);
    }
    fs::rename(aside, file);
  }
}

// A bare module name is the file in the current folder, not one on the system loader's search path.
TEST(HostProgram, BareModuleNameIsFoundInTheCurrentFolder) {
  const TestFolder folder("host_program");
  fs::copy(QV_PLUGIN_DIR, folder.path(), fs::copy_options::recursive);
  const fs::path before = fs::current_path();
  fs::current_path(folder.path());
  const ProgramRun r = RunHostProgram("--module Quorventa.xdl64 info");
  fs::current_path(before);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(Contains(r.output, "plugin 1033840 name \"Head\"")) << r.output;
}

// An OBJ file replaces what stood under its name only once it is complete: an earlier plain file is
// swapped for the new one (keeping its permissions), a link or a file with a second name is written
// through so that every name sees the new text, and a write that fails leaves the earlier file as it
// was. No partial file is left behind.
TEST(HostProgram, ObjOutputReplacesTheEarlierFileWhenComplete) {
  const TestFolder folder("objreplace");
  const fs::path out = folder.path() / "out.obj";
  const fs::path other = folder.path() / "other.obj";
  const std::string earlier = "earlier text\n";
  struct Case {
    const char* what;
    void (*arrange)(const fs::path& out, const fs::path& other, const std::string& earlier);
    const char* limit;  // a shell prefix that makes the write fail, or ""
  };
  const Case cases[] = {
      {"new name", [](const fs::path&, const fs::path&, const std::string&) {}, ""},
      {"earlier plain file",
       [](const fs::path& o, const fs::path&, const std::string& e) {
         WriteFileText(o, e);
         fs::permissions(o, fs::perms::owner_read | fs::perms::owner_write);
       },
       ""},
      {"link to another file",
       [](const fs::path& o, const fs::path& t, const std::string& e) {
         WriteFileText(t, e);
         fs::create_symlink(t, o);
       },
       ""},
      {"second name",
       [](const fs::path& o, const fs::path& t, const std::string& e) {
         WriteFileText(t, e);
         fs::create_hard_link(t, o);
       },
       ""},
      {"write fails", [](const fs::path& o, const fs::path&, const std::string& e) { WriteFileText(o, e); },
       "trap '' XFSZ; ulimit -f 16; "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(out);
    fs::remove(other);
    c.arrange(out, other, earlier);
    const fs::perms before = fs::exists(out) ? fs::status(out).permissions() : fs::perms::none;
    const ProgramRun r =
        RunShellCommand(std::string("(") + c.limit + QV_HOST_PROGRAM + " eyeball --obj " + out.string() + ") 2>&1");
    EXPECT_FALSE(fs::exists(out.string() + ".partial"));
    if (*c.limit) {
      EXPECT_EQ(r.exitCode, 1) << r.output;
      EXPECT_TRUE(Contains(r.output, "cannot write " + out.string())) << r.output;
      EXPECT_EQ(ReadFileText(out), earlier);
      continue;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string text = ReadFileText(out);
    EXPECT_EQ(text.rfind("# right-handed", 0), 0u);
    EXPECT_TRUE(Contains(text, "\no Eyeball\n"));
    if (before != fs::perms::none) {
      EXPECT_EQ(fs::status(out).permissions(), before);
    }
    if (fs::exists(other)) {  // written through the other name
      EXPECT_EQ(ReadFileText(other), text);
      EXPECT_TRUE(fs::is_symlink(out) || fs::hard_link_count(out) == 2);
    }
  }
}

// An OBJ file that cannot be written is refused with the system's reason.
TEST(HostProgram, AnObjThatCannotBeWrittenSaysWhy) {
  const TestFolder folder("objreason");
  const std::string at = folder.path().string();
  struct Case {
    std::string file;
    std::string message;
  };
  std::vector<Case> cases = {
      {at + "/no/such/x.obj", "quorventa-host: eyeball: cannot write " + at + "/no/such/x.obj: cannot open " + at +
                                  "/no/such/x.obj.partial for writing: No such file or directory\n"},
      {at, "quorventa-host: eyeball: cannot write " + at + ": cannot open " + at + " for writing: Is a directory\n"},
  };
  // The system lets root write anywhere.
  if (::geteuid() != 0) {
    fs::create_directory(folder.path() / "closed");
    fs::permissions(folder.path() / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({at + "/closed/x.obj", "quorventa-host: eyeball: cannot write " + at +
                                               "/closed/x.obj: cannot open " + at +
                                               "/closed/x.obj.partial for writing: Permission denied\n"});
  }
  for (const Case& c : cases) {
    const ProgramRun r = RunHostProgram("eyeball --obj '" + c.file + "'");
    EXPECT_EQ(r.exitCode, 1) << c.file << ": " << r.output;
    EXPECT_EQ(r.output, c.message);
  }
}

// On this system a backslash is an ordinary character of a name: an OBJ file, a new one or one
// that replaces an earlier file, is written, put in place and cleaned up under the name as typed, and
// a module in a folder whose name holds one finds its resources and exports beside itself.
TEST(HostProgram, ABackslashIsPartOfAName) {
  const TestFolder folder("backslash");
  fs::create_directory(folder.path() / "a");
  const fs::path typed = folder.path() / "a\\b.obj";
  const std::string args = "eyeball --obj '" + typed.string() + "'";
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "an earlier file" : "a new name");
    if (earlier) WriteFileText(typed, "earlier text\n");
    const ProgramRun r = RunHostProgram(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Contains(ReadFileText(typed), "\no Eyeball\n"));
    EXPECT_TRUE(fs::is_empty(folder.path() / "a"));
    EXPECT_FALSE(fs::exists(typed.string() + ".partial"));
  }
  // A write that fails leaves nothing behind under either name.
  const ProgramRun failed =
      RunShellCommand("(trap '' XFSZ; ulimit -f 16; " + std::string(QV_HOST_PROGRAM) + " " + args + ") 2>&1");
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_TRUE(fs::is_empty(folder.path() / "a"));
  EXPECT_FALSE(fs::exists(typed.string() + ".partial"));

  const fs::path moduleFolder = folder.path() / "Q\\x";
  fs::copy(QV_PLUGIN_DIR, moduleFolder, fs::copy_options::recursive);
  const std::string module = "--module '" + (moduleFolder / "Quorventa.xdl64").string() + "' ";
  const ProgramRun info = RunHostProgram(module + "info");
  EXPECT_EQ(info.exitCode, 0) << info.output;
  EXPECT_TRUE(Contains(info.output, "plugin 1033840 name \"Head\"")) << info.output;
  const ProgramRun exported = RunHostProgramStdout(module + "export");
  EXPECT_EQ(exported.exitCode, 0) << exported.output;
  EXPECT_TRUE(fs::exists(moduleFolder / "defaultParams" / "exHeadParams15_NeckDef.h"));
  EXPECT_FALSE(fs::exists(folder.path() / "Q"));
}

// A path comes back in a message as the user typed it but escaped, so that it cannot act on the
// terminal: a module that cannot be loaded, an OBJ file that cannot be written, and the export's
// folder beside a module whose path holds controls, a right-to-left override and bytes that are no
// UTF-8.
TEST(HostProgram, PathsInMessagesAreEscaped) {
  const TestFolder folder("host_program");
  const std::string at = folder.path().string() + "/";
  // A folder's name as the shell's printf writes it, and as a message shows it.
  const std::string typed = at + "a\\033[2J\\302\\233\\342\\200\\256b";
  const std::string shown = at + "a\\x1b[2J\\xc2\\x9b\\xe2\\x80\\xaeb";
  // Runs the program with $D the folder named name; output as the streams give it.
  auto run = [](const std::string& name, const std::string& args, const char* streams) {
    return RunShellCommand("D=\"$(printf '" + name + "')\"; " + QV_HOST_PROGRAM + " " + args + " " + streams);
  };
  struct Case {
    std::string name;  // the folder's name as printf takes it
    std::string args;  // with $D for the folder
    std::string message;
  } cases[] = {
      {typed + "\\377", "--module \"$D/Quorventa.xdl64\" info",
       "quorventa-host: cannot load module: " + shown + "\\xff/Quorventa.xdl64 cannot be opened"},
      {typed + "\\nc", "--module \"$D/Quorventa.xdl64\" info",
       "quorventa-host: cannot load module: " + shown + "\\nc/Quorventa.xdl64 cannot be opened"},
      {typed, "head --stage-limit 0 --obj \"$D/x.obj\"",
       "quorventa-host: head: cannot write " + shown + "/x.obj: cannot open " + shown + "/x.obj"},
      {typed + "\\t", "rig --obj \"$D/x.obj\"", "quorventa-host: rig: cannot write " + shown + "\\t/x.obj: "},
  };
  for (const Case& c : cases) {
    const ProgramRun r = run(c.name, c.args, "2>&1");
    EXPECT_EQ(r.exitCode, 1) << c.args << ": " << r.output;
    // The program's own line, escaped whole.
    size_t at = std::string::npos;
    if (r.output.rfind(c.message, 0) == 0)
      at = 0;
    else if (const size_t n = r.output.find("\n" + c.message); n != std::string::npos)
      at = n + 1;
    ASSERT_NE(at, std::string::npos) << c.args << ": " << r.output;
    const std::string line = r.output.substr(at, r.output.find('\n', at) - at);
    EXPECT_EQ(line.find_first_of("\033\t\377"), std::string::npos) << line;
  }

  // The export names the folder beside the module, written and failed alike.
  const fs::path moduleFolder = RunShellCommand("printf '" + typed + "'").output;
  fs::copy(QV_PLUGIN_DIR, moduleFolder, fs::copy_options::recursive);
  const std::string args = "--module \"$D/Quorventa.xdl64\" export";
  const ProgramRun done = run(typed, args, "2>/dev/null");
  EXPECT_EQ(done.exitCode, 0) << done.output;
  EXPECT_TRUE(Contains(done.output, "folder: " + shown + "/defaultParams\n")) << done.output;
  fs::remove_all(moduleFolder / "defaultParams");
  WriteFileText(moduleFolder / "defaultParams", "in the way");
  const ProgramRun failed = run(typed, args, "2>/dev/null");
  EXPECT_EQ(failed.exitCode, 1) << failed.output;
  EXPECT_TRUE(Contains(failed.output, "Writing the header files failed.\n" + shown + "/defaultParams: "))
      << failed.output;
  for (const ProgramRun* r : {&done, &failed}) EXPECT_EQ(r->output.find('\033'), std::string::npos) << r->output;
}
