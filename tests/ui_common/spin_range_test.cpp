// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A spin field's numbers: reading with the MinValue fallback, assigning with clamping,
// stepping, the fix-up when the focus leaves, and the typed-character filter.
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

using testing::Printable;
using testing::PrintableOptional;

// Both ends are 32-bit, so a case that needs a value just outside them adds or subtracts 1LL: kMax
// + 1LL is computed in 64 bits as 2147483648, where plain int arithmetic would overflow.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Holds plain numbers so that the fields below can be constexpr constants and be copied into the
// case tables. The SpinRange is built only when a test runs.
struct Field {
  std::int32_t min;
  std::int32_t max;
  std::int32_t increment;

  // Builds a new SpinRange on each call, so no case can influence another through shared state.
  SpinRange Range() const { return SpinRange(min, max, increment); }
};

// The PrintTo functions below stream a case's field through this, so a failure names the limits
// and the increment, for example "field 0..13 step 1". It has to stay in the namespace of Field
// for argument-dependent lookup to find it.
std::ostream& operator<<(std::ostream& os, const Field& f) {
  return os << "field " << f.min << ".." << f.max << " step " << f.increment;
}

constexpr Field kThirteen{0, 13, 1};
// An increment of 10 on a range of 0 to 13 makes a single step overshoot from inside the range: 5
// + 10 = 15 is cut to 13, and 3 - 10 = -7 is cut to 0.
constexpr Field kTenSteps{0, 13, 10};
constexpr Field k2047{0, 2047, 1};
// The minimum is not zero, so a fallback to MinValue gives 5 and cannot be mistaken for a fallback
// to 0.
constexpr Field kFiveToTen{5, 10, 1};
// Zero lies above this range. Assigning 0 must therefore give -5, the upper limit, while
// unreadable text must give -10, the lower one.
constexpr Field kNegative{-10, -5, 1};
constexpr Field kFull{kMin, kMax, 1};
// The largest positive increment takes nearly the whole 32-bit range in one step: -2147483648 +
// 2147483647 = -1 still fits, while a step up from 2147483647 does not and must be clamped.
constexpr Field kFullBigStep{kMin, kMax, kMax};
// A negative increment reverses the buttons: a step down subtracts -2147483648 and so raises the
// value. From -1 the exact result is 2147483647, which just fits; from 0 it is 2147483648, which
// is clamped to the same text.
constexpr Field kFullMinStep{kMin, kMax, kMin};
constexpr Field kUnclamped{0, 0, 1};
// Equal limits other than zero separate two roles of the minimum: it no longer bounds values, so
// 100 steps up to 101, yet it is still what unreadable text reads as, so empty text steps up from
// 7 to 8.
constexpr Field kUnclampedSeven{7, 7, 1};

// Besides the three stored numbers, the last check pins the default: a range made from two limits
// alone steps by 1.
TEST(SpinRangeConstruction, KeepsItsNumbers) {
  const SpinRange range(-3, 99, 4);
  EXPECT_EQ(range.MinValue(), -3);
  EXPECT_EQ(range.MaxValue(), 99);
  EXPECT_EQ(range.Increment(), 4);
  EXPECT_EQ(SpinRange(1, 2).Increment(), 1);
}

// --- Reading -----------------------------------------------------------------------------

struct ReadCase {
  Field field;
  std::u16string text;
  // The number itself and not a text, since reading yields a 32-bit value that may lie outside the
  // field's limits.
  std::int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failing case. Printable escapes control and non-ASCII characters, so odd input stays
// visible in the message.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.field << ": " << Printable(c.text) << " reads " << c.expected;
}

class ReadValueTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadValueTest, ReadsParsedValueOrMinValue) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(c.field.Range().ReadValue(c.text), c.expected);
}

