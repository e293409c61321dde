#pragma once
// Byte ranges of a file, for the checks that read a module file's headers before it is loaded.
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "host/types.h"

// True when [offset, offset + length) lies inside [0, end), without overflow.
inline bool RangeInside(UInt64 offset, UInt64 length, UInt64 end) { return offset <= end && length <= end - offset; }

// Reads exactly size bytes at offset; false on a read error or when the file ends first.
inline bool ReadFileAt(int fd, void* out, size_t size, UInt64 offset) {
  auto* bytes = static_cast<char*>(out);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
