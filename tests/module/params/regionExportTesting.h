#pragma once
// Testing the header file of a region: where a broken-off file ends, and a fixture that exports
// regions into a folder of its own and compares the files it reads back with the golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "goldenFiles.h"
#include "headParamSet.h"
#include "headerFormat.h"
#include "support/leakCheckedTest.h"
#include "support/testFolder.h"

// utf8 in code page 932, as the files hold their Japanese texts.
std::string Cp932(const std::string& utf8);

// The length of text before the write that holds the block of the curve named curveName: up to the
// blank line that opens the block's heading; npos when text has no such block.
std::size_t BeforeBlockHeading(const std::string& text, const std::string& curveName);

// text up to the line feed before the heading line "//\t<heading>" (heading in UTF-8).
std::string TextBeforeHeading(const std::string& text, const std::string& heading);

// The export of region's header file into a folder.
template <class Region>
std::function<Bool(const String& folder)> ExportOf(const Region& region) {
  return [&region](const String& folder) { return region.ExportDef(folder); };
}

// A region's header file: its name, how a record exports it and how many writes the complete file
// takes (one per step, one per sub-section and one per curve block).
struct RegionFile {
  const char* file;
  std::function<Bool(const HeadParamSet&, const String& folder)> exportDef;
  Int writes;

  // The export of this file from record r.
  std::function<Bool(const String& folder)> From(const HeadParamSet& r) const {
    return [this, &r](const String& folder) { return exportDef(r, folder); };
  }
};

// A user adds a knot in the spline editor at knotX: the curve no longer has its row's knot count,
// so its block cannot be written.
struct AddedKnotCase {
  const char* file;
  const char* curveName;  // as the file names it
  Float knotX;
  std::function<SplineDataDC&(HeadParamSet&)> curve;
  std::function<Bool(const HeadParamSet&, const String& folder)> exportDef;
};

// Exports regions into a fresh folder and reads the files back; every host block comes back.
class RegionExportTest : public LeakCheckedTest {
 protected:
  using Export = std::function<Bool(const String& folder)>;

  String Folder() const { return folder_.folder(); }
  const std::filesystem::path& Path() const { return folder_.path(); }
  // The file of that name as the last export left it.
  std::string Written(const std::string& file) const;

  // The export succeeds and writes exactly the golden file of that name.
  void ExpectExportMatchesGolden(const Export& exportDef, const char* file);
  // Write k of the export failing, for k = 1 .. writes: each answers false and leaves exactly the
  // golden file's text of the writes before k, longer with each k and ending a line; with write
  // writes + 1 failing the file is complete. sizes (when given) gets the length left by each
  // failure, index k - 1.
  void ExpectEachFailedWriteLeavesTheWritesBefore(const Export& exportDef, const char* file, Int writes,
                                                  std::vector<std::size_t>* sizes = nullptr);
  // The export answers false and the file ends before the block of curveName.
  void ExpectExportEndsBeforeBlock(const Export& exportDef, const char* file, const char* curveName);
  // The defaults with c's knot added: the file ends before that curve's block.
  void ExpectAddedKnotEndsTheFileBeforeItsBlock(const AddedKnotCase& c);

  // The golden-file and failed-write checks above for each of files, exported from one record with
  // the defaults.
  void ExpectExportsMatchGolden(std::span<const RegionFile> files);
  void ExpectEachFailedWriteLeavesTheWritesBefore(std::span<const RegionFile> files);

 private:
  TestFolder folder_{"header"};
};