// Reading leaves out-of-range values as they are: 5000 in a field of 0 to 2047 reads as 5000.
// Eight hex digits fill all 32 bits as two's complement, so $FFFFFFFF is -1, and the leading zeros
// of 007 do not change its value.
INSTANTIATE_TEST_SUITE_P(ReadNotClamped, ReadValueTest,
                         ::testing::ValuesIn(std::vector<ReadCase>{
                             {k2047, u"5000", 5000},
                             {k2047, u"-3", -3},
                             {kThirteen, u"$FFFFFFFF", -1},
                             {kFiveToTen, u"007", 7},
                         }));

// Text counts as unreadable as a whole, so 1.5 gives the minimum 5 and not 1. A sign or a hex
// prefix without digits is unreadable too, and so is 2147483648, one past the 32-bit maximum,
// which must not wrap to a negative number.
INSTANTIATE_TEST_SUITE_P(UnreadableIsMinValue, ReadValueTest,
                         ::testing::ValuesIn(std::vector<ReadCase>{
                             {k2047, u"", 0},
                             {kFiveToTen, u"", 5},
                             {kFiveToTen, u"1.5", 5},
                             {kFiveToTen, u"2147483648", 5},
                             {kNegative, u"+", -10},
                             {kNegative, u"0x", -10},
                             {kUnclampedSeven, u"abc", 7},
                         }));

// --- Assigning ---------------------------------------------------------------------------

struct AssignCase {
  Field field;
  // Wider than the field's own numbers, so that cases can pass values beyond 32 bits and show that
  // clamping happens before any narrowing.
  std::int64_t value;
  std::u16string expected;
};

void PrintTo(const AssignCase& c, std::ostream* os) {
  *os << c.field << ": assign " << c.value << " writes " << Printable(c.expected);
}

class TextForValueTest : public ::testing::TestWithParam<AssignCase> {};

// Checks two routes to the same text: TextForValue directly, and Clamp followed by SpinValueText.
// A change to the clamping or the formatting in just one of them fails here.
TEST_P(TextForValueTest, WritesClampedDecimal) {
  const AssignCase& c = GetParam();
  const SpinRange range = c.field.Range();
  EXPECT_EQ(range.TextForValue(c.value), c.expected);
  EXPECT_EQ(SpinValueText(range.Clamp(c.value)), c.expected);
}

// The limits themselves are allowed values: 13 stays 13 and 14 becomes 13. The last two rows go
// one past each 32-bit end in a field that already spans the full range, so the result has to stop
// at that end.
INSTANTIATE_TEST_SUITE_P(Clamped, TextForValueTest,
                         ::testing::ValuesIn(std::vector<AssignCase>{
                             {kThirteen, 7, u"7"},
                             {kThirteen, 0, u"0"},
                             {kThirteen, 13, u"13"},
                             {kThirteen, 14, u"13"},
                             {kThirteen, -1, u"0"},
                             {kThirteen, 1'000'000'000'000LL, u"13"},
                             {kThirteen, -1'000'000'000'000LL, u"0"},
                             {kNegative, 0, u"-5"},
                             {kNegative, kMin, u"-10"},
                             {kFull, kMax + 1LL, u"2147483647"},
                             {kFull, kMin - 1LL, u"-2147483648"},
                         }));

// min == max means no limits; only the 32-bit range itself still bounds what can be written.
INSTANTIATE_TEST_SUITE_P(MinEqualsMax, TextForValueTest,
                         ::testing::ValuesIn(std::vector<AssignCase>{
                             {kUnclamped, -5, u"-5"},
                             {kUnclamped, 5000, u"5000"},
                             {kUnclampedSeven, 0, u"0"},
                             {kUnclamped, kMax, u"2147483647"},
                             {kUnclamped, kMin, u"-2147483648"},
                             {kUnclamped, kMax + 1LL, u"2147483647"},
                             {kUnclamped, kMin - 1LL, u"-2147483648"},
                             {kUnclamped, 1LL << 40, u"2147483647"},
                             {kUnclamped, -(1LL << 40), u"-2147483648"},
                             {kUnclamped, (1LL << 32) + 5,
                              u"2147483647"},  // would wrap to 5 if narrowed first
                         }));

