#include "cFormat.h"

#include <locale.h>

#include <cstdio>

namespace {
// Made once and kept for the process: formatting happens on any thread, up to unload.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}
}  // namespace

Int VFormatC(char* buffer, Int size, const char* format, va_list args) {
  const locale_t c = CLocale();
  const locale_t previous = c ? uselocale(c) : static_cast<locale_t>(nullptr);
  const int n = std::vsnprintf(buffer, static_cast<size_t>(size < 0 ? 0 : size), format, args);
  if (c) uselocale(previous);
  return n;
}

Int FormatC(char* buffer, Int size, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Int n = VFormatC(buffer, size, format, args);
  va_end(args);
  return n;
}

Int VMeasureC(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const Int n = VFormatC(nullptr, 0, format, measure);
  va_end(measure);
  return n;
}

Bool AppendFormatC(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Int n = VMeasureC(format, args);
  if (n >= 0) {
    const std::size_t at = out.size();
    // Room for the terminating zero that the formatting writes, dropped afterwards.
    out.resize(at + static_cast<std::size_t>(n) + 1);
    VFormatC(out.data() + at, n + 1, format, args);
    out.resize(at + static_cast<std::size_t>(n));
  }
  va_end(args);
  return n >= 0;
}
