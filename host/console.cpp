#include "host/console.h"

#include <cstdio>

void GeConsoleOut(const String& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