// --- Stepping ----------------------------------------------------------------------------

struct StepCase {
  Field field;
  std::u16string text;
  // True for a step up, which adds the increment; false for a step down, which subtracts it.
  bool up;
  std::u16string expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.field << ": " << Printable(c.text) << (c.up ? " up" : " down") << " -> "
      << Printable(c.expected);
}

class StepTest : public ::testing::TestWithParam<StepCase> {};

// The step starts from the value as read, before any clamping, and only the result is clamped.
// With 0 to 2047, 5000 down is 4999 and is written as 2047; clamping first would give 2046.
TEST_P(StepTest, StepsFromTheValueRead) {
  const StepCase& c = GetParam();
  EXPECT_EQ(c.field.Range().TextAfterStep(c.text, c.up), c.expected);
}

// The result is written as plain decimal whatever the spelling of the start: $A is 10, so a step
// down writes 9, and 007 steps up to 8.
INSTANTIATE_TEST_SUITE_P(InsideRange, StepTest,
                         ::testing::ValuesIn(std::vector<StepCase>{
                             {kThirteen, u"5", true, u"6"},
                             {kThirteen, u"5", false, u"4"},
                             {kThirteen, u"007", true, u"8"},
                             {kThirteen, u"$A", false, u"9"},
                             {kNegative, u"-7", true, u"-6"},
                             {kTenSteps, u"2", true, u"12"},
                             {kTenSteps, u"13", false, u"3"},
                         }));

// A start outside the range ends at the nearer limit even when the step points further away: in
// -10 to -5, 0 up is 1 and becomes -5. In 0 to 13, 14 down is exactly 13 and needs no clamping.
INSTANTIATE_TEST_SUITE_P(AtRangeEnds, StepTest,
                         ::testing::ValuesIn(std::vector<StepCase>{
                             {kThirteen, u"13", true, u"13"},
                             {kThirteen, u"12", true, u"13"},
                             {kThirteen, u"0", false, u"0"},
                             {kTenSteps, u"5", true, u"13"},
                             {kTenSteps, u"3", false, u"0"},
                             {k2047, u"5000", true, u"2047"},
                             {k2047, u"5000", false, u"2047"},
                             {kThirteen, u"14", false, u"13"},
                             {kThirteen, u"-3", true, u"0"},
                             {kThirteen, u"-3", false, u"0"},
                             {kNegative, u"0", true, u"-5"},
                         }));

// The sum is exact even where it leaves the 32-bit range, and clamped afterwards.
INSTANTIATE_TEST_SUITE_P(
    At32BitEnds, StepTest,
    ::testing::ValuesIn(std::vector<StepCase>{
        {kFull, u"2147483647", true, u"2147483647"},
        {kFull, u"-2147483648", false, u"-2147483648"},
        {kFull, u"$7FFFFFFF", true, u"2147483647"},
        {kFull, u"$80000000", false, u"-2147483648"},
        {kFull, u"2147483646", true, u"2147483647"},
        {kFullBigStep, u"2147483647", true, u"2147483647"},
        {kFullBigStep, u"-2147483648", false, u"-2147483648"},
        {kFullBigStep, u"-2147483648", true, u"-1"},
        {kFullBigStep, u"1", false, u"-2147483646"},
        // Subtracting the most negative increment must not negate it in 32 bits.
        {kFullMinStep, u"0", false, u"2147483647"},
        {kFullMinStep, u"-1", false, u"2147483647"},
        {kFullMinStep, u"-2147483648", false, u"0"},
        {kFullMinStep, u"2147483647", true, u"-1"},
        {kFullMinStep, u"-1", true, u"-2147483648"},
    }));

