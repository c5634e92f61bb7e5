// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Integers as decimal text: the same digits as the core's IntegerToText, without a string per
// number where a hot loop writes into a buffer of its own.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace qx917::cli {

// Room for any 64-bit value: "-9223372036854775808".
inline constexpr std::size_t kMaxDecimalBytes = 20;

// Writes `value` at `at`, which must have kMaxDecimalBytes of room; returns the end.
inline char* PutDecimal(char* at, std::int64_t value) noexcept {
  return std::to_chars(at, at + kMaxDecimalBytes, value).ptr;
}

// Appends `value` to `out`: AppendDecimal(out, -5) appends "-5".
inline void AppendDecimal(std::string& out, std::int64_t value) {
  char digits[kMaxDecimalBytes];
  const char* end = PutDecimal(digits, value);
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// DecimalText(2047) == "2047".
inline std::string DecimalText(std::int64_t value) {
  std::string text;
  AppendDecimal(text, value);
  return text;
}

}  // namespace qx917::cli
