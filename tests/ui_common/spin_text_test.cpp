// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The spin field's text grammar: what reads, as which value, and what does not read.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui_common/printable.h"
#include "ui/common/spin_rules.h"

namespace qx917::ui {
namespace {

using namespace std::string_literals;
using testing::Printable;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Typed as the optional itself, so a table row can hold either a number or "does not read" in the
// same field.
constexpr std::optional<std::int32_t> kNoRead = std::nullopt;

// One row of the tables below: a text and the value it must read as, or kNoRead.
struct ParseCase {
  std::u16string text;
  std::optional<std::int32_t> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ParseCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << Printable(c.text) << " -> " << Printable(c.expected);
}

// The fixture holds no state; the tables below feed it, and a new case needs just a new row.
class ParseSpinTextTest : public ::testing::TestWithParam<ParseCase> {};

// Compares optionals: an empty result equals kNoRead and differs from a read 0, so "-0" and "-"
// are told apart.
TEST_P(ParseSpinTextTest, ReadsAsExpected) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseSpinText(c.text), c.expected);
}

// The 32-bit ends, and magnitudes that wrap back into range in 32- or 64-bit accumulation.
INSTANTIATE_TEST_SUITE_P(DecimalBounds, ParseSpinTextTest,
                         ::testing::ValuesIn(std::vector<ParseCase>{
                             {u"0", 0},
                             {u"-0", 0},
                             {u"+0", 0},
                             {u"007", 7},
                             {u"2147483647", kMax},
                             {u"+2147483647", kMax},
                             {u"0002147483647", kMax},
                             {u"2147483648", kNoRead},
                             {u"+2147483648", kNoRead},
                             {u"-2147483648", kMin},
                             {u"-0002147483648", kMin},
                             {u"-2147483647", kMin + 1},
                             {u"-2147483649", kNoRead},
                             {u"4294967295", kNoRead},
                             {u"4294967297", kNoRead},  // 2^32 + 1
                             {u"-4294967295", kNoRead},
                             {u"10000000000", kNoRead},
                             {u"18446744073709551617", kNoRead},  // 2^64 + 1
                             {u"00000000000000000000000000012", 12},
                         }));

// Hex digits give a 32-bit pattern that is taken as two's complement, and the sign is applied
// after that: "$FFFFFFFF" is -1, so "-$FFFFFFFF" is 1. Negating the pattern 80000000 wraps to
// itself, which is why "-$80000000" is kMin as well. The limit is eight digits counted from the
// first nonzero one: "$0000000080000000" reads, while "$0100000000" has nine and does not.
INSTANTIATE_TEST_SUITE_P(HexForms, ParseSpinTextTest,
                         ::testing::ValuesIn(std::vector<ParseCase>{
                             {u"$0", 0},
                             {u"$1f", 31},
                             {u"x1F", 31},
                             {u"X1f", 31},
                             {u"0x7ff", 2047},
                             {u"0X7FF", 2047},
                             {u"0xaBcD", 0xABCD},
                             {u"$7FFFFFFF", kMax},
                             {u"$80000000", kMin},
                             {u"$FFFFFFFF", -1},
                             {u"$ffffffff", -1},
                             {u"-$FFFFFFFF", 1},
                             {u"-$80000000", kMin},
                             {u"-$7FFFFFFF", -kMax},
                             {u"-$1", -1},
                             {u"+$1", 1},
                             {u"-0x10", -16},
                             {u"+X10", 16},
                             {u"-0", 0},
                             {u"-$0", 0},
                             // Leading zeros are not among the eight significant digits.
                             {u"$000000000001", 1},
                             {u"0x00000000FFFFFFFF", -1},
                             {u"$0000000080000000", kMin},
                             {u"$100000000", kNoRead},
                             {u"$0100000000", kNoRead},
                             {u"x123456789", kNoRead},
                             {u"-$100000000", kNoRead},
                         }));

INSTANTIATE_TEST_SUITE_P(
    SignsAndSpaces, ParseSpinTextTest,
    ::testing::ValuesIn(std::vector<ParseCase>{
        {u"  -12", -12},       {u" 5", 5},         {u"      +7", 7},      {u"   $10", 16},
        {u" -0x10", -16},      {u"+", kNoRead},    {u"-", kNoRead},       {u"   ", kNoRead},
        {u" -", kNoRead},      {u"- 1", kNoRead},  {u"+ 1", kNoRead},     {u"12 ", kNoRead},
        {u"-1 ", kNoRead},     {u"1 2", kNoRead},  {u"+-1", kNoRead},     {u"-+1", kNoRead},
        {u"--1", kNoRead},     {u"++1", kNoRead},  {u"1-", kNoRead},      {u"-1-", kNoRead},
        {u"\t1", kNoRead},     {u"1\t", kNoRead},  {u"\u00A01", kNoRead},  // no-break space
        {u"\u30001", kNoRead},                                             // ideographic space
        {u"$-1", kNoRead},     {u"0x-1", kNoRead}, {u"$ 1", kNoRead},     {u"- $1", kNoRead},
    }));