INSTANTIATE_TEST_SUITE_P(FromUnreadableText, StepTest,
                         ::testing::ValuesIn(std::vector<StepCase>{
                             {kThirteen, u"", true, u"1"},
                             {kThirteen, u"abc", false, u"0"},
                             {kFiveToTen, u"", true, u"6"},
                             {kFiveToTen, u"1.5", false, u"5"},
                             {kNegative, u"-", true, u"-9"},
                             {kUnclampedSeven, u"", true, u"8"},
                         }));

// Without limits a step passes freely below or above the shared value: x reads as 0 and goes down
// to -1. The prefix may match the one used for TextForValueTest, because the full test name also
// contains the fixture.
INSTANTIATE_TEST_SUITE_P(MinEqualsMax, StepTest,
                         ::testing::ValuesIn(std::vector<StepCase>{
                             {kUnclamped, u"5", true, u"6"},
                             {kUnclamped, u"-5000", false, u"-5001"},
                             {kUnclamped, u"x", false, u"-1"},
                             {kUnclampedSeven, u"100", true, u"101"},
                             // Saturates: -2147483649 cannot be written.
                             {kUnclamped, u"-2147483648", false, u"-2147483648"},
                             {kUnclamped, u"2147483647", true, u"2147483647"},
                         }));

// --- Focus leaving -----------------------------------------------------------------------

struct FocusCase {
  Field field;
  std::u16string text;
  // An empty optional means that the text is to stay untouched, which differs from a replacement
  // that happens to have the same value: 007 must not turn into 7.
  std::optional<std::u16string> expected;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
  *os << c.field << ": " << Printable(c.text) << " -> " << PrintableOptional(c.expected);
}

// The two tables for this fixture split by outcome: in the first every case gets a replacement
// text, in the second every case expects nullopt.
class FocusLeavesTest : public ::testing::TestWithParam<FocusCase> {};

// The fallback to the minimum that ReadValue applies must not show here: empty text in 5 to 10
// reads as 5, but no 5 is written. In the same way "14 " stays although 14 is above 13, since the
// trailing space makes it unreadable.
TEST_P(FocusLeavesTest, ReplacesOnlyOutOfRangeValues) {
  const FocusCase& c = GetParam();
  EXPECT_EQ(c.field.Range().TextAfterFocusLeaves(c.text), c.expected);
}

// The value decides and not the spelling: $E is 14 and becomes 13, -$1 is -1 and becomes 0, and
// leading spaces do not hide the 14 behind them. The replacement is the nearer limit in decimal.
INSTANTIATE_TEST_SUITE_P(OutOfRange, FocusLeavesTest,
                         ::testing::ValuesIn(std::vector<FocusCase>{
                             {kThirteen, u"14", u"13"},
                             {kThirteen, u"-3", u"0"},
                             {kThirteen, u"$E", u"13"},
                             {kThirteen, u"-$1", u"0"},
                             {kThirteen, u"  0014", u"13"},
                             {k2047, u"5000", u"2047"},
                             {k2047, u"2147483647", u"2047"},
                             {k2047, u"-2147483648", u"0"},
                             {kFiveToTen, u"4", u"5"},
                             {kFiveToTen, u"0", u"5"},
                             {kNegative, u"0", u"-5"},
                         }));

// In-range text keeps the user's spelling; unreadable text is left alone, without a message.
INSTANTIATE_TEST_SUITE_P(StaysAsTyped, FocusLeavesTest,
                         ::testing::ValuesIn(std::vector<FocusCase>{
                             {kThirteen, u"13", std::nullopt},
                             {kThirteen, u"0", std::nullopt},
                             {kThirteen, u"007", std::nullopt},
                             {kThirteen, u"+5", std::nullopt},
                             {kThirteen, u"  0", std::nullopt},
                             {kThirteen, u"0x0D", std::nullopt},
                             {kThirteen, u"-0", std::nullopt},
                             {kThirteen, u"", std::nullopt},
                             {kThirteen, u"abc", std::nullopt},
                             {kThirteen, u"14 ", std::nullopt},
                             {kFiveToTen, u"", std::nullopt},
                             {kFiveToTen, u"99999999999", std::nullopt},
                             {kUnclamped, u"5000", std::nullopt},
                             {kUnclamped, u"-2147483648", std::nullopt},
                             {kUnclampedSeven, u"-7", std::nullopt},
                         }));

