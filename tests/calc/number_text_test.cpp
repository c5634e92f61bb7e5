// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

using qx917::IntegerToText;
using qx917::RealToText;

// Checks RealToText and IntegerToText in two ways. Tables of fixed texts cover the layouts, ties,
// carries, subnormals, non-finite values and separators; then in-range results, random bit
// patterns and near-ties are compared with ReferenceText, a slow second implementation built on
// printf. Both sides must agree on the same rules: at most 15 significant digits, halves rounded
// away from zero, trailing zeros dropped, and scientific notation outside a fixed range of
// exponents.
struct TextCase {
  const char* name;
  double value;
  const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RealText : public testing::TestWithParam<TextCase> {};

TEST_P(RealText, IsExact) { EXPECT_EQ(RealToText(GetParam().value), GetParam().expected); }

// The rows mark the ends of the positional layout: 0.0001 is the smallest power of ten written
// out, and 999999999999999 fills the 15 digits before the point. 2^46 has only 14 digits, so it
// appears in full.
INSTANTIATE_TEST_SUITE_P(
    Positional, RealText,
    testing::Values(TextCase{"zero", 0.0, "0"}, TextCase{"negative_zero", -0.0, "0"},
                    TextCase{"minus_one", -1.0, "-1"}, TextCase{"one", 1.0, "1"},
                    TextCase{"pideal_example", 7.8125, "7.8125"},
                    TextCase{"truncation_example", 7.8203125, "7.8203125"},
                    TextCase{"largest_in_range", 131008.0, "131008"},
                    TextCase{"largest_in_range_negative", -131008.0, "-131008"},
                    TextCase{"smallest_positional", 0.0001, "0.0001"},
                    TextCase{"power_2_minus_13", 0x1p-13, "0.0001220703125"},
                    TextCase{"fifteen_nines", 999999999999999.0, "999999999999999"},
                    TextCase{"integer_with_fraction", 12345.5, "12345.5"},
                    TextCase{"trailing_zeros_filled", 0x1p46, "70368744177664"}));

// 2^-14 lies just under 0.0001 and 1e15 needs a 16th digit before the point, so both switch to an
// exponent. The mantissa is still cut to 15 digits: 2^60 = 1152921504606846976 has 6 as its 16th
// digit, which lifts ...684 to ...685.
INSTANTIATE_TEST_SUITE_P(
    Scientific, RealText,
    testing::Values(TextCase{"power_2_minus_20", 0x1p-20, "9.5367431640625E-7"},
                    TextCase{"five_2_minus_20", 5 * 0x1p-20, "4.76837158203125E-6"},
                    TextCase{"power_2_minus_16", 0x1p-16, "1.52587890625E-5"},
                    TextCase{"power_2_minus_14", 0x1p-14, "6.103515625E-5"},
                    TextCase{"ten_to_minus_5", 0.00001, "1E-5"},
                    TextCase{"ten_to_15", 1e15, "1E15"},
                    TextCase{"negative_large", -0x1p60, "-1.15292150460685E18"},
                    TextCase{"largest_double", std::numeric_limits<double>::max(),
                             "1.79769313486232E308"}));

// A 16th digit of exactly 5 (with nothing after it) rounds away from zero, unlike printf.
INSTANTIATE_TEST_SUITE_P(
    Ties, RealText,
    testing::Values(TextCase{"thirteen_2_minus_20", 13 * 0x1p-20, "1.23977661132813E-5"},
                    TextCase{"eleven_2_minus_20", 11 * 0x1p-20, "1.04904174804688E-5"},
                    TextCase{"negative_tie", -13 * 0x1p-20, "-1.23977661132813E-5"},
                    TextCase{"sixteen_digit_tie", 100000000000000.5, "100000000000001"},
                    TextCase{"amax2047_rampdiv13", 2047 * 0x1p-20, "0.00195217132568359"},
                    TextCase{"amax2047_rampdiv12", 2047 * 0x1p-19, "0.00390434265136719"}));

// Rounding up can run through every digit and lift the exponent.
INSTANTIATE_TEST_SUITE_P(Carries, RealText,
                         testing::Values(TextCase{"into_scientific", 999999999999999.5, "1E15"},
                                         TextCase{"into_new_digit", 9.9999999999999995, "10"},
                                         TextCase{"below_positional_becomes_positional",
                                                  0.000099999999999999995, "0.0001"},
                                         TextCase{"middle_carry", 1.2999999999999999999, "1.3"}));

// The largest subnormal shows 14 digits because its 15th rounded digit is a zero, and trailing
// zeros are dropped.
INSTANTIATE_TEST_SUITE_P(
    Subnormals, RealText,
    testing::Values(
        TextCase{"smallest", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        TextCase{"largest",
                 std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min(),
                 "2.2250738585072E-308"},
        TextCase{"negative", -3 * std::numeric_limits<double>::denorm_min(),
                 "-1.48219693752374E-323"}));

// The sign of a NaN is ignored, while that of an infinity is kept.
INSTANTIATE_TEST_SUITE_P(
    NonFinite, RealText,
    testing::Values(TextCase{"nan", std::numeric_limits<double>::quiet_NaN(), "NAN"},
                    TextCase{"negative_nan", -std::numeric_limits<double>::quiet_NaN(), "NAN"},
                    TextCase{"infinity", std::numeric_limits<double>::infinity(), "INF"},
                    TextCase{"negative_infinity", -std::numeric_limits<double>::infinity(),
                             "-INF"}));

// The separator appears only when there is a fraction, so 131008 is the same text with a comma.
TEST(RealTextSeparator, IsTheGivenCharacter) {
  EXPECT_EQ(RealToText(7.8125, U','), "7,8125");
  EXPECT_EQ(RealToText(0x1p-20, U','), "9,5367431640625E-7");
  EXPECT_EQ(RealToText(131008.0, U','), "131008");
  // Encoded as UTF-8, in two, three and four bytes.
  EXPECT_EQ(RealToText(0.5, U'\u066B'),
            "0\xD9\xAB"
            "5");
  // The literal is split because a hex escape takes in the hex digits that follow it: \x965 would
  // be read as one number.
  EXPECT_EQ(RealToText(0.5, U'\u2396'),
            "0\xE2\x8E\x96"
            "5");
  EXPECT_EQ(RealToText(0.5, U'\U0001D7CE'),
            "0\xF0\x9D\x9F\x8E"
            "5");
  // Not characters: a surrogate and a value beyond Unicode fall back to '.'.
  EXPECT_EQ(RealToText(0.5, static_cast<char32_t>(0xD800)), "0.5");
  EXPECT_EQ(RealToText(0.5, static_cast<char32_t>(0x110000)), "0.5");
}

TEST(IntegerText, HasNoPaddingOrGrouping) {
  EXPECT_EQ(IntegerToText(128), "128");
  EXPECT_EQ(IntegerToText(0), "0");
  EXPECT_EQ(IntegerToText(13), "13");
  EXPECT_EQ(IntegerToText(-5), "-5");
  EXPECT_EQ(IntegerToText(1234567), "1234567");
  // The minimum has no positive counterpart in 32 bits, so a conversion that negated its argument
  // as int32 would overflow here.
  EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  EXPECT_EQ(IntegerToText(std::numeric_limits<std::int32_t>::max()), "2147483647");
}

// Slow reference: the exact expansion from printf, rounded half up by hand, then laid out.
std::string ReferenceText(double value) {
  if (value == 0) return "0";
  char buffer[1100];
  // The sign is put back at the end. No double has more than 767 significant digits, so 800 places
  // show the value exactly and printf itself rounds nothing. The longest output, with a
  // three-digit exponent, fits the buffer easily.
  std::snprintf(buffer, sizeof buffer, "%.800e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  // The value is now read as 0.DIGITS * 10^exponent, hence the + 1: 7.8125 prints as 7.8125...e+00
  // and gets exponent 1.
  int exponent = std::atoi(p + 1) + 1;
  // One digit decides, because the expansion is exact: a 5 or more means at least half a unit,
  // whatever follows.
  const bool up = digits[15] >= '5';
  digits.resize(15);
  if (up) {
    // The carry turns trailing nines into zeros until it finds a digit it can raise.
    int i = 14;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
      digits[static_cast<std::size_t>(i--)] = '0';
    // Every digit was a nine. 999999999999999.5 becomes the single digit 1 with exponent 16, which
    // is laid out as 1E15.
    if (i < 0) {
      digits.assign(1, '1');
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i)];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = value < 0 ? "-" : "";
  // The test comes after rounding, so a carry can change the layout. 0.0001 has exponent -3 and
  // yields "0." + "000" + "1"; exponent 16 is the first large one to go scientific.
  if (exponent >= -3 && exponent <= 15) {
    if (exponent <= 0)
      return out + "0." + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    if (digits.size() <= static_cast<std::size_t>(exponent)) {
      return out + digits + std::string(static_cast<std::size_t>(exponent) - digits.size(), '0');
    }
    return out + digits.substr(0, static_cast<std::size_t>(exponent)) + "." +
           digits.substr(static_cast<std::size_t>(exponent));
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += '.';
    // Appends the digits from position 1 to the end, not one digit.
    out.append(digits, 1);
  }
  return out + "E" + std::to_string(exponent - 1);
}

TEST(RealTextAgainstReference, EveryInRangeResult) {
  for (int amax = 0; amax <= 2047; ++amax) {
    // shift stands for Pulsdiv - Rampdiv. With both in 0..13 only the difference matters, so 27
    // shifts cover the 196 pairs.
    for (int shift = -13; shift <= 13; ++shift) {
      const double pideal = std::ldexp(amax, shift - 7);
      ASSERT_EQ(RealToText(pideal), ReferenceText(pideal)) << amax << " * 2^" << shift - 7;
    }
  }
}

// Under Wine and under the sanitizers a value costs many times as much: there the build takes
// fewer.
#ifdef QX917_REAL_TEXT_RANDOM_VALUES
constexpr int kRandomValues = QX917_REAL_TEXT_RANDOM_VALUES;
#else
// NearTies takes a tenth of this number and checks three doubles for each, 60'000 comparisons by
// default.
constexpr int kRandomValues = 200'000;
#endif

TEST(RealTextAgainstReference, RandomBitPatterns) {
  // A fixed seed makes a failure repeatable.
  std::mt19937_64 random(2047);
  for (int k = 0; k < kRandomValues; ++k) {
    const double value = std::bit_cast<double>(random());
    // ReferenceText reads digits and an exponent out of the printf text, which NaN and infinities
    // do not have.
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(RealToText(value), ReferenceText(value)) << std::bit_cast<std::uint64_t>(value);
  }
}

// Values whose 16th digit is 5 followed by zeros in the first twenty digits, where only the
// full expansion decides, and their neighbours.
TEST(RealTextAgainstReference, NearTies) {
  std::mt19937_64 random(13);
  for (int k = 0; k < kRandomValues / 10; ++k) {
    // The remainder plus the offset gives exactly 15 digits with a nonzero first one, from 10^14
    // to 10^15 - 1.
    const auto digits15 =
        static_cast<double>(random() % 900'000'000'000'000ULL + 100'000'000'000'000ULL);
    const int exponent = static_cast<int>(random() % 40) - 30;
    const double tie = (digits15 * 10 + 5) * std::pow(10.0, exponent);
    // Multiplying by a power of ten rounds, so tie may miss the decimal tie slightly. The loop
    // therefore checks the double below it, tie itself and the double above. n is a double only
    // because it shares the declaration with v.
    for (double v = std::nextafter(tie, 0.0), n = 0; n < 3; v = std::nextafter(v, 1e300), ++n) {
      ASSERT_EQ(RealToText(v), ReferenceText(v)) << std::bit_cast<std::uint64_t>(v);
    }
  }
}

}  // namespace
