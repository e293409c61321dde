#pragma once
// The host's string: UTF-8 text.
#include <string>
#include <string_view>

#include "host/types.h"

class String {
 public:
  String() = default;
  String(const char* s) : text_(s ? s : "") {}  // NOLINT: implicit, as the host's literal strings
  String(std::string s) : text_(std::move(s)) {}  // NOLINT
  String(std::string_view s) : text_(s) {}        // NOLINT

  // The host's conversion from UTF-8 bytes.
  static String FromUtf8(const char* s) { return String(s); }

  const std::string& Str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  Int GetLength() const { return static_cast<Int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }

  String operator+(const String& o) const { return String(text_ + o.text_); }
  String& operator+=(const String& o) {
    text_ += o.text_;
    return *this;
  }
  bool operator==(const String& o) const = default;
  bool operator<(const String& o) const { return text_ < o.text_; }

 private:
  std::string text_;
};
