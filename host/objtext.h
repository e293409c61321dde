#pragma once
// The text of one piece of an OBJ file: a buffer that grows to the largest piece it has held and is
// reused for the next, so a writer holds a few pieces beside what it writes, never the file.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "host/generalDigits.h"
#include "host/types.h"

class ObjText {
 public:
  // Room for the longest number ("-1.2345678901234567e-308", "-9223372036854775808") and the
  // block copies of the fast number writer.
  static constexpr size_t kNumberRoom = generaldigits::kWriteRoom;

  const char* Bytes() const { return buf_.get(); }
  size_t ByteCount() const { return used_; }
  void Clear() { used_ = 0; }
  void Reserve(size_t n) {
    if (size_ - used_ < n) Grow(used_ + n);
  }

  // Makes room for n more bytes and answers where they go; Commit moves the end.
  char* Room(size_t n) {
    Reserve(n);
    return buf_.get() + used_;
  }
  void Commit(char* end) { used_ = static_cast<size_t>(end - buf_.get()); }

  void Put(char ch) {
    *Room(1) = ch;
    ++used_;
  }
  void Put(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
  }

  // 17 significant digits, so that a reader gets the same double back.
  static char* Number(char* at, Float v) { return generaldigits::Write(at, at + kNumberRoom, v); }
  // A part of a unit vector (from -1 to 1) to four decimals, trailing zeros dropped ("0", "-0.25",
  // "1"): finer than shading shows (a normal within about 0.01 degrees), and a smooth file's normals
  // are a third of its lines. Anything else gives "0".
  static char* UnitPart(char* at, Float v) {
    const Float size = std::fabs(v);
    if (!(size <= 1.0)) {
      *at = '0';
      return at + 1;
    }
    const auto tenThousandths = static_cast<std::uint32_t>(size * 1e4 + 0.5);
    if (tenThousandths == 0) {
      *at = '0';
      return at + 1;
    }
    if (v < 0.0) *at++ = '-';
    if (tenThousandths >= 10000) {
      *at = '1';
      return at + 1;
    }
    // "0." and the decimals: the eight digits of 10^7 + the decimals followed by three zeros, the
    // leading 1 made a '.'; the zeros at the end are dropped.
    const std::uint64_t values = generaldigits::EightDigitValues(10000000 + 1000 * tenThousandths);
    const std::uint64_t text = (values | 0x3030303030303030ull) - 3;  // '1' - 3 is '.'
    *at = '0';
    std::memcpy(at + 1, &text, 8);
    return at + 9 - std::countl_zero(values) / 8;
  }
  static char* Index(char* at, Int64 v) {
    if (v <= 0 || v >= kIndexEnd) return std::to_chars(at, at + kNumberRoom, v).ptr;
    return Digits(at, generaldigits::EightDigitValues(static_cast<std::uint32_t>(v)));
  }
  // Face indices from 1 to this take the fast way of SpacedCorners (a power of two below 10^8).
  static constexpr Int64 kLastCornerIndex = Int64{1} << 26;
  // The corners of a triangle or quad (n of them), each after a space, for indices from 1 to
  // kLastCornerIndex; a triangle's last corner is given twice. All four are written, their digits
  // found together, and the end after the n-th is answered: triangles and quads take the same way.
  static char* SpacedCorners(char* at, const Int64 (&v)[4], Int32 n) {
    const std::uint32_t x[4] = {static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]),
                                static_cast<std::uint32_t>(v[2]), static_cast<std::uint32_t>(v[3])};
    std::uint64_t text[4];
    std::size_t lead[4];
    generaldigits::NumberQuadText(x, text, lead);
    char* ends[4];
    for (int k = 0; k < 4; ++k) {
      at[0] = ' ';
      std::memcpy(at + 1, &text[k], 8);
      at += 9 - lead[k];
      ends[k] = at;
    }
    return n == 4 ? ends[3] : ends[2];
  }
  // The same for the corners of a face with normals: each corner "vertex//normal" after a space.
  static char* SpacedCornerPairs(char* at, const Int64 (&v)[4], const Int64 (&vn)[4], Int32 n) {
    const std::uint32_t x[4] = {static_cast<std::uint32_t>(v[0]), static_cast<std::uint32_t>(v[1]),
                                static_cast<std::uint32_t>(v[2]), static_cast<std::uint32_t>(v[3])};
    const std::uint32_t xn[4] = {static_cast<std::uint32_t>(vn[0]), static_cast<std::uint32_t>(vn[1]),
                                 static_cast<std::uint32_t>(vn[2]), static_cast<std::uint32_t>(vn[3])};
    std::uint64_t text[4], textn[4];
    std::size_t lead[4], leadn[4];
    generaldigits::NumberQuadText(x, text, lead);
    generaldigits::NumberQuadText(xn, textn, leadn);
    char* ends[4];
    for (int k = 0; k < 4; ++k) {
      at[0] = ' ';
      std::memcpy(at + 1, &text[k], 8);
      at += 9 - lead[k];
      at[0] = '/';
      at[1] = '/';
      std::memcpy(at + 2, &textn[k], 8);
      at += 10 - leadn[k];
      ends[k] = at;
    }
    return n == 4 ? ends[3] : ends[2];
  }
  // Any n indices, each after a space.
  static char* SpacedIndices(char* at, const Int64* v, Int32 n) {
    for (Int32 k = 0; k < n; ++k) {
      *at++ = ' ';
      at = Index(at, v[k]);
    }
    return at;
  }

 private:
  static constexpr Int64 kIndexEnd = 100000000;  // indices from here on have more than eight digits

  // The digits of a number above zero from its eight digit values: the leading zeros are the low
  // zero bytes, shifted out.
  static char* Digits(char* at, std::uint64_t values) {
    const int zeroBits = std::countr_zero(values) & ~7;
    const std::uint64_t text = (values | 0x3030303030303030ull) >> zeroBits;
    std::memcpy(at, &text, 8);
    return at + 8 - zeroBits / 8;
  }

  void Grow(size_t need) {
    size_t size = std::max(2 * size_, size_t{4096});
    while (size < need) size *= 2;
    std::unique_ptr<char[]> buf(new char[size]);
    if (used_ > 0) std::memcpy(buf.get(), buf_.get(), used_);
    buf_ = std::move(buf);
    size_ = size;
  }
  std::unique_ptr<char[]> buf_;
  size_t size_ = 0;
  size_t used_ = 0;
};
