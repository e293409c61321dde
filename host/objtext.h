#pragma once
// The text of an OBJ file on its way out: one fixed buffer, written to the file whenever it fills,
// so a writer never holds more than the buffer beside what it writes. After a failed write the rest
// is dropped and ok() stays false.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "host/basefile.h"
#include "host/generalDigits.h"

class ObjText {
 public:
  static constexpr size_t kSize = size_t{1} << 16;
  // Room for the longest number ("-1.2345678901234567e-308", "-9223372036854775808") and the
  // block copies of the fast number writer.
  static constexpr size_t kNumberRoom = generaldigits::kWriteRoom;

  explicit ObjText(BaseFile* file) : file_(file), buf_(new char[kSize]) {}
  bool ok() const { return ok_; }

  // Makes room for n bytes (n at most kSize) and answers where they go; Commit moves the end.
  char* Room(size_t n) {
    if (kSize - used_ < n) Flush();
    return buf_.get() + used_;
  }
  void Commit(char* end) { used_ = static_cast<size_t>(end - buf_.get()); }

  void Put(char ch) {
    *Room(1) = ch;
    ++used_;
  }
  void Put(std::string_view text) {
    while (!text.empty()) {
      char* at = Room(1);
      const size_t n = std::min(text.size(), kSize - used_);
      std::memcpy(at, text.data(), n);
      used_ += n;
      text.remove_prefix(n);
    }
  }
  // Writes out what the buffer holds; false once any write failed.
  bool Flush() {
    if (ok_ && used_ > 0) ok_ = file_->WriteBytes(buf_.get(), static_cast<Int>(used_));
    used_ = 0;
    return ok_;
  }

  // 17 significant digits, so that a reader gets the same double back.
  static char* Number(char* at, Float v) {
    return generaldigits::Write(at, at + kNumberRoom, v);
  }
  static char* Index(char* at, Int64 v) {
    if (v < 0 || v >= 100000000) return std::to_chars(at, at + kNumberRoom, v).ptr;
    int digits = 1;
    for (Int64 p = 10; p <= v && digits < 8; p *= 10) ++digits;
    // The eight digits with the leading zeros shifted out of the low bytes.
    const std::uint64_t text = generaldigits::EightDigits(static_cast<std::uint32_t>(v)) >> (8 * (8 - digits));
    std::memcpy(at, &text, 8);
    return at + digits;
  }

 private:
  BaseFile* file_;
  std::unique_ptr<char[]> buf_;
  size_t used_ = 0;
  bool ok_ = true;
};
