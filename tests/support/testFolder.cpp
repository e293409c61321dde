/*
 * Creates a temporary folder per test, named from the tag, the process id and, inside a test, the
 * suite and test names, and removes it recursively on destruction.
 */
#include "support/testFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

TestFolder::TestFolder(const std::string& tag) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "qv_" + tag + "_" + std::to_string(::getpid());
  if (test) name += std::string("_") + test->test_suite_name() + "_" + test->name();
  path_ = fs::temp_directory_path() / name;
  // Clears anything left under the same name, so the folder starts empty.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}
