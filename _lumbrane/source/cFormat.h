#pragma once
// printf formatting in the "C" locale whatever locale the process has set, so that numbers always
// use a point: the exported headers must not depend on the user's settings.
#include <cstdarg>
#include <string>

#include "host/types.h"

// As vsnprintf: writes at most size bytes (with the zero) and answers the full length, -1 on error.
Int VFormatC(char* buffer, Int size, const char* format, va_list args) __attribute__((format(printf, 3, 0)));
Int FormatC(char* buffer, Int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The full length VFormatC would answer, measured on a copy so that args stays usable for the
// formatting that follows; -1 on error.
Int VMeasureC(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
// Formats as FormatC and appends the text to out; false, out unchanged, on a format error.
Bool AppendFormatC(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
