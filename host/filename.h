#pragma once
// File names in the host's notation. A backslash is a path separator, as on the host's own platform,
// so a name such as folder + "\defaultParams" names the folder's child; a slash is one too. On this
// system a backslash is also an ordinary character of a name: such a backslash is written twice
// ("\\"), which FromSystemPath does for a path the system gave or the user typed. GetSystemPath gives
// the form the OS opens.
#include <string>

#include "host/hoststring.h"
#include "host/types.h"

class HOST_API Filename {
 public:
  Filename() = default;
  Filename(const String& s) : path_(s) {}  // NOLINT: implicit, as the host's
  Filename(const char* s) : path_(s) {}    // NOLINT

  // The file the system path names, each backslash in it kept as part of a name.
  static Filename FromSystemPath(const std::string& path);

  const String& GetString() const { return path_; }
  bool IsPopulated() const { return !path_.IsEmpty(); }
  // The path as the system takes it: each separator a slash, each doubled backslash one backslash.
  std::string GetSystemPath() const;
  // The part before the last separator ("" when there is none).
  Filename GetDirectory() const;
  // The part after the last separator, in the host's notation (a backslash of the name twice).
  String GetFileString() const;
  // Appends a child name with a separator.
  Filename operator+(const Filename& child) const;
  bool operator==(const Filename& o) const = default;

 private:
  // Where the last separator of the path stands; npos when there is none.
  size_t LastSeparator() const;

  String path_;
};
