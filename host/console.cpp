#include "host/console.h"

#include <cstdio>
#include <string>

void GeConsoleOut(const String& text) {
  // The line and its line feed in one write: lines from builds on several threads never run into
  // one another.
  const std::string line = text.Str() + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}
