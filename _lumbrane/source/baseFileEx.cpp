/*
 * Wraps a host BaseFile that the wrapper allocates and frees on destruction while owned is 1.
 * PrintF measures the text in the C locale, formats it into a host block and writes it to the
 * file.
 */
#include "baseFileEx.h"

#include <cstdarg>

#include "cFormat.h"
#include "host/memory.h"

BaseFileEx::BaseFileEx() {
  file = BaseFile::Alloc();
  owned = 1;
}

BaseFileEx::~BaseFileEx() {
  if (file && owned == 1) BaseFile::Free(file);
  file = nullptr;
}

Bool BaseFileEx::PrintF(BaseFile* file, const char* format, ...) {
  if (!file || !format) return false;
  va_list args;
  va_start(args, format);
  const Int n = VMeasureC(format, args);
  // n + 1 leaves room for the zero that vsnprintf writes, but only n bytes go to the file.
  char* buffer = n < 0 ? nullptr : static_cast<char*>(SystemInterface::Alloc(n + 1, "globalEx", 245));
  if (!buffer) {
    va_end(args);
    return false;
  }
  VFormatC(buffer, n + 1, format, args);
  va_end(args);
  const Bool written = file->WriteBytes(buffer, n);
  SystemInterface::Free(buffer);
  return written;
}
