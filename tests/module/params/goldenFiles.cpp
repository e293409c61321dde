/*
 * Builds a golden file's path under QV_SOURCE_DIR and returns that file's text through
 * ReadFileText.
 */
#include "goldenFiles.h"

#include "support/fileText.h"

std::filesystem::path GoldenPath(const std::string& file) {
  return std::filesystem::path(QV_SOURCE_DIR) / "tests/module/params/golden" / file;
}

std::string GoldenFile(const std::string& file) { return ReadFileText(GoldenPath(file)); }
