// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "calc/decimal_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

using qx917::FloorTimesPowerOfTen;

// Checks that FloorTimesPowerOfTen returns the floor of value * 10^power as an unsigned 64-bit
// integer, worked out from the exact binary value of the double. The table rows all pass through
// one parameterised comparison, and an empty optional as the expectation means that the product
// needs more than 64 bits. Arguments outside the domain have a test of their own, because they are
// reported by an exception and not by an empty result.
struct ScalingCase {
  const char* name;
  double value;
  int power;
  std::optional<std::uint64_t> expected;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in a
// failure message.
void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }

class DecimalScaling : public testing::TestWithParam<ScalingCase> {};

TEST_P(DecimalScaling, FloorsTheExactProduct) {
  EXPECT_EQ(FloorTimesPowerOfTen(GetParam().value, GetParam().power), GetParam().expected);
}

// This is 2^64 - 1, so kMax64 - 2047 in the table spells 2^64 - 2048 without leaving the integer
// type.
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// Too small and too large are told apart: 2047 * 10^-4 = 0.2047 gives a plain 0, while 1 * 10^400
// gives nullopt. Zero stays 0 even with power 400, where ten to the power alone is beyond a
// double.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalScaling,
    testing::Values(
        ScalingCase{"zero", 0.0, 400, 0}, ScalingCase{"negative_zero", -0.0, 5, 0},
        ScalingCase{"integer", 7.8125, 0, 7}, ScalingCase{"fraction_kept", 7.8125, 4, 78125},
        ScalingCase{"fraction_floored", 7.8125, 3, 7812},
        ScalingCase{"scaled_down", 2047.0, -2, 20}, ScalingCase{"below_one", 2047.0, -4, 0},
        // 0.1 is stored a little above 1/10: 0.1000000000000000055511...
        ScalingCase{"binary_tenth", 0.1, 18, 100000000000000005},
        ScalingCase{"binary_tenth_just_short", 0.1, 1, 1},
        // 2^-20 = 9.5367431640625e-7 exactly: every digit, then one zero more.
        ScalingCase{"power_of_two_exact", 0x1p-20, 20, 95367431640625},
        ScalingCase{"power_of_two_padded", 0x1p-20, 21, 953674316406250},
        // The smallest denormal, 4.940656458412465441765687928682213723651e-324.
        ScalingCase{"smallest_denormal", std::numeric_limits<double>::denorm_min(), 342,
                    4940656458412465441ULL},
        // The largest double, 1.797693134862315708145274237317043567981e308.
        ScalingCase{"largest_double", std::numeric_limits<double>::max(), -289,
                    17976931348623157081ULL},
        ScalingCase{"largest_double_unscaled", std::numeric_limits<double>::max(), 0, std::nullopt},
        // The 64-bit border: 2^64 - 2048 is the last double below 2^64.
        ScalingCase{"last_below_2_64", 0x1p64 - 2048, 0, kMax64 - 2047},
        ScalingCase{"2_64", 0x1p64, 0, std::nullopt},
        ScalingCase{"2_64_fraction", 0x1p64 / 1000, 3, std::nullopt},
        ScalingCase{"small_scaled_far_up", 1.0, 400, std::nullopt},
        ScalingCase{"large_scaled_far_down", 1e300, -400, 0}));

// The sign bit alone is no ground for refusal, since the table accepts -0.0.
TEST(DecimalScaling, RefusesWhatItCannotScale) {
  EXPECT_THROW(FloorTimesPowerOfTen(-1.0, 0), std::invalid_argument);
  EXPECT_THROW(FloorTimesPowerOfTen(std::numeric_limits<double>::infinity(), 0),
               std::invalid_argument);
  EXPECT_THROW(FloorTimesPowerOfTen(std::nan(""), 0), std::invalid_argument);
  EXPECT_THROW(FloorTimesPowerOfTen(1.0, qx917::kMaxDecimalScalingPower + 1),
               std::invalid_argument);
  EXPECT_THROW(FloorTimesPowerOfTen(1.0, -qx917::kMaxDecimalScalingPower - 1),
               std::invalid_argument);
}

}  // namespace
