#pragma once
// A double in the "%.17g" form (17 significant digits, trailing zeros dropped), the same bytes as
// std::to_chars(general, 17). The library's exact conversion costs several hundred instructions a
// number. Mesh coordinates mostly lie between 1e-11 and 2^53, where the 17 digits are
// v * 10^(16 - e) rounded (e the decimal exponent), and for v = m * 2^(b - 52) that is
// m * 5^(16 - e) * 2^(b - e - 36): one exact 64 x 64 bit product, shifted so that the digits fill its
// high word and the bits below them its low word, which decide the rounding. Everything else (zero,
// subnormals, non-finite, very small or large magnitudes) goes to the library.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace generaldigits {
static_assert(std::endian::native == std::endian::little, "digits are laid out for little-endian stores");
__extension__ using U128 = unsigned __int128;  // GCC and Clang: a 64 x 64 -> 128 bit product

inline constexpr std::uint64_t kLow17 = 10000000000000000ull;   // 10^16: the smallest 17-digit value
inline constexpr std::uint64_t kHigh17 = 100000000000000000ull;  // 10^17
inline constexpr std::uint64_t kMantissaEnd = std::uint64_t{1} << 53;

// The binades [2^b, 2^(b+1)) the fast path takes: 5^(16 - e) fits 64 bits down to e = -11.
inline constexpr int kLowBinade = -36;
inline constexpr int kHighBinade = 52;

constexpr U128 Pow10(int k) {
  U128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
inline constexpr auto kPow5 = [] {
  std::array<std::uint64_t, 28> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = 5 * p[i - 1];
  return p;
}();

// The smallest mantissa m with m * 2^(b - 52) >= 10^k, in whole numbers (b <= 52).
constexpr U128 FirstReaching(int b, int k) {
  if (k >= 0) return Pow10(k) << (52 - b);
  const U128 power = U128{1} << (52 - b);
  return (power + Pow10(-k) - 1) / Pow10(-k);
}

// Per binade: the decimal exponent of its start, and the first mantissa at which the value reaches
// the next power of ten (2^53 where the binade holds none), so that the exponent is exact at once.
struct Binade {
  std::uint64_t next;
  int exponent;
};
inline constexpr auto kBinades = [] {
  std::array<Binade, kHighBinade - kLowBinade + 1> table{};
  for (int b = kLowBinade; b <= kHighBinade; ++b) {
    int e = -12;
    while (FirstReaching(b, e + 1) <= kMantissaEnd / 2) ++e;
    const U128 next = FirstReaching(b, e + 1);
    table[static_cast<size_t>(b - kLowBinade)] = {next < kMantissaEnd ? static_cast<std::uint64_t>(next) : kMantissaEnd, e};
  }
  return table;
}();
// Every exponent the table gives needs a power of five that fits 64 bits and a shift of the product
// that is whole and below 128 (the digits, below 2^57, then keep it inside 128 bits).
static_assert([] {
  for (int b = kLowBinade; b <= kHighBinade; ++b) {
    const Binade& t = kBinades[static_cast<size_t>(b - kLowBinade)];
    for (int e = t.exponent; e <= t.exponent + (t.next < kMantissaEnd); ++e)
      if (e < -11 || e > 16 || 28 + b - e < 0 || 28 + b - e > 127) return false;
  }
  return true;
}());

// The eight decimal digits of x < 10^8 as byte values 0-9, most significant in the lowest byte (the
// order in memory on a little-endian machine): four-digit halves, then pairs, then digits, split in
// parallel lanes.
inline std::uint64_t EightDigitValues(std::uint32_t x) {
  const std::uint64_t merged = (x / 10000) | (static_cast<std::uint64_t>(x % 10000) << 32);
  const std::uint64_t hundreds = ((merged * 10486) >> 20) & ((0x7Full << 32) | 0x7Full);  // lane / 100
  const std::uint64_t pairs = ((merged - 100 * hundreds) << 16) + hundreds;
  std::uint64_t tens = ((pairs * 103) >> 10) & ((0xFull << 48) | (0xFull << 32) | (0xFull << 16) | 0xFull);
  tens += (pairs - 10 * tens) << 8;
  return tens;
}

// The digit values of two numbers below 10^8 side by side, as EightDigitValues gives them: 16 bytes,
// the first number's in the low eight.
#if defined(__SSE2__) && !defined(QV_SCALAR_DIGITS)
// Both numbers in the lanes of one vector, split by 10^4, 100 and 10; every division is a multiply
// by a rounded-up reciprocal and a shift, exact for the values a lane holds.
inline __m128i SixteenDigitValues(std::uint32_t first, std::uint32_t second) {
  const __m128i x = _mm_set_epi64x(second, first);
  const __m128i upper = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi64x(0xD1B71759)), 45);  // / 10^4
  const __m128i lower = _mm_sub_epi32(x, _mm_mul_epu32(upper, _mm_set1_epi64x(10000)));
  const __m128i quads = _mm_or_si128(upper, _mm_slli_epi64(lower, 32));  // four-digit values, 32-bit lanes
  const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(quads, _mm_set1_epi16(5243)), 3);  // / 100
  const __m128i below = _mm_sub_epi16(quads, _mm_mullo_epi16(hundreds, _mm_set1_epi16(100)));
  const __m128i pairs = _mm_or_si128(hundreds, _mm_slli_epi32(below, 16));  // two-digit values, 16-bit lanes
  const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));  // / 10
  const __m128i ones = _mm_sub_epi16(pairs, _mm_mullo_epi16(tens, _mm_set1_epi16(10)));
  return _mm_or_si128(tens, _mm_slli_epi16(ones, 8));  // one digit a byte
}
inline void EightDigitValuePair(std::uint32_t first, std::uint32_t second, std::uint64_t out[2]) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), SixteenDigitValues(first, second));
}
// Writes the 16 ASCII digits of first and second and answers how many of them are left when the
// trailing zeros are dropped.
inline int SixteenDigits(std::uint32_t first, std::uint32_t second, char* out) {
  const __m128i values = SixteenDigitValues(first, second);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(values, _mm_set1_epi8('0')));
  const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128())));
  return 16 - std::countl_zero(static_cast<std::uint16_t>(~zeros));
}
#else
inline void EightDigitValuePair(std::uint32_t first, std::uint32_t second, std::uint64_t out[2]) {
  out[0] = EightDigitValues(first);
  out[1] = EightDigitValues(second);
}
inline int SixteenDigits(std::uint32_t first, std::uint32_t second, char* out) {
  std::uint64_t values[2];
  EightDigitValuePair(first, second, values);
  const std::uint64_t text[2] = {values[0] | 0x3030303030303030ull, values[1] | 0x3030303030303030ull};
  std::memcpy(out, text, 16);
  return values[1] != 0 ? 16 - std::countl_zero(values[1]) / 8 : 8 - std::countl_zero(values[0]) / 8;
}
#endif

