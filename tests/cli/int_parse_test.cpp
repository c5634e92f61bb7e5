// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/int_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qx917::cli {
namespace {

using namespace std::string_literals;

// Checks ParseInt32 against tables that pair an input text with the status and value it must give.
// Three lists feed the same test body: accepted numbers, decimal numbers outside 32 bits, and
// texts that are not decimal integers. The value is compared for refused texts too, and there it
// must be 0, so a half-read number cannot leak out.
struct Case {
  std::string text;  // std::string so that cases can hold NUL bytes
  IntParseStatus status;
  std::int32_t value;
};

// GoogleTest finds this overload through the namespace of Case and uses it to name the parameter
// in its output; without it, the raw bytes of the struct would be printed.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseInt32Test : public testing::TestWithParam<Case> {};

TEST_P(ParseInt32Test, MatchesTable) {
  const Case& c = GetParam();
  const ParsedInt32 parsed = ParseInt32(c.text);
  EXPECT_EQ(parsed.status, c.status);
  EXPECT_EQ(parsed.value, c.value);
}

// The negative limit has a magnitude one larger than INT32_MAX, so it breaks a parser that reads
// the digits into 32 bits first and negates afterwards.
INSTANTIATE_TEST_SUITE_P(Accepted, ParseInt32Test, testing::Values(
    Case{"0", IntParseStatus::kOk, 0},
    Case{"-0", IntParseStatus::kOk, 0},
    Case{"+0", IntParseStatus::kOk, 0},
    Case{"7", IntParseStatus::kOk, 7},
    Case{"+1000", IntParseStatus::kOk, 1000},
    Case{"-5", IntParseStatus::kOk, -5},
    Case{"007", IntParseStatus::kOk, 7},
    Case{"2147483647", IntParseStatus::kOk, INT32_MAX},
    Case{"+2147483647", IntParseStatus::kOk, INT32_MAX},
    Case{"-2147483648", IntParseStatus::kOk, INT32_MIN},
    // Leading zeros do not count towards the range.
    Case{"-000000000000000000002147483648", IntParseStatus::kOk, INT32_MIN}));

// The first three rows lie one step past a limit. Reduced to 32 bits, 4294967297 would become a
// plausible 1, and 18446744073709551616 is 2^64, which becomes 0 even in 64 bits.
INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseInt32Test, testing::Values(
    Case{"2147483648", IntParseStatus::kOutOfRange, 0},
    Case{"+2147483648", IntParseStatus::kOutOfRange, 0},
    Case{"-2147483649", IntParseStatus::kOutOfRange, 0},
    // Would wrap to a small value in 32 or 64 bits.
    Case{"4294967296", IntParseStatus::kOutOfRange, 0},
    Case{"4294967297", IntParseStatus::kOutOfRange, 0},
    Case{"18446744073709551616", IntParseStatus::kOutOfRange, 0},
    Case{"9223372036854775808", IntParseStatus::kOutOfRange, 0},
    Case{"-99999999999999999999999999999999", IntParseStatus::kOutOfRange, 0}));

// The s suffix keeps the NUL byte inside the string, where a plain literal would end at it. "\0"s
// and "1" are separate pieces because "\01" would be read as one octal escape.
INSTANTIATE_TEST_SUITE_P(NotDecimal, ParseInt32Test, testing::Values(
    Case{"", IntParseStatus::kNotDecimal, 0},
    Case{"+", IntParseStatus::kNotDecimal, 0},
    Case{"-", IntParseStatus::kNotDecimal, 0},
    Case{"--1", IntParseStatus::kNotDecimal, 0},
    Case{"+-1", IntParseStatus::kNotDecimal, 0},
    Case{"-+1", IntParseStatus::kNotDecimal, 0},
    Case{" 1", IntParseStatus::kNotDecimal, 0},
    Case{"1 ", IntParseStatus::kNotDecimal, 0},
    Case{"1\t", IntParseStatus::kNotDecimal, 0},
    Case{"1\r", IntParseStatus::kNotDecimal, 0},
    Case{"0x10", IntParseStatus::kNotDecimal, 0},
    Case{"1e3", IntParseStatus::kNotDecimal, 0},
    Case{"1.0", IntParseStatus::kNotDecimal, 0},
    Case{"1,000", IntParseStatus::kNotDecimal, 0},
    Case{"12a", IntParseStatus::kNotDecimal, 0},
    Case{"a12", IntParseStatus::kNotDecimal, 0},
    Case{"1\0"s, IntParseStatus::kNotDecimal, 0},
    Case{"\0"s "1", IntParseStatus::kNotDecimal, 0},
    Case{"\xd9\xa3", IntParseStatus::kNotDecimal, 0},  // ARABIC-INDIC DIGIT THREE
    // Junk wins over size: a long number with a bad tail is still not a number.
    Case{"99999999999x", IntParseStatus::kNotDecimal, 0}));

}  // namespace
}  // namespace qx917::cli
