// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <qx917/build_info.h>

#include "calc/input_ranges.h"
#include "calc/pmulpdiv.h"
#include "qx917/pmulpdiv.h"

namespace {

constexpr std::int32_t kMaxAMax = 2047;
// The last AMax of the sweep: the build for this machine walks every input; a build run under
// emulation stops where every PMul and PDiv has come up (AMax 128..255 gives them all).
#ifdef QX917_SWEEP_AMAX_MAX
constexpr std::int32_t kSweepAMaxLast = QX917_SWEEP_AMAX_MAX;
#else
constexpr std::int32_t kSweepAMaxLast = kMaxAMax;
#endif
constexpr std::int32_t kMaxDivider = 13;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

bool InRange(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv) {
  return amax >= 0 && amax <= kMaxAMax && pulsdiv >= 0 && pulsdiv <= kMaxDivider && rampdiv >= 0 &&
         rampdiv <= kMaxDivider;
}

// The header's answer to an input outside the fields: refused, with the fields of "no pair".
void ExpectRefused(std::int32_t amax, std::int32_t pulsdiv, std::int32_t rampdiv) {
  const qx917_pmulpdiv got = qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
  EXPECT_EQ(got.status, QX917_OUT_OF_RANGE) << amax << ' ' << pulsdiv << ' ' << rampdiv;
  EXPECT_EQ(got.pmul, 128);
  EXPECT_EQ(got.pdiv, 0);
  EXPECT_EQ(got.pbest_num, -1);
  EXPECT_EQ(got.pbest_log2_den, 0);
}

// Every input of the register fields: PMul, PDiv and pair / no pair as the core finds them, and
// PBest's fraction and its Q16.16 value equal to the core's double. The pairs found span exactly
// the ranges the header's macros give.
TEST(PMulPDivHeader, EveryInRangeInputAsTheCore) {
  std::int32_t lowestPMul = kMax, highestPMul = kMin, lowestPDiv = kMax, highestPDiv = kMin;
  for (std::int32_t amax = 0; amax <= kSweepAMaxLast; ++amax) {
    for (std::int32_t pulsdiv = 0; pulsdiv <= kMaxDivider; ++pulsdiv) {
      for (std::int32_t rampdiv = 0; rampdiv <= kMaxDivider; ++rampdiv) {
        const qx917::TPMulPDivResult core = qx917::CalcPMulPDiv(amax, pulsdiv, rampdiv);
        const qx917_pmulpdiv got = qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
        const bool pair = core.PBest != -1.0;
        ASSERT_EQ(got.status, pair ? QX917_PAIR : QX917_NO_PAIR)
            << amax << ' ' << pulsdiv << ' ' << rampdiv;
        ASSERT_EQ(got.pmul, core.PMul) << amax << ' ' << pulsdiv << ' ' << rampdiv;
        ASSERT_EQ(got.pdiv, core.PDiv) << amax << ' ' << pulsdiv << ' ' << rampdiv;
        ASSERT_EQ(std::ldexp(static_cast<double>(got.pbest_num), -got.pbest_log2_den), core.PBest)
            << amax << ' ' << pulsdiv << ' ' << rampdiv << ": " << got.pbest_num << " / 2^"
            << got.pbest_log2_den;
        ASSERT_EQ(std::ldexp(static_cast<double>(qx917_pbest_q16_16(got)), -16), core.PBest)
            << amax << ' ' << pulsdiv << ' ' << rampdiv << ": Q16.16 " << qx917_pbest_q16_16(got);
        if (pair) {
          // The fraction is the pair itself, as the header promises.
          ASSERT_EQ(got.pbest_num, got.pmul);
          ASSERT_EQ(got.pbest_log2_den, got.pdiv + 3);
          lowestPMul = std::min(lowestPMul, got.pmul);
          highestPMul = std::max(highestPMul, got.pmul);
          lowestPDiv = std::min(lowestPDiv, got.pdiv);
          highestPDiv = std::max(highestPDiv, got.pdiv);
        }
      }
    }
  }
  EXPECT_EQ(lowestPMul, QX917_PMULPDIV_PMUL_MIN);
  EXPECT_EQ(highestPMul, QX917_PMULPDIV_PMUL_MAX);
  EXPECT_EQ(lowestPDiv, QX917_PMULPDIV_PDIV_MIN);
  EXPECT_EQ(highestPDiv, QX917_PMULPDIV_PDIV_MAX);
}

// The input ranges a firmware reads from the header are the ones the window and the CLI hold
// the inputs to.
TEST(PMulPDivHeader, RangeMacrosAreTheRegisterFields) {
  EXPECT_EQ(QX917_PMULPDIV_AMAX_MIN, qx917::kAMaxRange.Min);
  EXPECT_EQ(QX917_PMULPDIV_AMAX_MAX, qx917::kAMaxRange.Max);
  EXPECT_EQ(QX917_PMULPDIV_PULSDIV_MIN, qx917::kPulsdivRange.Min);
  EXPECT_EQ(QX917_PMULPDIV_PULSDIV_MAX, qx917::kPulsdivRange.Max);
  EXPECT_EQ(QX917_PMULPDIV_RAMPDIV_MIN, qx917::kRampdivRange.Min);
  EXPECT_EQ(QX917_PMULPDIV_RAMPDIV_MAX, qx917::kRampdivRange.Max);
}

// The header is copied into firmware trees on its own: it carries the project's version, which
// is set in one place, the build's.
TEST(PMulPDivHeader, VersionIsTheProjects) {
  const std::string parts = std::to_string(QX917_PMULPDIV_VERSION_MAJOR) + "." +
                            std::to_string(QX917_PMULPDIV_VERSION_MINOR) + "." +
                            std::to_string(QX917_PMULPDIV_VERSION_PATCH);
  EXPECT_EQ(parts, qx917::build_info::kVersion);
  EXPECT_STREQ(QX917_PMULPDIV_VERSION_STRING, qx917::build_info::kVersion);
}

// The status keeps one byte whatever size a compiler gives an enum (an enum field had 4 bytes
// on x86-64 and 1 with arm-none-eabi-gcc).
static_assert(sizeof(qx917_pmulpdiv{}.status) == 1);

// Each field at and just beyond both ends of its range and at the 32-bit extremes, in every
// combination: refused exactly when one of them is outside.
TEST(PMulPDivHeader, RefusesExactlyTheInputsOutsideTheFields) {
  const std::int32_t amaxes[] = {kMin, -2048, -1, 0, 1, 2047, 2048, 4096, kMax};
  const std::int32_t dividers[] = {kMin, -14, -1, 0, 13, 14, 27, kMax};
  for (const std::int32_t amax : amaxes) {
    for (const std::int32_t pulsdiv : dividers) {
      for (const std::int32_t rampdiv : dividers) {
        if (InRange(amax, pulsdiv, rampdiv)) {
          EXPECT_NE(qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv).status, QX917_OUT_OF_RANGE)
              << amax << ' ' << pulsdiv << ' ' << rampdiv;
        } else {
          ExpectRefused(amax, pulsdiv, rampdiv);
        }
      }
    }
  }
}

