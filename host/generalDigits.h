#pragma once
// A double in the "%.17g" form (17 significant digits, trailing zeros dropped), the same bytes as
// std::to_chars(general, 17). The library's exact conversion costs several hundred instructions a
// number. Mesh coordinates mostly lie between 2^-33 (about 1.2e-10) and 2^53, where the 17 digits are
// v * 10^(16 - e) rounded (e the decimal exponent), and for v = m * 2^(b - 52) that is
// m * 5^(16 - e) * 2^(b - e - 36): one exact 64 x 64 bit product of the mantissa and a multiplier
// taken from a table per binade, with the digits in its high word and the bits below them, which
// decide the rounding, in its low word. Everything else (zero, subnormals, non-finite, very small or
// large magnitudes) goes to the library.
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
inline constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;  // one half of the last digit, in the low word

// The product takes the mantissa shifted up by this much; its other factor is then
// 5^(16 - e) * 2^(b - e + 23), a whole number below 2^64 in every binade [2^b, 2^(b+1)) from
// kLowBinade to kHighBinade (checked below), so no shift depends on the number.
inline constexpr int kMantissaShift = 5;
inline constexpr int kLowBinade = -33;
inline constexpr int kHighBinade = 52;

constexpr U128 Pow10(int k) {
  U128 p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}
constexpr U128 Pow5(int k) {
  U128 p = 1;
  for (int i = 0; i < k; ++i) p *= 5;
  return p;
}

// The smallest mantissa m with m * 2^(b - 52) >= 10^k, in whole numbers (b <= 52).
constexpr U128 FirstReaching(int b, int k) {
  if (k >= 0) return Pow10(k) << (52 - b);
  const U128 power = U128{1} << (52 - b);
  return (power + Pow10(-k) - 1) / Pow10(-k);
}

// The multiplier for decimal exponent e in binade b; 0 where it is not whole or does not fit 64 bits.
constexpr std::uint64_t Multiplier(int b, int e) {
  const int shift = b - e + 64 - 36 - kMantissaShift;
  if (e > 16 || shift < 0 || shift > 63) return 0;
  const U128 multiplier = Pow5(16 - e) << shift;
  return multiplier >> 64 == 0 ? static_cast<std::uint64_t>(multiplier) : 0;
}

// Products from these on round to at least 10^16 and 10^17 (an exact half goes to the even 10^k).
inline constexpr U128 kReaches16 = (U128{kLow17} << 64) - kHalf;
inline constexpr U128 kReaches17 = (U128{kHigh17} << 64) - kHalf;

// Per binade: the decimal exponent e of its start, the multipliers for e and e + 1, and the first
// shifted mantissa whose digits at e round to 10^17 (the binade's end where none does): from there
// on the number is written with e + 1. So the exponent is exact at once, and the rounded digits
// always have 17 places.
struct Binade {
  std::uint64_t next;
  std::uint64_t multiplier[2];
  std::int32_t exponent[2];  // e and e + 1: looked up like the multiplier
};
inline constexpr std::uint64_t kShiftedStart = kMantissaEnd / 2 << kMantissaShift;
inline constexpr std::uint64_t kShiftedEnd = kMantissaEnd << kMantissaShift;
inline constexpr auto kBinades = [] {
  std::array<Binade, kHighBinade - kLowBinade + 1> table{};
  for (int b = kLowBinade; b <= kHighBinade; ++b) {
    int e = -12;
    while (FirstReaching(b, e + 1) <= kMantissaEnd / 2) ++e;
    Binade& t = table[static_cast<size_t>(b - kLowBinade)];
    t.exponent[0] = e;
    t.exponent[1] = e + 1;
    t.multiplier[0] = Multiplier(b, e);
    if (t.multiplier[0] == 0) continue;  // refused below
    const U128 next = (kReaches17 + t.multiplier[0] - 1) / t.multiplier[0];
    t.next = next < kShiftedEnd ? static_cast<std::uint64_t>(next) : kShiftedEnd;
    t.multiplier[1] = next < kShiftedEnd ? Multiplier(b, e + 1) : 0;
  }
  return table;
}();
// Both ends of each part of every binade give 17 digits (the products grow with the mantissa), and
// every multiplier exists.
static_assert([] {
  const auto product = [](std::uint64_t shifted, std::uint64_t multiplier) { return U128{shifted} * multiplier; };
  for (const Binade& t : kBinades) {
    if (t.multiplier[0] == 0 || t.next <= kShiftedStart || product(kShiftedStart, t.multiplier[0]) < kReaches16 ||
        product(t.next - 1, t.multiplier[0]) >= kReaches17)
      return false;
    if (t.next < kShiftedEnd && (t.multiplier[1] == 0 || product(t.next, t.multiplier[1]) < kReaches16 ||
                                 product(kShiftedEnd - 1, t.multiplier[1]) >= kReaches17))
      return false;
  }
  return kShiftedEnd >> kMantissaShift == kMantissaEnd;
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

#if defined(__SSE2__) && !defined(QV_SCALAR_DIGITS)
// Numbers below 10^8 in the lanes of vectors, split by 10^4, 100 and 10; every division is a multiply
// by a rounded-up reciprocal and a shift, exact for the values a lane holds. GCC expands a multiply by
// a known constant into shifts and adds, several instructions where one multiply does: such constants
// are hidden from it.
inline __m128i Hidden(__m128i constant) {
  __asm__("" : "+x"(constant));
  return constant;
}
// Two numbers in 64-bit lanes -> their four-digit halves in 32-bit lanes, the higher half first.
inline __m128i FourDigitHalves(__m128i x) {
  const __m128i upper = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi64x(0xD1B71759)), 45);  // / 10^4
  const __m128i lower = _mm_sub_epi32(x, _mm_mul_epu32(upper, _mm_set1_epi64x(10000)));
  return _mm_or_si128(upper, _mm_slli_epi64(lower, 32));
}
// Four-digit values in 16-bit lanes -> their first two digits.
inline __m128i HundredsOf(__m128i quads) { return _mm_srli_epi16(_mm_mulhi_epu16(quads, _mm_set1_epi16(5243)), 3); }
// Two-digit values in 16-bit lanes -> one digit value a byte, the higher first.
inline __m128i DigitsOfPairs(__m128i pairs) {
  const __m128i tens = _mm_mulhi_epu16(pairs, _mm_set1_epi16(6554));  // / 10
  // tens + 256 * (pairs - 10 * tens)
  return _mm_add_epi16(_mm_slli_epi16(pairs, 8), _mm_mullo_epi16(tens, Hidden(_mm_set1_epi16(1 - 2560))));
}