// --- Typed-character filter --------------------------------------------------------------

struct FilterCase {
  // A whole code point, so that characters above U+FFFF reach the filter undivided.
  char32_t ch;
  // The decimal separator in force for this case. It is passed in explicitly, so the outcome does
  // not depend on the locale of the machine running the tests.
  char32_t separator;
  bool accepted;
};

// The casts make the stream print code numbers and not characters, which keeps control characters
// readable. Since std::hex persists on the stream, std::dec restores decimal for whatever is
// printed next. A rejected letter a reads "U+61 with separator U+2e rejected".
void PrintTo(const FilterCase& c, std::ostream* os) {
  *os << "U+" << std::hex << static_cast<std::uint32_t>(c.ch) << " with separator U+"
      << static_cast<std::uint32_t>(c.separator) << std::dec
      << (c.accepted ? " accepted" : " rejected");
}

class TypedCharacterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(TypedCharacterTest, PassesTheFilterAsExpected) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(IsAcceptedTypedCharacter(c.ch, c.separator), c.accepted);
}

// Control characters below U+0020 pass, apart from the carriage return in the next table, so
// editing keys and shortcuts that arrive as characters are not swallowed. The separator passes
// although text such as 1.5 is unreadable as a number: the filter judges single characters and not
// the resulting text.
INSTANTIATE_TEST_SUITE_P(Accepted, TypedCharacterTest,
                         ::testing::ValuesIn(std::vector<FilterCase>{
                             {U'0', U'.', true},
                             {U'5', U'.', true},
                             {U'9', U'.', true},
                             {U'+', U'.', true},
                             {U'-', U'.', true},
                             {U'.', U'.', true},
                             {U',', U',', true},
                             {U'\u066B', U'\u066B',
                              true},  // Arabic decimal separator as the current one
                             {U'\0', U'.', true},
                             {U'\b', U'.', true},  // backspace
                             {U'\t', U'.', true},
                             {U'\n', U'.', true},
                             {U'\x16', U'.', true},  // Ctrl+V
                             {U'\x1B', U'.', true},  // Escape
                             {U'\x1F', U'.', true},
                         }));

// The filter and the reader accept different things: $ and x cannot be typed, yet $A and 0x0D are
// read as numbers when they are in the text. A separator passes only while it is the current one,
// so comma and full stop each fail under the other. Slash and colon are the direct neighbours of 0
// and 9 and catch a digit range that is one too wide.
INSTANTIATE_TEST_SUITE_P(Rejected, TypedCharacterTest,
                         ::testing::ValuesIn(std::vector<FilterCase>{
                             {U'\r', U'.', false},  // Enter
                             {U'\r', U',', false},
                             {U',', U'.', false},
                             {U'.', U',', false},
                             {U' ', U'.', false},
                             {U'/', U'.', false},
                             {U':', U'.', false},
                             {U'a', U'.', false},
                             {U'e', U'.', false},
                             {U'x', U'.', false},
                             {U'$', U'.', false},
                             {U'\x7F', U'.', false},    // DEL is no control character below U+0020
                             {U'\uFF10', U'.', false},  // full-width digit zero
                             {U'\u0660', U'.', false},
                             {U'\u066B', U'.', false},
                             // Would pass if narrowed to 16 or 8 bits first.
                             {U'\U00010030', U'.', false},
                             {U'\U0001002E', U'.', false},
                             {U'\u0130', U'.', false},
                             {U'\u0108', U'.', false},
                         }));

}  // namespace
}  // namespace qx917::ui
