#include "host/generalDigits.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {
std::string Fast(double v) {
  char buf[64];
  return std::string(buf, generaldigits::Write(buf, buf + sizeof buf, v));
}
std::string Library(double v) {
  char buf[64];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr);
}

// The fast path must give the library's bytes wherever it applies, and hand over everywhere else.
TEST(GeneralDigits, EdgeValuesMatchTheLibrary) {
  const double inf = std::numeric_limits<double>::infinity();
  const double cases[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.5, 2.5, 1e-5, 1e-4, 9.9999999999999991e-5, 1e-6, 1e-7,
                          1e16, 9999999999999998.0, 99999999999999984.0, 1e17, 1e22, 123456789.125,
                          0.30000000000000004, std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::epsilon(), inf, -inf, std::nan("")};
  for (double v : cases) EXPECT_EQ(Fast(v), Library(v)) << Library(v);
  // Each side of every power of ten, a few doubles deep: the exponent changes there.
  for (int k = -30; k <= 30; ++k) {
    const double p = std::pow(10.0, k);
    double below = p, above = p;
    for (int step = 0; step < 6; ++step) {
      for (double v : {below, above, -below}) EXPECT_EQ(Fast(v), Library(v));
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, inf);
    }
  }
}

// Where the fast path starts and ends, and each side of every binade inside it (the exponent comes
// from a table per binade).
TEST(GeneralDigits, BinadeEdgesMatchTheLibrary) {
  const double inf = std::numeric_limits<double>::infinity();
  for (int b = -40; b <= 56; ++b) {
    const double p = std::ldexp(1.0, b);
    double below = p, above = p;
    for (int k = 0; k < 4; ++k) {
      for (double v : {below, above, -above}) EXPECT_EQ(Fast(v), Library(v));
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, inf);
    }
  }
  for (double v : {1e-11, 1e-12, 9.9999999999999994e-12, 4503599627370495.5, 9007199254740991.0, 9007199254740992.0})
    for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, inf)}) EXPECT_EQ(Fast(w), Library(w));
}

// Values whose 17th digit is followed by exactly one half: the tie goes to the even digit. In binade
// b with decimal exponent e that takes a mantissa with 35 - b + e trailing zero bits.
TEST(GeneralDigits, ExactTiesRoundToEven) {
  std::mt19937_64 bits(7);
  int mismatches = 0;
  for (int b = -36; b <= 52 && mismatches < 5; ++b)
    for (int e = static_cast<int>(std::floor(b * 0.30103)); e <= static_cast<int>(std::floor(b * 0.30103)) + 1; ++e) {
      const int zeros = 35 - b + e;
      if (zeros < 0 || zeros > 51) continue;
      for (int i = 0; i < 40; ++i) {
        std::uint64_t m = (std::uint64_t{1} << 52) | (bits() & ((std::uint64_t{1} << 52) - 1));
        m = ((m >> zeros) | 1) << zeros;
        const double v = std::ldexp(static_cast<double>(m), b - 52);
        const std::string fast = Fast(v);
        const std::string lib = Library(v);
        if (fast != lib) ++mismatches;
        EXPECT_EQ(fast, lib);
      }
    }
}

TEST(GeneralDigits, RandomValuesMatchTheLibrary) {
  std::mt19937_64 bits(20261214);
  int mismatches = 0;
  for (int i = 0; i < 200000 && mismatches < 5; ++i) {
    // Any bit pattern; a mesh-like magnitude; a dyadic fraction with few bits (exact ties in rounding).
    const std::uint64_t raw = bits();
    double any = 0.0;
    std::memcpy(&any, &raw, sizeof any);
    const double mesh = std::ldexp(static_cast<double>(bits() >> 11), -53) * std::pow(10.0, static_cast<int>(bits() % 24) - 8);
    const double dyadic = std::ldexp(static_cast<double>(bits() % 2000001) - 1000000.0, -static_cast<int>(bits() % 64));
    for (double v : {any, mesh, -mesh, dyadic}) {
      const std::string fast = Fast(v);
      const std::string lib = Library(v);
      if (fast != lib) ++mismatches;
      EXPECT_EQ(fast, lib);
    }
  }
}
}  // namespace