// The digit values of two numbers below 10^8 side by side, as EightDigitValues gives them: 16 bytes,
// the first number's in the low eight.
inline __m128i SixteenDigitValues(std::uint32_t first, std::uint32_t second) {
  const __m128i quads = FourDigitHalves(_mm_set_epi64x(second, first));
  const __m128i hundreds = HundredsOf(quads);
  // The upper half of each 32-bit lane is zero: there a multiply-add multiplies by 100 alone.
  const __m128i below = _mm_sub_epi32(quads, _mm_madd_epi16(hundreds, _mm_set1_epi32(100)));
  return DigitsOfPairs(_mm_or_si128(hundreds, _mm_slli_epi32(below, 16)));
}
// The same for four numbers: the halves of both pairs share one vector for the split by 100.
inline void ThirtyTwoDigitValues(const std::uint32_t x[4], __m128i values[2]) {
  const __m128i quads = _mm_packs_epi32(FourDigitHalves(_mm_set_epi64x(x[1], x[0])),
                                        FourDigitHalves(_mm_set_epi64x(x[3], x[2])));  // 16-bit lanes
  const __m128i hundreds = HundredsOf(quads);
  const __m128i below = _mm_sub_epi16(quads, _mm_mullo_epi16(hundreds, Hidden(_mm_set1_epi16(100))));
  values[0] = DigitsOfPairs(_mm_unpacklo_epi16(hundreds, below));
  values[1] = DigitsOfPairs(_mm_unpackhi_epi16(hundreds, below));
}

// Writes the 16 ASCII digits of first and second and answers how many of them are left when the
// trailing zeros are dropped.
inline unsigned SixteenDigits(std::uint32_t first, std::uint32_t second, char* out) {
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i text = _mm_or_si128(SixteenDigitValues(first, second), zero);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
  const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, zero)));
  // The bit width of the nonzero digits' mask x, 0 for none, as the index of the top bit of 2x + 1
  // (never 0, so no test for it); GCC folds 31 ^ countl_zero into that index, not always 31 - it.
  return static_cast<unsigned>(31 ^ std::countl_zero(2 * (zeros ^ 0xFFFF) + 1));
}

