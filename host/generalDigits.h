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
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
inline constexpr std::uint64_t kLow17 = 10000000000000000ull;   // 10^16: the smallest 17-digit value
inline constexpr std::uint64_t kHigh17 = 100000000000000000ull;  // 10^17

// Writes the 17 digits of |v| and its decimal exponent; false where the fast path does not apply.
inline bool Digits(double v, char (&out)[17], int& exponent) {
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
    // Two halves in 32 bits each, two digits at a time.
    std::uint32_t hi = static_cast<std::uint32_t>(d / 100000000);  // 9 digits
    std::uint32_t lo = static_cast<std::uint32_t>(d % 100000000);  // 8 digits
    for (int i = 16; i > 8; i -= 2) {
      std::memcpy(out + i - 1, kPairs + 2 * (lo % 100), 2);
      lo /= 100;
    }
    for (int i = 8; i > 0; i -= 2) {
      std::memcpy(out + i - 1, kPairs + 2 * (hi % 100), 2);
      hi /= 100;
    }
    out[0] = static_cast<char>('0' + hi);
    exponent = e;
    return true;
  }
  return false;
}

inline char* Write(char* at, char* end, double v) {
  char digits[17];
  int e = 0;
  if (!Digits(v, digits, e) || end - at < 26)
    return std::to_chars(at, end, v, std::chars_format::general, 17).ptr;
  int n = 17;
  while (n > 1 && digits[n - 1] == '0') --n;
  if (std::signbit(v)) *at++ = '-';
  if (e < -4 || e >= 17) {  // d.ddde-XX
    *at++ = digits[0];
    if (n > 1) {
      *at++ = '.';
      for (int i = 1; i < n; ++i) *at++ = digits[i];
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
    *at++ = '0';
    *at++ = '.';
    for (int i = -1; i > e; --i) *at++ = '0';
    for (int i = 0; i < n; ++i) *at++ = digits[i];
    return at;
  }
  for (int i = 0; i <= e; ++i) *at++ = digits[i];  // e <= 16: the point lies inside the digits
  if (n > e + 1) {
    *at++ = '.';
    for (int i = e + 1; i < n; ++i) *at++ = digits[i];
  }
  return at;
}
}  // namespace generaldigits
