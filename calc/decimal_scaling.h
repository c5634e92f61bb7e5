// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Exact decimal scaling of a double in integer arithmetic only, so that number texts come out
// the same on every compiler and standard library (some lack floating-point std::to_chars).
#pragma once

#include <cstdint>
#include <optional>

namespace qx917 {

// The largest |power| FloorTimesPowerOfTen takes: enough to bring any double into 64 bits.
inline constexpr int kMaxDecimalScalingPower = 400;

// floor(value * 10^power) of the exact binary value, or nullopt when it is 2^64 or more.
// value must be finite and >= 0 and |power| <= kMaxDecimalScalingPower, else
// std::invalid_argument. FloorTimesPowerOfTen(7.8125, 3) == 7812;
// FloorTimesPowerOfTen(0x1p-20, 20) == 95367431640625; FloorTimesPowerOfTen(1e300, 0) == nullopt.
std::optional<std::uint64_t> FloorTimesPowerOfTen(double value, int power);

}  // namespace qx917
