// `quorventa-host export` when the header files cannot be written, or the record holds a value no
// header can carry: the program says which file or value, why, and what was already replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/fileText.h"
#include "support/hostProgram.h"
#include "support/testFolder.h"

namespace fs = std::filesystem;

namespace {
// A copy of the plug-in folder, so that the export writes beside a module of the test's own.
class ModuleCopy {
 public:
  ModuleCopy() { fs::copy(QV_PLUGIN_DIR, Folder(), fs::copy_options::recursive); }
  std::string Module() const { return (Folder() / "Quorventa.xdl64").string(); }
  const fs::path& Folder() const { return folder_.path(); }

 private:
  TestFolder folder_{"bad_input_objects"};
};
}  // namespace

// A folder where the fifth header should be: the first four are replaced, the fifth cannot be, and
// the message names it with the system's reason; the console line goes to standard error.
TEST(BadInputObjects, AnExportThatCannotReplaceAHeaderNamesItAndWhatWasReplaced) {
  const ModuleCopy copy;
  const fs::path out = copy.Folder() / "defaultParams";
  fs::create_directories(out / "exHeadParams05_CheekDef.h");
  const ProgramRun r = RunHostProgram("--module " + copy.Module() + " export");
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_TRUE(Contains(r.output, "Writing the header files failed.\n" + (out / "exHeadParams05_CheekDef.h").string() +
                                     ": Is a directory.\nAlready replaced: exHeadParams01_GeneralDef.h, "
                                     "exHeadParams02_EBrowDef.h, exHeadParams03_EyeDef.h, exHeadParams04_TempleDef.h."))
      << r.output;
  EXPECT_TRUE(
      Contains(r.output, "Quorventa: Writing the header files failed. " + (out / "exHeadParams05_CheekDef.h").string()))
      << r.output;
  EXPECT_TRUE(fs::is_directory(out / "exHeadParams05_CheekDef.h"));
  EXPECT_FALSE(fs::exists(out / "exHeadParams06_UNoseDef.h"));
  for (const auto& e : fs::directory_iterator(out))
    EXPECT_EQ(e.path().string().find(".partial"), std::string::npos) << e.path();
}