// The ASCII digits of two numbers in [1, 10^8) from their digit values, without the leading zeros:
// each from the lowest byte of its word (the bytes after the digits are left over), and how many
// leading zeros each had.
inline void PairText(__m128i values, std::uint64_t text[2], std::size_t lead[2]) {
  const __m128i digits = _mm_or_si128(values, _mm_set1_epi8('0'));
  // Bit k for a nonzero digit k, and bit 16 so that neither number's part is found empty.
  const auto zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(values, _mm_setzero_si128())));
  const unsigned nonzero = (zeros ^ 0xFFFF) | 0x10000;
  lead[0] = static_cast<std::size_t>(std::countr_zero(nonzero));
  lead[1] = static_cast<std::size_t>(std::countr_zero(nonzero >> 8));
  text[0] = static_cast<std::uint64_t>(_mm_cvtsi128_si64(digits)) >> (8 * lead[0]);
  text[1] = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(digits, digits))) >> (8 * lead[1]);
}
// The text of four numbers in [1, 10^8) as PairText gives it for two.
inline void NumberQuadText(const std::uint32_t x[4], std::uint64_t text[4], std::size_t lead[4]) {
  __m128i values[2];
  ThirtyTwoDigitValues(x, values);
  PairText(values[0], text, lead);
  PairText(values[1], text + 2, lead + 2);
}
#else
inline unsigned SixteenDigits(std::uint32_t first, std::uint32_t second, char* out) {
  const std::uint64_t values[2] = {EightDigitValues(first), EightDigitValues(second)};
  const std::uint64_t text[2] = {values[0] | 0x3030303030303030ull, values[1] | 0x3030303030303030ull};
  std::memcpy(out, text, 16);
  return static_cast<unsigned>(values[1] != 0 ? 16 - std::countl_zero(values[1]) / 8
                                              : 8 - std::countl_zero(values[0]) / 8);
}
inline void NumberQuadText(const std::uint32_t x[4], std::uint64_t text[4], std::size_t lead[4]) {
  for (int k = 0; k < 4; ++k) {
    const std::uint64_t values = EightDigitValues(x[k]);
    lead[k] = static_cast<std::size_t>(std::countr_zero(values)) / 8;
    text[k] = (values | 0x3030303030303030ull) >> (8 * lead[k]);
  }
}
#endif

// The 17 significant digits of |v| as a whole number in [10^16, 10^17) and its decimal exponent;
// false where the fast path does not apply.
inline bool Decimal(double v, std::uint64_t& digits, std::ptrdiff_t& exponent) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  // One test for the range; zero, subnormals, inf and nan lie outside it.
  const std::uint64_t binade = ((bits >> 52) & 0x7ff) - (1023 + kLowBinade);
  if (binade > static_cast<std::uint64_t>(kHighBinade - kLowBinade)) return false;
  const std::uint64_t shifted = (bits << 12 >> (12 - kMantissaShift)) | kShiftedStart;
  const Binade& t = kBinades[binade];
  const std::size_t up = shifted >= t.next;
  const U128 product = static_cast<U128>(shifted) * t.multiplier[up];
  // Round half to even: the low word is what lies below the last digit, in units of 2^-64. Adding one
  // half less one unit, and that unit too when the digits are odd, carries into them just when they
  // round up.
  const auto high = static_cast<std::uint64_t>(product >> 64);
  const auto low = static_cast<std::uint64_t>(product);
  digits = high + (low + (kHalf - 1 + (high & 1)) < low);
  exponent = t.exponent[up];
  return true;
}

// Writes the 17 digits of d (10^16 <= d < 10^17), the last 16 as one block copy, and answers how
// many of those 16 are significant (trailing zeros dropped).
inline unsigned SeventeenDigits(std::uint64_t d, char* out) {
  const auto top = static_cast<std::uint32_t>(d / 100000000);  // the first nine digits
  const std::uint32_t first = top / 100000000;
  out[0] = static_cast<char>('0' + first);
  return SixteenDigits(top - first * 100000000, static_cast<std::uint32_t>(d % 100000000), out + 1);
}

// Fast-path writes copy whole 16-byte blocks and may scribble past the number's end: end - at must
// leave room for that, else the library writes the number.
inline constexpr std::ptrdiff_t kWriteRoom = 48;

// The digits go straight to their place in the text; the bytes after the number are left as they
// happen to be.
inline char* Write(char* at, char* end, double v) {
  std::uint64_t d = 0;
  std::ptrdiff_t e = 0;
  if (end - at < kWriteRoom || !Decimal(v, d, e)) return std::to_chars(at, end, v, std::chars_format::general, 17).ptr;
  *at = '-';
  at += std::bit_cast<std::uint64_t>(v) >> 63;
  if (e >= 0) {  // e <= 16: the point lies inside the digits, or the number is whole
    const std::ptrdiff_t later = SeventeenDigits(d, at);
    char* point = at + e + 1;
    char fraction[16];
    std::memcpy(fraction, point, 16);
    *point = '.';
    std::memcpy(point + 1, fraction, 16);
    return later > e ? at + 2 + later : point;
  }
  if (e >= -4) {  // 0.000ddd
    std::memcpy(at, "0.000000", 8);
    at += 1 - e;
    return at + 1 + SeventeenDigits(d, at);
  }
  // d.ddde-XX (larger exponents do not reach here)
  const std::ptrdiff_t later = SeventeenDigits(d, at + 1);
  at[0] = at[1];
  at[1] = '.';
  at += later > 0 ? later + 2 : 1;
  std::memcpy(at, "e-", 2);
  at[2] = static_cast<char>('0' + -e / 10);
  at[3] = static_cast<char>('0' + -e % 10);
  return at + 4;
}
}  // namespace generaldigits
