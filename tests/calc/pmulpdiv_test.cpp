// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/pmulpdiv.h"

namespace {

using qx917::CalcPMulPDiv;
using qx917::TPMulPDivResult;
using qx917::TSearchFailure;
using F = qx917::TSearchFailure;

// Pins CalcPIdeal and CalcPMulPDiv to rows with known answers. With n = rampdiv - pulsdiv, PIdeal
// is amax / (128 * 2^n), and a pair that is found gives PBest = PMul / 2^(PDiv + 3). Inputs that
// complete go through SearchResult, which compares the four result fields; inputs that fail go
// through SearchFailure, which checks both the condition that CalcPIdeal returns and the exception
// that CalcPMulPDiv throws. The Boundaries and OneStepInside tables belong together, so a moved
// limit needs a change in both.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

struct ResultCase {
  const char* name;
  std::int32_t amax, pulsdiv, rampdiv;
  // The braces in the tables give PMul, PDiv, PIdeal and PBest in this order; {128, 0, ..., -1.0}
  // is the result without a pair.
  TPMulPDivResult expected;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class SearchResult : public testing::TestWithParam<ResultCase> {};

// Exact comparison of doubles is right here, because the expected values are small integers times
// powers of two and a double holds them without rounding.
TEST_P(SearchResult, MatchesExactly) {
  const ResultCase& c = GetParam();
  const qx917::TPIdealOutcome pideal = qx917::CalcPIdeal(c.amax, c.pulsdiv, c.rampdiv);
  EXPECT_EQ(pideal.Failure, TSearchFailure::kNone);
  EXPECT_EQ(pideal.PIdeal, c.expected.PIdeal);
  const TPMulPDivResult r = CalcPMulPDiv(c.amax, c.pulsdiv, c.rampdiv);
  // HasPair must agree with the -1.0 marker, which no real pair can produce, as PMul is then
  // positive.
  EXPECT_EQ(qx917::HasPair(r), r.PBest != -1.0);
  EXPECT_EQ(r.PMul, c.expected.PMul);
  EXPECT_EQ(r.PDiv, c.expected.PDiv);
  EXPECT_EQ(r.PIdeal, c.expected.PIdeal);
  EXPECT_EQ(r.PBest, c.expected.PBest);
}

// AMax 2047 shows the truncation: PIdeal is 2047 / 128 = 15.9921875, and times 2^4 that is
// 255.875. PMul becomes 255, not 256, and PBest is 255 / 16 = 15.9375. The rows around 32 and
// 1/512 fix the half-open range: 1/512 has a pair, with PDiv 13, and 32 has none.
INSTANTIATE_TEST_SUITE_P(InRange, SearchResult, testing::Values(
    ResultCase{"amax0_no_pair", 0, 0, 0, {128, 0, 0.0, -1.0}},
    ResultCase{"amax1", 1, 0, 0, {128, 11, 0.0078125, 0.0078125}},
    ResultCase{"amax128", 128, 0, 0, {128, 4, 1.0, 1.0}},
    ResultCase{"amax1000", 1000, 0, 0, {250, 2, 7.8125, 7.8125}},
    ResultCase{"truncates_not_rounds", 1001, 0, 0, {250, 2, 7.8203125, 7.8125}},
    ResultCase{"amax1031", 1031, 0, 0, {128, 1, 8.0546875, 8.0}},
    ResultCase{"amax2047", 2047, 0, 0, {255, 1, 15.9921875, 15.9375}},
    ResultCase{"pdiv_steps_at_power_of_two", 32, 0, 0, {128, 6, 0.25, 0.25}},
    ResultCase{"just_below_32", 127, 5, 0, {254, 0, 31.75, 31.75}},
    ResultCase{"exactly_32_no_pair", 128, 5, 0, {128, 0, 32.0, -1.0}},
    ResultCase{"exactly_1_512_pair", 1024, 0, 12, {128, 13, 0.001953125, 0.001953125}},
    ResultCase{"just_below_1_512", 1023, 0, 12, {128, 0, 0.0019512176513671875, -1.0}},
    ResultCase{"x_127_9375_at_last_i", 2047, 0, 13, {128, 0, 0.00195217132568359375, -1.0}},
    ResultCase{"smallest_nonzero", 1, 0, 13, {128, 0, 0x1p-20, -1.0}},
    ResultCase{"largest", 2047, 13, 0, {128, 0, 131008.0, -1.0}},
    ResultCase{"mixed_dividers", 100, 2, 5, {200, 8, 0.09765625, 0.09765625}}));

// In wrapping_difference n is 2^32 - 1, which wraps to -1 and gives PIdeal 2^-6. For the last two
// rows PIdeal * 8 is 2^32 + 128 and -2^32 + 200. Their low 32 bits are 128 and 200, which look
// like valid PMul values, so the comparison must use all 64 bits.
INSTANTIATE_TEST_SUITE_P(OutOfFieldRange, SearchResult, testing::Values(
    ResultCase{"amax5000", 5000, 0, 0, {128, 0, 39.0625, -1.0}},
    ResultCase{"negative_amax", -5, 0, 0, {128, 0, -0.0390625, -1.0}},
    ResultCase{"pideal_2p46_completes", 1, 53, 0, {128, 0, 0x1p46, -1.0}},
    ResultCase{"pideal_minus_2p47_completes", -1, 54, 0, {128, 0, -0x1p47, -1.0}},
    ResultCase{"wrapping_difference", 1, kInt32Min, kInt32Max, {128, 10, 0.015625, 0.015625}},
    // Keeping only the low 32 bits of the truncation would make pairs of these.
    ResultCase{"huge_pideal_no_false_pair", 33'554'433, 11, 0, {128, 0, 536'870'928.0, -1.0}},
    ResultCase{"very_negative_no_false_pair", -536'870'887, 7, 0, {128, 0, -536'870'887.0, -1.0}}));

// Large positive n: the quotient falls into the denormals and to zero, rounding once, silently.
INSTANTIATE_TEST_SUITE_P(Underflow, SearchResult, testing::Values(
    ResultCase{"smallest_normal", 1, 0, 1015, {128, 0, 0x1p-1022, -1.0}},
    ResultCase{"denormal", 3, 0, 1060, {128, 0, 3 * 0x1p-1067, -1.0}},
    ResultCase{"smallest_denormal", 1, 0, 1067, {128, 0, 0x1p-1074, -1.0}},
    ResultCase{"tie_to_even_down", 1, 0, 1068, {128, 0, 0.0, -1.0}},
    ResultCase{"tie_to_even_up", 3, 0, 1068, {128, 0, 2 * 0x1p-1074, -1.0}},
    ResultCase{"above_half_rounds_up", 3, 0, 1069, {128, 0, 0x1p-1074, -1.0}},
    ResultCase{"int32_max_rounds_to_two_units", kInt32Max, 0, 1097, {128, 0, 0x1p-1073, -1.0}},
    ResultCase{"largest_n", kInt32Max, 0, 16376, {128, 0, 0.0, -1.0}}));

// EXPECT_EQ treats -0.0 and 0.0 as equal, so the tables cannot see a lost sign. 2^-2007 is far
// below the smallest denormal and rounds to zero, yet the sign of AMax has to survive.
TEST(Underflow, KeepsTheSignOfZero) {
  const TPMulPDivResult r = CalcPMulPDiv(-1, 0, 2000);
  EXPECT_EQ(r.PIdeal, 0.0);
  EXPECT_TRUE(std::signbit(r.PIdeal));
  EXPECT_FALSE(std::signbit(CalcPMulPDiv(1, 0, 2000).PIdeal));
}

// Several conditions end in the same exception, for instance four of them in Overflow. A row
// therefore names both, and a right exception for the wrong reason still fails.
enum class Error { Overflow, ZeroDivide, InvalidOp };

// When an input meets more than one condition, the one reached first decides. In
// pideal_before_truncation PIdeal would be 2^16376, also too large for the 64-bit truncation, but
// it is reported as an overflow of PIdeal.
struct FailureCase {
  const char* name;
  std::int32_t amax, pulsdiv, rampdiv;
  Error expected;
  TSearchFailure condition;  // the row of the failure table that decides
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// The truncation rows turn on 2^47: the search multiplies by up to 2^16, and 2^63 no longer fits a
// signed 64-bit integer. -2^47 gives exactly -2^63, which fits, so -1 with Pulsdiv 54 stands among
// the completing rows and -3 stands here.
class SearchFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SearchFailure, RaisesItsError) {
  const FailureCase& c = GetParam();
  // CalcPIdeal reports the failure as a value and does not throw, so it can stay outside the try
  // block.
  EXPECT_EQ(qx917::CalcPIdeal(c.amax, c.pulsdiv, c.rampdiv).Failure, c.condition);
  // A normal return reaches FAIL. A wrong exception of the three kinds lands in its own handler,
  // where the comparison with c.expected fails, and what() shows which one it was.
  try {
    const TPMulPDivResult r = CalcPMulPDiv(c.amax, c.pulsdiv, c.rampdiv);
    FAIL() << "returned PIdeal " << r.PIdeal;
  } catch (const qx917::EOverflow& e) {
    EXPECT_EQ(c.expected, Error::Overflow) << e.what();
    EXPECT_EQ(e.Kind(), qx917::TMathErrorKind::kOverflow);
  } catch (const qx917::EZeroDivide& e) {
    EXPECT_EQ(c.expected, Error::ZeroDivide) << e.what();
    EXPECT_EQ(e.Kind(), qx917::TMathErrorKind::kZeroDivide);
  } catch (const qx917::EInvalidOp& e) {
    EXPECT_EQ(c.expected, Error::InvalidOp) << e.what();
    EXPECT_EQ(e.Kind(), qx917::TMathErrorKind::kInvalidOp);
  }
}

// Each row of the failure conditions at its boundary, in the order the search meets them.
INSTANTIATE_TEST_SUITE_P(Boundaries, SearchFailure, testing::Values(
    // 2^n through logarithms
    FailureCase{"log_path_first", 1, 0, 2'147'483'584, Error::Overflow,
                F::kPowerByLogarithms},
    FailureCase{"log_path_last", 0, 0, kInt32Max, Error::Overflow,
                F::kPowerByLogarithms},
    // 2^|n| by squaring
    FailureCase{"squaring_first", 1, 0, 16'384, Error::Overflow,
                F::kPowerBySquaring},
    FailureCase{"squaring_last", 1, 0, 2'147'483'583, Error::Overflow,
                F::kPowerBySquaring},
    FailureCase{"negative_squaring_first", 1, 16'384, 0, Error::Overflow,
                F::kPowerBySquaring},
    FailureCase{"negative_squaring_last", 1, 2'147'483'583, 0, Error::Overflow,
                F::kPowerBySquaring},
    FailureCase{"negative_squaring_amax0", 0, 16'384, 0, Error::Overflow,
                F::kPowerBySquaring},
    // scale underflows to zero
    FailureCase{"zero_scale_first", 1, 2'147'483'584, 0, Error::ZeroDivide,
                F::kZeroScale},
    FailureCase{"zero_scale_min", 1, 0, kInt32Min, Error::ZeroDivide,
                F::kZeroScale},
    FailureCase{"zero_scale_negative_amax", kInt32Min, 0, kInt32Min, Error::ZeroDivide,
                F::kZeroScale},
    FailureCase{"zero_over_zero", 0, 0, kInt32Min, Error::InvalidOp,
                F::kZeroScaleZeroAMax},
    FailureCase{"zero_over_zero_first", 0, 2'147'483'584, 0, Error::InvalidOp,
                F::kZeroScaleZeroAMax},
    // 2^n * 128
    FailureCase{"scale_first", 1, 0, 16'377, Error::Overflow,
                F::kScaleOverflow},
    FailureCase{"scale_last", 0, 0, 16'383, Error::Overflow,
                F::kScaleOverflow},
    // |PIdeal| >= 2^1024
    FailureCase{"pideal_amax1", 1, 1031, 0, Error::Overflow,
                F::kPIdealOverflow},
    FailureCase{"pideal_2p30", 1 << 30, 1001, 0, Error::Overflow,
                F::kPIdealOverflow},
    FailureCase{"pideal_int32_max", kInt32Max, 1001, 0, Error::Overflow,
                F::kPIdealOverflow},
    FailureCase{"pideal_int32_min", kInt32Min, 1000, 0, Error::Overflow,
                F::kPIdealOverflow},
    FailureCase{"pideal_before_truncation", 1, 16'383, 0, Error::Overflow,
                F::kPIdealOverflow},
    // 64-bit truncation
    FailureCase{"truncation_2p47", 1, 54, 0, Error::InvalidOp,
                F::kTruncation},
    FailureCase{"truncation_below_minus_2p47", -3, 54, 0, Error::InvalidOp,
                F::kTruncation},
    FailureCase{"truncation_last_before_overflow", 1, 1030, 0, Error::InvalidOp,
                F::kTruncation},
    FailureCase{"truncation_int32_min", kInt32Min, 999, 0, Error::InvalidOp,
                F::kTruncation}));

// One step inside each boundary the search completes.
INSTANTIATE_TEST_SUITE_P(OneStepInside, SearchResult, testing::Values(
    ResultCase{"below_scale_overflow", 1, 0, 16'376, {128, 0, 0.0, -1.0}},
    ResultCase{"amax0_above_squaring_limit", 0, 16'383, 0, {128, 0, 0.0, -1.0}},
    ResultCase{"amax0_no_pideal_overflow", 0, 1031, 0, {128, 0, 0.0, -1.0}},
    ResultCase{"below_truncation_limit", 3, 52, 0, {128, 0, 3 * 0x1p45, -1.0}}));

// The texts are compared byte by byte, so the umlauts must have the same encoding here and in the
// library.
TEST(ErrorMessages, AreTheGermanTexts) {
  EXPECT_STREQ(qx917::EOverflow().what(), "Gleitkommaüberlauf");
  EXPECT_STREQ(qx917::EInvalidOp().what(), "Ungültige Gleitkommaoperation");
  EXPECT_STREQ(qx917::EZeroDivide().what(), "Gleitkommadivision durch Null");
  // Binding the temporary to a const reference keeps it alive to the end of the test. The call
  // goes through the base class, as in a handler that catches EMathError.
  const qx917::EMathError& base = qx917::EZeroDivide();
  EXPECT_STREQ(base.what(), "Gleitkommadivision durch Null");
}

}  // namespace
