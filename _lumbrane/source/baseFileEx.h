#pragma once
// The file a header export writes: a host BaseFile allocated on construction and freed (closed) on
// destruction, on every path out of a writer.
#include "dynamicSubClass.h"
#include "host/basefile.h"
#include "host/types.h"

class BaseFileEx : public dynamicSubClass<BaseFile, BaseFile> {
 public:
  // Owns a new host BaseFile as file (null when out of memory).
  BaseFileEx();
  ~BaseFileEx() override;

  // Formats the text (printf rules, numbers independent of the process locale) and writes its
  // bytes, without a terminating zero, to file. The bytes go out as given: Japanese text must
  // already be code page 932 (ToCp932). False when file is null, on no memory for the text, or
  // when the write fails.
  static Bool PrintF(BaseFile* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
};