// The s suffix keeps embedded NULs: u"1\0"s has two characters, whereas the plain literal would
// convert to the string "1", which reads. The literal for NUL followed by 1 is split in two
// because "\01" would be a single octal escape. Unreadable tails matter as much as heads here:
// "12a" must not read as 12.
INSTANTIATE_TEST_SUITE_P(Rejects, ParseSpinTextTest,
                         ::testing::ValuesIn(std::vector<ParseCase>{
                             {u"", kNoRead},
                             {u"1.5", kNoRead},
                             {u"1,5", kNoRead},
                             {u"1.", kNoRead},
                             {u".5", kNoRead},
                             {u"1e3", kNoRead},
                             {u"abc", kNoRead},
                             {u"12a", kNoRead},
                             {u"$", kNoRead},
                             {u"x", kNoRead},
                             {u"X", kNoRead},
                             {u"0x", kNoRead},
                             {u"0X", kNoRead},
                             {u"-$", kNoRead},
                             {u"+0x", kNoRead},
                             {u"$G", kNoRead},
                             {u"0xg1", kNoRead},
                             {u"$1h", kNoRead},
                             {u"$$1", kNoRead},
                             {u"x$1", kNoRead},
                             {u"0x0x1", kNoRead},
                             {u"00x1", kNoRead},  // only a single "0" introduces hex
                             {u"1x1", kNoRead},
                             {u"0$1", kNoRead},
                             {u"a1", kNoRead},  // hex digits without a prefix are not a number
                             {u"1\0"s, kNoRead},
                             {u"\0"s
                              u"1",
                              kNoRead},
                             {u"$1\0"s, kNoRead},
                             {u"\uFF11", kNoRead},  // full-width digit one
                             {u"\u0661", kNoRead},  // Arabic-Indic digit one
                             {u"1\u0660", kNoRead},
                             {u"\U0001D7CF",
                              kNoRead},              // mathematical bold digit one (surrogate pair)
                             {u"1\xD800", kNoRead},  // lone surrogate
                             {u"\u0130", kNoRead},
                         }));

// Characters whose UTF-16 code unit lies just past an ASCII digit or letter by a multiple of
// 256 or 65536 must not be mistaken for it.
TEST(ParseSpinTextWideChars, NarrowedCodeUnitsDoNotRead) {
  // Iterating over the literal also visits its terminating NUL, which the next line skips.
  for (const char16_t base : u"0123456789abcdefABCDEFxX$+- ") {
    if (base == 0) continue;
    for (const unsigned high : {0x100U, 0x3000U, 0xFF00U}) {
      // For '1' (0x31) this gives 0x131, 0x3031 and 0xFF31, which all have the low byte 0x31. The
      // largest sum, 0xFF78 for 'x', still fits in 16 bits, so the cast loses nothing.
      const auto wide = static_cast<char16_t>(base + high);
      // The leading "1" reads by itself, so a reader that dropped the wide character, or narrowed
      // it to a digit and saw "11", would return a number and fail here.
      const std::u16string text = std::u16string(u"1") + wide;
      SCOPED_TRACE(Printable(text));
      EXPECT_EQ(ParseSpinText(text), kNoRead);
    }
  }
}

// One row for the opposite direction: a value and the exact text it must be written as.
struct ValueTextCase {
  std::int32_t value;
  std::u16string text;
};

// Needed for ValueTextCase on its own, as the overload above takes ParseCase.
void PrintTo(const ValueTextCase& c, std::ostream* os) {
  *os << c.value << " -> " << Printable(c.text);
}

class SpinValueTextTest : public ::testing::TestWithParam<ValueTextCase> {};

// The whole text is compared, so padding, a plus sign or digit grouping would fail.
TEST_P(SpinValueTextTest, WritesPlainDecimal) {
  EXPECT_EQ(SpinValueText(GetParam().value), GetParam().text);
}

// kMin is the delicate row: its magnitude 2147483648 does not fit in an int32_t, so writing it by
// negating first would overflow.
INSTANTIATE_TEST_SUITE_P(Values, SpinValueTextTest,
                         ::testing::ValuesIn(std::vector<ValueTextCase>{
                             {0, u"0"},
                             {-5, u"-5"},
                             {10, u"10"},
                             {-100, u"-100"},
                             {2047, u"2047"},
                             {kMax, u"2147483647"},
                             {kMin, u"-2147483648"},
                         }));

// What the field writes must read back as the same value.
TEST(SpinValueTextRoundTrip, ReadsBackAsWritten) {
  // The counter has 64 bits because the last step goes beyond kMax, which would overflow an
  // int32_t and the loop would have no defined end. The stride of 104729 gives 41011 starting
  // points over the 32-bit range, each tried with its two neighbours.
  for (std::int64_t v = kMin; v <= kMax; v += 104729) {
    for (const std::int64_t d : {0LL, 1LL, -1LL}) {
      const std::int64_t w = v + d;
      // Drops kMin - 1, which the first starting point yields and which the cast below could not
      // represent.
      if (w < kMin || w > kMax) continue;
      const auto value = static_cast<std::int32_t>(w);
      // An unreadable text gives an empty optional, which never equals a value, so this also
      // checks that the text reads at all.
      EXPECT_EQ(ParseSpinText(SpinValueText(value)), value);
    }
  }
  EXPECT_EQ(ParseSpinText(SpinValueText(kMin)), kMin);
  // The last starting point lies 31005 below kMax, so the loop does not reach the upper end
  // itself.
  EXPECT_EQ(ParseSpinText(SpinValueText(kMax)), kMax);
}

}  // namespace
}  // namespace qx917::ui
