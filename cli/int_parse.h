// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Strict decimal parsing of signed 32-bit integers, for arguments and --batch fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx917::cli {

enum class IntParseStatus { kOk, kNotDecimal, kOutOfRange };

struct ParsedInt32 {
  IntParseStatus status;
  std::int32_t value;  // 0 unless status == kOk
};

// Accepts exactly: an optional '+' or '-', then one or more ASCII digits, nothing else (no
// spaces, no base prefixes). Any digit string outside -2147483648..2147483647 is kOutOfRange,
// however long. Independent of the locale.
ParsedInt32 ParseInt32(std::string_view text) noexcept;

// "not a decimal integer" / "outside the signed 32-bit range" for use in diagnostics; "" for
// kOk, which is no problem to describe.
std::string_view DescribeIntParseStatus(IntParseStatus status) noexcept;

}  // namespace qx917::cli
