// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/search_explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/input_ranges.h"
#include "calc/pmulpdiv.h"

namespace qx917 {
namespace {

// Checks the account ExplainSearch gives of a PMul/PDiv search: the candidates it tried, the error
// of the pair found, or why there is no pair. Two tables of inputs drive the parameterized tests,
// one for searches that end without a pair and one for inputs refused with a math error. The
// refused ones also go through CalcPMulPDiv, so that explanation and search cannot drift apart. A
// last test walks the whole field ranges and compares NoPairReasonOf with bounds worked out from
// PIdeal alone. The tests share no state and can run in any order.
TEST(ExplainSearch, ListsEveryCandidateAndThePBestError) {
  const TSearchExplanation e = ExplainSearch(1001, 0, 0);
  EXPECT_EQ(e.N, 0);
  EXPECT_EQ(e.Failure, TSearchFailure::kNone);
  // 1001 / 2^7. This and the other values compared with EXPECT_EQ are whole numbers over powers of
  // two, so a double holds them exactly and no tolerance is needed.
  EXPECT_EQ(e.PIdeal, 7.8203125);
  EXPECT_TRUE(e.PIdealExact);
  EXPECT_EQ(e.Result, (TPMulPDivResult{250, 2, 7.8203125, 7.8125}));
  EXPECT_EQ(e.Candidates.size(), 14u);
  for (const TSearchCandidate& c : e.Candidates) {
    // x = 1001 * 2^(i - 4), exactly.
    EXPECT_EQ(c.X, std::ldexp(1001.0, c.I - 4)) << c.I;
    EXPECT_EQ(c.M, static_cast<std::int64_t>(std::floor(c.X))) << c.I;
    // Only an M of 128 to 255 makes a pair: x is 125.125 at i = 1, 250.25 at i = 2 and 500.5 at i
    // = 3, so just i = 2 fits.
    const TCandidateVerdict expected = c.I < 2    ? TCandidateVerdict::kBelowRange
                                       : c.I == 2 ? TCandidateVerdict::kPair
                                                  : TCandidateVerdict::kAboveRange;
    EXPECT_EQ(c.Verdict, expected) << c.I;
  }
  EXPECT_EQ(e.Candidates[2].M, 250);
  EXPECT_EQ(e.Candidates[13].X, 512512.0);
  // 7.8203125 - 7.8125, which is 1/128.
  EXPECT_EQ(e.PBestError, 0.0078125);
  // Relative to PIdeal: (1/128) / (1001/128) = 1/1001. That has no exact double, hence the
  // comparison with tolerance.
  EXPECT_DOUBLE_EQ(e.PBestErrorPpm, 1e6 / 1001);
  EXPECT_EQ(e.NoPairReason, TNoPairReason::kNone);
  // The nearest inputs are suggestions for a search without a pair, so they stay empty here.
  EXPECT_FALSE(e.NearestRampdiv);
  EXPECT_FALSE(e.NearestPulsdiv);
  EXPECT_FALSE(e.AMaxWithPair);
}

TEST(ExplainSearch, ExactPairHasNoError) {
  // 1000 / 4 is 250 with no fraction to cut off, so PBest equals PIdeal.
  const TSearchExplanation e = ExplainSearch(1000, 0, 0);
  EXPECT_EQ(e.PBestError, 0.0);
  EXPECT_EQ(e.PBestErrorPpm, 0.0);
}

struct NoPairCase {
  const char* name;
  std::int32_t amax, pulsdiv, rampdiv;
  TNoPairReason reason;
  std::optional<TNearbyPair> rampdiv_;  // value and the PMul, PDiv it gives
  std::optional<TNearbyPair> pulsdiv_;
  // Empty when no AMax in the field gives a pair with the other two inputs: at Pulsdiv 13 and
  // Rampdiv 0 even AMax 1 has a PIdeal of 64.
  std::optional<TInputRange> amaxRange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then show the case's name.
void PrintTo(const NoPairCase& c, std::ostream* os) { *os << c.name; }

// The two zeros are fillers for PIdeal and PBest, which expectNearby does not compare.
TNearbyPair Nearby(std::int32_t value, std::int32_t pmul, std::int32_t pdiv) {
  return {value, {pmul, pdiv, 0.0, 0.0}};
}

class ExplainNoPair : public testing::TestWithParam<NoPairCase> {};

TEST_P(ExplainNoPair, GivesTheReasonAndTheNearestInputs) {
  const NoPairCase& c = GetParam();
  const TSearchExplanation e = ExplainSearch(c.amax, c.pulsdiv, c.rampdiv);
  // Finding no pair is a normal outcome, distinct from a refused input.
  ASSERT_EQ(e.Failure, TSearchFailure::kNone);
  EXPECT_FALSE(HasPair(e.Result));
  EXPECT_EQ(e.NoPairReason, c.reason);
  EXPECT_EQ(NoPairReasonOf(c.amax, e.Result), c.reason);
  for (const TSearchCandidate& candidate : e.Candidates) {
    EXPECT_NE(candidate.Verdict, TCandidateVerdict::kPair) << candidate.I;
  }

  const auto expectNearby = [](const std::optional<TNearbyPair>& got,
                               const std::optional<TNearbyPair>& want, const char* what) {
    // Guards the dereferences below. A failed ASSERT leaves only this lambda, so the remaining
    // checks of the test still run.
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (!want) return;
    EXPECT_EQ(got->Value, want->Value) << what;
    EXPECT_EQ(got->Result.PMul, want->Result.PMul) << what;
    EXPECT_EQ(got->Result.PDiv, want->Result.PDiv) << what;
  };
  expectNearby(e.NearestRampdiv, c.rampdiv_, "Rampdiv");
  expectNearby(e.NearestPulsdiv, c.pulsdiv_, "Pulsdiv");
  ASSERT_EQ(e.AMaxWithPair.has_value(), c.amaxRange.has_value());
  if (c.amaxRange) {
    EXPECT_EQ(e.AMaxWithPair->Min, c.amaxRange->Min);
    EXPECT_EQ(e.AMaxWithPair->Max, c.amaxRange->Max);
  }
}

// The first rows sit right at the bounds. 1023 * 2^-19 is just below 1/512 = 1024 * 2^-19, so AMax
// 1024, one step less Rampdiv or one more Pulsdiv each gives a pair. 128 * 2^-2 is exactly 32,
// already too large, while AMax 127 gives 31.75.
INSTANTIATE_TEST_SUITE_P(
    Table, ExplainNoPair,
    testing::Values(NoPairCase{"just_below_1_512", 1023, 0, 12, TNoPairReason::kBelowRange,
                               Nearby(11, 255, 13), Nearby(1, 255, 13), TInputRange{1024, 2047}},
                    NoPairCase{"smallest", 1, 0, 13, TNoPairReason::kBelowRange, Nearby(2, 128, 13),
                               Nearby(11, 128, 13), std::nullopt},
                    NoPairCase{"exactly_32", 128, 5, 0, TNoPairReason::kAboveRange,
                               Nearby(1, 128, 0), Nearby(4, 128, 0), TInputRange{1, 127}},
                    NoPairCase{"largest", 2047, 13, 0, TNoPairReason::kAboveRange,
                               Nearby(12, 255, 0), Nearby(1, 255, 0), std::nullopt},
                    NoPairCase{"amax0", 0, 0, 0, TNoPairReason::kAMaxZero, std::nullopt,
                               std::nullopt, TInputRange{1, 2047}},
                    NoPairCase{"negative", -5, 0, 0, TNoPairReason::kNegative, std::nullopt,
                               std::nullopt, TInputRange{1, 2047}},
                    // Outside the field ranges the nearest inputs still come from within them.
                    NoPairCase{"amax5000", 5000, 0, 0, TNoPairReason::kAboveRange,
                               Nearby(1, 156, 0), std::nullopt, TInputRange{1, 2047}},
                    NoPairCase{"pulsdiv53", 1, 53, 0, TNoPairReason::kAboveRange, std::nullopt,
                               Nearby(11, 128, 0), std::nullopt},
                    NoPairCase{"rampdiv20", 1000, 0, 20, TNoPairReason::kBelowRange,
                               Nearby(11, 250, 13), Nearby(9, 250, 13), std::nullopt},
                    NoPairCase{"underflow_to_zero", 1, 0, 2000, TNoPairReason::kBelowRange,
                               Nearby(2, 128, 13), std::nullopt, std::nullopt}));

TEST(ExplainSearch, PIdealThatRoundedIsNotExact) {
  EXPECT_TRUE(ExplainSearch(1, 0, 1067).PIdealExact);   // 2^-1074, the smallest denormal
  EXPECT_FALSE(ExplainSearch(3, 0, 1069).PIdealExact);  // 3 * 2^-1076 rounds to 2^-1074
  EXPECT_FALSE(ExplainSearch(1, 0, 2000).PIdealExact);  // rounds to 0
  // Zero times a power of two is exactly zero, so a PIdeal of 0 does not by itself mean that
  // something was rounded away.
  EXPECT_TRUE(ExplainSearch(0, 0, 2000).PIdealExact);
  EXPECT_TRUE(ExplainSearch(2047, 13, 0).PIdealExact);
}

struct RefusedCase {
  const char* name;
  std::int32_t amax, pulsdiv, rampdiv;
  TSearchFailure failure;
  TMathErrorKind kind;
  // The index i whose x did not fit the integer, or -1 when the input is refused before any
  // candidate is truncated.
  int failingCandidate;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class ExplainRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ExplainRefused, NamesTheDecidingCondition) {
  const RefusedCase& c = GetParam();
  const TSearchExplanation e = ExplainSearch(c.amax, c.pulsdiv, c.rampdiv);
  EXPECT_EQ(e.Failure, c.failure);
  EXPECT_EQ(e.ErrorKind, c.kind);
  EXPECT_EQ(e.FailingCandidate, c.failingCandidate);
  try {
    // Called only for its exception; returning normally is the failure reported on the next line.
    CalcPMulPDiv(c.amax, c.pulsdiv, c.rampdiv);
    ADD_FAILURE() << "the search accepted the input";
  } catch (const EMathError& error) {
    EXPECT_EQ(e.ErrorMessage, error.what());
  }
}

// The rows separate neighbouring conditions: Pulsdiv 1031 makes PIdeal 2^1024, too large for a
// double, while 1030 gives 2^1023, still finite, so that input fails only at truncation.
INSTANTIATE_TEST_SUITE_P(
    Table, ExplainRefused,
    testing::Values(
        RefusedCase{"scale", 1, 0, 16377, TSearchFailure::kScaleOverflow, TMathErrorKind::kOverflow,
                    -1},
        RefusedCase{"zero_divide", 1, 0, INT32_MIN, TSearchFailure::kZeroScale,
                    TMathErrorKind::kZeroDivide, -1},
        RefusedCase{"zero_by_zero", 0, 0, INT32_MIN, TSearchFailure::kZeroScaleZeroAMax,
                    TMathErrorKind::kInvalidOp, -1},
        RefusedCase{"pideal", 1, 1031, 0, TSearchFailure::kPIdealOverflow,
                    TMathErrorKind::kOverflow, -1},
        // x = 2^(i+50) reaches 2^63 at i = 13; 2^1023 already at i = 0; -3 * 2^(i+50) at i = 12.
        RefusedCase{"truncation_last", 1, 54, 0, TSearchFailure::kTruncation,
                    TMathErrorKind::kInvalidOp, 13},
        RefusedCase{"truncation_first", 1, 1030, 0, TSearchFailure::kTruncation,
                    TMathErrorKind::kInvalidOp, 0},
        RefusedCase{"truncation_negative", -3, 54, 0, TSearchFailure::kTruncation,
                    TMathErrorKind::kInvalidOp, 12}));

// The reason comes from the candidates; it must agree with PIdeal's place against the bounds
// for every input within the field ranges.
TEST(NoPairReasonOf, AgreesWithThePIdealBoundsOverTheFieldRanges) {
  // The bounds follow from the outermost candidates: M = 128 at i = 13 is 128 / 2^16, and M = 256
  // at i = 0, the first too large, is 256 / 2^3.
  EXPECT_EQ(kPairPIdealMin, 1.0 / 512);
  EXPECT_EQ(kPairPIdealLimit, 32.0);
  for (std::int32_t amax = kAMaxRange.Min; amax <= kAMaxRange.Max; ++amax) {
    for (std::int32_t p = kPulsdivRange.Min; p <= kPulsdivRange.Max; ++p) {
      for (std::int32_t r = kRampdivRange.Min; r <= kRampdivRange.Max; ++r) {
        const TPMulPDivResult result = CalcPMulPDiv(amax, p, r);
        // Exact, since AMax has at most 11 bits and the exponent stays within -20..6; the
        // comparisons with the bounds need no tolerance.
        const double pideal = std::ldexp(amax, p - r - 7);
        // Zero has to be tested first, as it would otherwise count as below 1/512.
        const TNoPairReason expected = amax == 0            ? TNoPairReason::kAMaxZero
                                       : pideal < 1.0 / 512 ? TNoPairReason::kBelowRange
                                       : pideal >= 32.0     ? TNoPairReason::kAboveRange
                                                            : TNoPairReason::kNone;
        // ASSERT ends the test at the first mismatch instead of reporting one for each of many
        // thousand combinations.
        ASSERT_EQ(NoPairReasonOf(amax, result), expected) << amax << ' ' << p << ' ' << r;
      }
    }
  }
}

}  // namespace
}  // namespace qx917