// Inputs a desktop user may type, where the core answers by its floating-point rules (a pair
// out of the wrapped low bits, an error): the header refuses them all.
TEST(PMulPDivHeader, RefusesWhatTheCoreAnswersOutsideTheFields) {
  const struct {
    std::int32_t amax, pulsdiv, rampdiv;
  } cases[] = {
      {5000, 0, 0},          // PIdeal 39.0625, no pair on the desktop
      {33'554'433, 11, 0},   // the desktop's pair from wrapped bits: PMul 128, PDiv 0
      {-536'870'887, 7, 0},  // the desktop's pair above PIdeal: PMul 200
      {1, 0, 16'377},        // the desktop's overflow
      {1, 0, kMin},          // the desktop's division by zero
      {0, 0, kMin},          // the desktop's invalid operation
      {1, 54, 0},            // the desktop's invalid operation in the truncation
  };
  for (const auto& c : cases) ExpectRefused(c.amax, c.pulsdiv, c.rampdiv);
}

// Random 32-bit inputs, most far outside the fields, some near them.
TEST(PMulPDivHeader, RandomInputsRefusedExactlyOutsideTheFields) {
  std::mt19937 random(917);
  std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
  std::uniform_int_distribution<std::int32_t> nearAMax(-20, kMaxAMax + 20);
  std::uniform_int_distribution<std::int32_t> nearDivider(-3, kMaxDivider + 3);
  for (int k = 0; k < 200'000; ++k) {
    const std::int32_t amax = (k & 1) != 0 ? any(random) : nearAMax(random);
    const std::int32_t pulsdiv = (k & 2) != 0 ? any(random) : nearDivider(random);
    const std::int32_t rampdiv = (k & 4) != 0 ? any(random) : nearDivider(random);
    const qx917_pmulpdiv got = qx917_calc_pmulpdiv(amax, pulsdiv, rampdiv);
    ASSERT_EQ(got.status == QX917_OUT_OF_RANGE, !InRange(amax, pulsdiv, rampdiv))
        << amax << ' ' << pulsdiv << ' ' << rampdiv;
  }
}

}  // namespace
