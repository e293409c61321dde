#pragma once
// A fresh, empty folder for the running test, named after it and after the process so that tests
// run side by side never share one; removed with everything in it when the folder goes away.
#include <filesystem>
#include <string>

#include "host/hoststring.h"

class TestFolder {
 public:
  // tag tells the folders of one family of tests apart (e.g. "nose").
  explicit TestFolder(const std::string& tag);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder as the host names it.
  String folder() const { return String(path_.string()); }

 private:
  std::filesystem::path path_;
};