// Writes the 17 digits of |v| to out and answers how many are significant (trailing zeros dropped)
// and the decimal exponent; 0 where the fast path does not apply.
inline int Digits(double v, char* out, int& exponent) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int b = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  // One test for the range; zero, subnormals, inf and nan lie outside it.
  if (static_cast<unsigned>(b - kLowBinade) > static_cast<unsigned>(kHighBinade - kLowBinade)) return 0;
  const std::uint64_t m = (bits & (kMantissaEnd / 2 - 1)) | kMantissaEnd / 2;
  const Binade& binade = kBinades[static_cast<size_t>(b - kLowBinade)];
  int e = binade.exponent + (m >= binade.next);
  const U128 aligned = (static_cast<U128>(m) * kPow5[static_cast<size_t>(16 - e)]) << (28 + b - e);
  std::uint64_t d = static_cast<std::uint64_t>(aligned >> 64);
  // Round half to even: the bits below, as a fraction of 2^64, against one half.
  const auto rest = static_cast<std::uint64_t>(aligned);
  d += rest >= (std::uint64_t{1} << 63) + 1 - (d & 1);
  if (d == kHigh17) {  // rounded up to the next power of ten
    d = kLow17;
    ++e;
  }
  const auto top = static_cast<std::uint32_t>(d / 100000000);  // the first nine digits
  const std::uint32_t first = top / 100000000;
  out[0] = static_cast<char>('0' + first);
  exponent = e;
  return 1 + SixteenDigits(top - first * 100000000, static_cast<std::uint32_t>(d % 100000000), out + 1);
}

// Fast-path writes copy whole 16-byte blocks and may scribble past the number's end: end - at must
// leave room for that, else the library writes the number.
inline constexpr std::ptrdiff_t kWriteRoom = 48;

inline char* Write(char* at, char* end, double v) {
  char digits[33];  // 17 digits, then room for the block copies to read
  int e = 0;
  const int n = end - at < kWriteRoom ? 0 : Digits(v, digits, e);
  if (n == 0) return std::to_chars(at, end, v, std::chars_format::general, 17).ptr;
  std::memset(digits + 17, '0', 16);
  *at = '-';
  at += std::signbit(v);
  if (e < -4) {  // d.ddde-XX (larger exponents do not reach here)
    *at++ = digits[0];
    if (n > 1) {
      *at++ = '.';
      std::memcpy(at, digits + 1, 16);
      at += n - 1;
    }
    std::memcpy(at, "e-", 2);
    at[2] = static_cast<char>('0' + -e / 10);
    at[3] = static_cast<char>('0' + -e % 10);
    return at + 4;
  }
  if (e < 0) {  // 0.000ddd
    std::memcpy(at, "0.0000", 6);
    at += 1 - e;
    std::memcpy(at, digits, 17);
    return at + n;
  }
  // e <= 16: the point lies inside the digits, or the number is whole
  std::memcpy(at, digits, 17);
  at += e + 1;
  *at = '.';
  std::memcpy(at + 1, digits + e + 1, 16);
  const int fraction = n - e - 1;
  return fraction > 0 ? at + 1 + fraction : at;
}
}  // namespace generaldigits
