// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "calc/pmulpdiv.h"
#include "extended_reference.h"

namespace {

using qx917::CalcPMulPDiv;
using qx917::TPMulPDivResult;
using qx917::test::ReferenceError;

// Compares CalcPMulPDiv with answers obtained in other ways, over far more inputs than a table
// could hold. The first test walks the in-range grid and checks the results against closed
// formulas and known totals. The fixture then compares results and errors with an 80-bit extended
// reference, near the thresholds and at random inputs, and skips its tests where long double lacks
// that format. In both parts a PBest of -1.0 means that no pair was found.
constexpr std::int32_t kMaxAMax = 2047;
// The last AMax of the sweep: the build for this machine walks every input; a build run under
// emulation, where each input costs a hundred times as much, stops earlier.
#ifdef QX917_SWEEP_AMAX_MAX
constexpr std::int32_t kSweepAMaxLast = QX917_SWEEP_AMAX_MAX;
#else
constexpr std::int32_t kSweepAMaxLast = kMaxAMax;
#endif
constexpr std::int32_t kMaxDivider = 13;

// Every in-range input against the closed forms that the search must satisfy.
TEST(InRangeSweep, MatchesClosedFormsAndCounts) {
  // belowRange and aboveRange split the inputs without a pair by the side on which PIdeal misses,
  // leaving out AMax 0.
  int noPair = 0, amaxZero = 0, belowRange = 0, aboveRange = 0;
  for (std::int32_t amax = 0; amax <= kSweepAMaxLast; ++amax) {
    for (std::int32_t pulsdiv = 0; pulsdiv <= kMaxDivider; ++pulsdiv) {
      for (std::int32_t rampdiv = 0; rampdiv <= kMaxDivider; ++rampdiv) {
        const TPMulPDivResult r = CalcPMulPDiv(amax, pulsdiv, rampdiv);
        ASSERT_EQ(r.PIdeal, std::ldexp(static_cast<double>(amax), pulsdiv - rampdiv - 7))
            << amax << ' ' << pulsdiv << ' ' << rampdiv;
        const bool found = r.PBest != -1.0;
        // Zero has no highest set bit, so the formulas below do not apply: log2 would be -1 and
        // the shift by it undefined.
        if (amax == 0) {
          ASSERT_FALSE(found);
          ++amaxZero;
          ++noPair;
          continue;
        }
        // For AMax 1000 with both dividers 0, log2 is 9 and pdiv is 11 - 9 = 2. PMul is then
        // 128000 >> 9 = 250 and PBest is 250 / 2^5 = 7.8125.
        const int log2 = static_cast<int>(std::bit_width(static_cast<std::uint32_t>(amax))) - 1;
        const int pdiv = rampdiv - pulsdiv + 11 - log2;
        ASSERT_EQ(found, pdiv >= 0 && pdiv <= 13) << amax << ' ' << pulsdiv << ' ' << rampdiv;
        // The same condition seen from PIdeal: pdiv 13 starts at 1/512, which is included, and
        // pdiv 0 ends at 32, which is not.
        ASSERT_EQ(found, r.PIdeal >= 1.0 / 512 && r.PIdeal < 32.0);
        if (!found) {
          // Without a pair the result still carries fixed values, 128 and 0, so PMul and PDiv
          // alone cannot tell whether a pair exists.
          ASSERT_EQ(r.PMul, 128);
          ASSERT_EQ(r.PDiv, 0);
          ++noPair;
          (r.PIdeal < 1.0 / 512 ? belowRange : aboveRange) += 1;
          continue;
        }
        ASSERT_EQ(r.PDiv, pdiv);
        ASSERT_EQ(r.PMul, (amax << 7) >> log2);  // the top eight bits of AMax
        ASSERT_EQ(r.PBest, std::ldexp(static_cast<double>(r.PMul), -(r.PDiv + 3)));
        // PMul is truncated, so PBest never exceeds PIdeal and falls short by less than one step
        // of PMul.
        ASSERT_LE(r.PBest, r.PIdeal);
        ASSERT_LT(r.PIdeal - r.PBest, std::ldexp(1.0, -(r.PDiv + 3)));
        // Each PDiv owns one interval between neighbouring powers of two. For PDiv 2 it runs from
        // 4 up to but not including 8, which keeps PMul in 128..255.
        ASSERT_LE(std::ldexp(1.0, 4 - r.PDiv), r.PIdeal);
        ASSERT_LT(r.PIdeal, std::ldexp(1.0, 5 - r.PDiv));
      }
    }
  }
  // The totals hold only for the full grid of 2048 * 196 inputs. AMax 0 accounts for 14 * 14 = 196
  // of them, and 196 + 8'100 + 137'215 = 145'511.
  if (kSweepAMaxLast == kMaxAMax) {
    EXPECT_EQ(noPair, 145'511);
    EXPECT_EQ(amaxZero, 196);
    EXPECT_EQ(belowRange, 8'100);
    EXPECT_EQ(aboveRange, 137'215);
  }
}

class AgainstExtendedReference : public testing::Test {
 protected:
  void SetUp() override {
    if (!qx917::test::ExtendedReferenceAvailable()) {
      GTEST_SKIP() << "long double is not the 80-bit extended format on this platform";
    }
  }

  // A failed ASSERT leaves only this helper, so the callers ask HasFatalFailure and stop there
  // instead of repeating the failure.
  static void ExpectSame(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv) {
    const auto expected = qx917::test::ExtendedReference(amax, pulsdiv, rampdiv);
    ReferenceError got = ReferenceError::None;
    TPMulPDivResult result{};
    try {
      result = CalcPMulPDiv(amax, pulsdiv, rampdiv);
    } catch (const qx917::EOverflow&) {
      got = ReferenceError::Overflow;
    } catch (const qx917::EZeroDivide&) {
      got = ReferenceError::ZeroDivide;
    } catch (const qx917::EInvalidOp&) {
      got = ReferenceError::InvalidOp;
    }
    ASSERT_EQ(got, expected.error) << amax << ' ' << pulsdiv << ' ' << rampdiv;
    // The named condition refuses exactly what the search refuses.
    const qx917::TPIdealOutcome pideal = qx917::CalcPIdeal(amax, pulsdiv, rampdiv);
    ASSERT_EQ(pideal.Failure == qx917::TSearchFailure::kNone, got == ReferenceError::None)
        << amax << ' ' << pulsdiv << ' ' << rampdiv;
    // After an error, result still holds its initial zeros and there is nothing to compare.
    if (got != ReferenceError::None) return;
    ASSERT_EQ(result.PMul, expected.result.PMul) << amax << ' ' << pulsdiv << ' ' << rampdiv;
    ASSERT_EQ(result.PDiv, expected.result.PDiv);
    // Comparing the bits also tells -0.0 from 0.0, which == would treat as equal.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(result.PIdeal),
              std::bit_cast<std::uint64_t>(expected.result.PIdeal))
        << amax << ' ' << pulsdiv << ' ' << rampdiv << ": " << result.PIdeal << " vs "
        << expected.result.PIdeal;
    ASSERT_EQ(result.PBest, expected.result.PBest);
  }
};

// Near every threshold of n and of |PIdeal|, for AMax values of every bit length and sign.
TEST_F(AgainstExtendedReference, AroundEveryThreshold) {
  const std::int64_t thresholds[] = {0, 1000, 1001, 1031, 1060, 1067, 1075, 1100, 16'376,
                                     16'383, 16'384, 2'147'483'583, 2'147'483'584};
  std::vector<std::int32_t> amaxes = {0, 1, -1, 2, 3, -3, 127, 128, 255, 2047, 33'554'433,
                                      -536'870'887, std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min()};
  for (int bits = 1; bits < 31; ++bits) amaxes.push_back(std::int32_t{1} << bits);
  for (const std::int64_t t : thresholds) {
    for (std::int64_t delta = -40; delta <= 40; ++delta) {
      for (const std::int64_t signedT : {t, -t}) {
        // n is computed in 64 bits, so stepping past either end of int32 is harmless and the next
        // line drops such values.
        const std::int64_t n = signedT + delta;
        if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) continue;
        for (const std::int32_t amax : amaxes) {
          // n as Rampdiv - Pulsdiv, both ways round.
          ExpectSame(amax, 0, static_cast<std::int32_t>(n));
          // The minimum is left out because its negation does not fit in int32.
          if (n != std::numeric_limits<std::int32_t>::min()) ExpectSame(amax, static_cast<std::int32_t>(-n), 0);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

TEST_F(AgainstExtendedReference, RandomInputs) {
  // The seed is fixed, but the algorithm of the distributions is left to the standard library, so
  // another library may draw other inputs.
  std::mt19937_64 random(917);
  std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max());
  // Dividers from the full range nearly always give an n of huge size and so an early error. The
  // small ones reach the region where PIdeal overflows, is representable or underflows.
  std::uniform_int_distribution<std::int32_t> small(-1100, 1100);
  for (int k = 0; k < 300'000; ++k) {
    const std::int32_t amax = any(random);
    ExpectSame(amax, any(random), any(random));
    ExpectSame(amax, small(random), small(random));
    // Shifting by 0 to 30 bits brings in AMax values of every magnitude, which uniform draws
    // seldom give.
    ExpectSame(amax >> (k % 31), small(random), small(random));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
