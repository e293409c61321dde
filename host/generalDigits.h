#pragma once
// A double in the "%.17g" form (17 significant digits, trailing zeros dropped), the same bytes as
// std::to_chars(general, 17). The library's exact conversion costs several hundred instructions a
// number; mesh coordinates mostly lie between 1e-6 and 1e16, where the scaled value m * 10^k fits in
// 128 bits and the 17 digits follow from one multiply and one shift. Everything else (zero,
// subnormals, non-finite, very small or large magnitudes) goes to the library.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace generaldigits {
__extension__ using U128 = unsigned __int128;  // GCC and Clang: a 64 x 64 -> 128 bit product

inline constexpr int kMaxScale = 22;  // 2^53 * 10^22 < 2^128

constexpr U128 Pow10(int k) {
  U128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
inline constexpr U128 kPow10[kMaxScale + 1] = {
    Pow10(0),  Pow10(1),  Pow10(2),  Pow10(3),  Pow10(4),  Pow10(5),  Pow10(6),  Pow10(7),
    Pow10(8),  Pow10(9),  Pow10(10), Pow10(11), Pow10(12), Pow10(13), Pow10(14), Pow10(15),
    Pow10(16), Pow10(17), Pow10(18), Pow10(19), Pow10(20), Pow10(21), Pow10(22)};
inline constexpr std::uint64_t kLow17 = 10000000000000000ull;   // 10^16: the smallest 17-digit value
inline constexpr std::uint64_t kHigh17 = 100000000000000000ull;  // 10^17

// The eight ASCII digits of x < 10^8, most significant in the lowest byte (the order in memory on
// a little-endian machine): four-digit halves, then pairs, then digits, split in parallel lanes.
inline std::uint64_t EightDigits(std::uint32_t x) {
  static_assert(std::endian::native == std::endian::little, "digits are laid out for little-endian stores");
  const std::uint64_t merged = (x / 10000) | (static_cast<std::uint64_t>(x % 10000) << 32);
  const std::uint64_t hundreds = ((merged * 10486) >> 20) & ((0x7Full << 32) | 0x7Full);  // lane / 100
  const std::uint64_t pairs = ((merged - 100 * hundreds) << 16) + hundreds;
  std::uint64_t tens = ((pairs * 103) >> 10) & ((0xFull << 48) | (0xFull << 32) | (0xFull << 16) | 0xFull);
  tens += (pairs - 10 * tens) << 8;
  return tens | 0x3030303030303030ull;
}

// Writes the 17 digits of |v| and its decimal exponent; false where the fast path does not apply.
inline bool Digits(double v, char* out, int& exponent) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  if (biased == 0 || biased == 0x7ff) return false;  // zero, subnormal, inf, nan
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;  // |v| = m * 2^-shift
  if (shift < 0 || shift >= 128) return false;
  // floor(log10(2^(biased - 1023))): the decimal exponent or one below it.
  int e = ((biased - 1023) * 78913) >> 18;
  std::uint64_t d = 0;
  // The digit count says when the estimate was one low.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 16 - e;
    if (scale < 0 || scale > kMaxScale) return false;
    const U128 n = static_cast<U128>(m) * kPow10[scale];
    U128 q = n >> shift;
    if (q >= kHigh17) {
      ++e;
      continue;
    }
    if (q < kLow17) {
      --e;
      continue;
    }
    if (shift > 0) {  // round half to even on the bits shifted out
      const U128 rest = n & ((static_cast<U128>(1) << shift) - 1);
      const U128 half = static_cast<U128>(1) << (shift - 1);
      if (rest > half || (rest == half && (q & 1) != 0)) ++q;
    }
    d = static_cast<std::uint64_t>(q);
    if (d == kHigh17) {  // rounded up to the next power of ten
      d = kLow17;
      ++e;
    }
    out[0] = static_cast<char>('0' + d / kLow17);
    const std::uint64_t rest = d % kLow17;
    const std::uint64_t high = EightDigits(static_cast<std::uint32_t>(rest / 100000000));
    const std::uint64_t low = EightDigits(static_cast<std::uint32_t>(rest % 100000000));
    std::memcpy(out + 1, &high, 8);
    std::memcpy(out + 9, &low, 8);
    exponent = e;
    return true;
  }
  return false;
}

// Fast-path writes copy whole 16-byte blocks and may scribble past the number's end: end - at must
// leave room for that, else the library writes the number.
inline constexpr std::ptrdiff_t kWriteRoom = 48;

inline char* Write(char* at, char* end, double v) {
  char digits[33];  // 17 digits, then room for the block copies to read
  int e = 0;
  if (end - at < kWriteRoom || !Digits(v, digits, e))
    return std::to_chars(at, end, v, std::chars_format::general, 17).ptr;
  std::memset(digits + 17, '0', 16);
  int n = 17;
  while (n > 1 && digits[n - 1] == '0') --n;
  if (std::signbit(v)) *at++ = '-';
  if (e < -4 || e >= 17) {  // d.ddde-XX
    *at++ = digits[0];
    if (n > 1) {
      *at++ = '.';
      std::memcpy(at, digits + 1, 16);
      at += n - 1;
    }
    *at++ = 'e';
    *at++ = e < 0 ? '-' : '+';
    const int a = e < 0 ? -e : e;
    if (a >= 100) *at++ = static_cast<char>('0' + a / 100);
    *at++ = static_cast<char>('0' + a / 10 % 10);
    *at++ = static_cast<char>('0' + a % 10);
    return at;
  }
  if (e < 0) {  // 0.000ddd
    std::memcpy(at, "0.0000", 6);
    at += 1 - e;
    std::memcpy(at, digits, 17);
    return at + n;
  }
  // e <= 16: the point lies inside the digits
  std::memcpy(at, digits, 17);
  at += e + 1;
  if (n > e + 1) {
    *at++ = '.';
    std::memcpy(at, digits + e + 1, 16);
    at += n - e - 1;
  }
  return at;
}
}  // namespace generaldigits
