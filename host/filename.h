#pragma once
// File names. A backslash is a path separator, as on the host's own platform, so a name such as
// folder + "\defaultParams" names the folder's child; GetSystemPath gives the form the OS opens.
#include "host/hoststring.h"
#include "host/types.h"

class HOST_API Filename {
 public:
  Filename() = default;
  Filename(const String& s) : path_(s) {}  // NOLINT: implicit, as the host's
  Filename(const char* s) : path_(s) {}    // NOLINT

  const String& GetString() const { return path_; }
  bool IsPopulated() const { return !path_.IsEmpty(); }
  // Path with every backslash turned into a slash.
  std::string GetSystemPath() const;
  // The part before the last separator ("" when there is none).
  Filename GetDirectory() const;
  // The part after the last separator.
  String GetFileString() const;
  // Appends a child name with a separator.
  Filename operator+(const Filename& child) const;
  bool operator==(const Filename& o) const = default;

 private:
  String path_;
};
