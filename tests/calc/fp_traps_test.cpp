// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The core with the overflow, division-by-zero and invalid-operation traps on: a raised exception
// kills the process, so passing proves the core detects its errors without raising them.
#include "fp_traps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/input_ranges.h"
#include "calc/math_errors.h"
#include "calc/number_text.h"
#include "calc/pmulpdiv.h"

namespace qx917 {
namespace {

using test::ScopedFloatingPointTraps;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(FloatingPointTraps, CanBeEnabledHere) {
  ScopedFloatingPointTraps traps;
  ASSERT_TRUE(ScopedFloatingPointTraps::Enabled());
}

TEST(FloatingPointTraps, InRangeSweepRaisesNothing) {
  ScopedFloatingPointTraps traps;
  std::int64_t pairs = 0;
  for (std::int32_t amax = kAMaxRange.Min; amax <= kAMaxRange.Max; ++amax) {
    for (std::int32_t pulsdiv = kPulsdivRange.Min; pulsdiv <= kPulsdivRange.Max; ++pulsdiv) {
      for (std::int32_t rampdiv = kRampdivRange.Min; rampdiv <= kRampdivRange.Max; ++rampdiv) {
        const TPMulPDivResult r = CalcPMulPDiv(amax, pulsdiv, rampdiv);
        // Exact in double: AMax * 2^(Pulsdiv - Rampdiv - 7).
        ASSERT_EQ(r.PIdeal, std::ldexp(static_cast<double>(amax), pulsdiv - rampdiv - 7));
        if (r.PBest != -1.0) ++pairs;
      }
    }
  }
  EXPECT_EQ(pairs, 401'408 - 145'511);
}

TEST(FloatingPointTraps, FailureRowsThrowInsteadOfTrapping) {
  ScopedFloatingPointTraps traps;
  struct Row {
    std::int32_t amax, pulsdiv, rampdiv;
    char error;  // 'o' overflow, 'z' division by zero, 'i' invalid operation
  };
  const Row rows[] = {
      {1, 0, 2'147'483'584, 'o'}, {0, 0, kMax, 'o'},     // 2^n through logarithms
      {1, 0, 16'384, 'o'},        {1, 16'384, 0, 'o'},   // 2^|n| by squaring
      {1, 0, kMin, 'z'},          {kMin, 0, kMin, 'z'},  // AMax / 0
      {0, 0, kMin, 'i'},                                 // 0 / 0
      {1, 0, 16'377, 'o'},        {1, 0, 16'383, 'o'},   // 2^n * 128
      {1, 1031, 0, 'o'},          {kMin, 1000, 0, 'o'},  // |PIdeal| >= 2^1024
      {1, 1030, 0, 'i'},          {1, 54, 0, 'i'},       // truncation out of 64 bits
      {kMax, 27, 0, 'i'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.amax << ", " << row.pulsdiv << ", " << row.rampdiv);
    switch (row.error) {
      case 'o':
        EXPECT_THROW(CalcPMulPDiv(row.amax, row.pulsdiv, row.rampdiv), EOverflow);
        break;
      case 'z':
        EXPECT_THROW(CalcPMulPDiv(row.amax, row.pulsdiv, row.rampdiv), EZeroDivide);
        break;
      default:
        EXPECT_THROW(CalcPMulPDiv(row.amax, row.pulsdiv, row.rampdiv), EInvalidOp);
        break;
    }
  }
}

TEST(FloatingPointTraps, EdgesThatCompleteRaiseNothing) {
  ScopedFloatingPointTraps traps;
  EXPECT_EQ(CalcPMulPDiv(-1, 54, 0).PIdeal, -0x1p47);          // x = -2^63 still fits
  EXPECT_EQ(CalcPMulPDiv(1, 0, 16'376).PIdeal, 0.0);           // underflows silently
  EXPECT_EQ(CalcPMulPDiv(1, 0, 1'074 - 7).PIdeal, 0x1p-1074);  // the smallest denormal
  EXPECT_EQ(CalcPMulPDiv(33'554'433, 11, 0).PBest, -1.0);      // whole 64-bit value compared
  EXPECT_EQ(CalcPMulPDiv(1, kMin, kMax).PDiv, 10);             // n wraps
}

TEST(FloatingPointTraps, RealToTextSpecialValuesRaiseNothing) {
  ScopedFloatingPointTraps traps;
  EXPECT_EQ(RealToText(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(RealToText(-std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(RealToText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(RealToText(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(RealToText(-0.0), "0");
  EXPECT_EQ(RealToText(std::numeric_limits<double>::denorm_min()), "4.94065645841247E-324");
  EXPECT_EQ(RealToText(std::numeric_limits<double>::max()), "1.79769313486232E308");
  EXPECT_EQ(RealToText(999999999999999.5), "1E15");
  EXPECT_EQ(RealToText(0x1p-20, U','), "9,5367431640625E-7");
}

}  // namespace
}  // namespace qx917
