// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/int_parse.h"

#include <array>

#include "cli/enum_names.h"

namespace qx917::cli {

ParsedInt32 ParseInt32(std::string_view text) noexcept {
  std::size_t pos = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    pos = 1;
  }
  if (pos == text.size()) return {IntParseStatus::kNotDecimal, 0};

  // The magnitude of INT32_MIN is one more than INT32_MAX; accumulating in 64 bits and
  // stopping past that bound keeps arbitrarily long digit strings from overflowing.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return {IntParseStatus::kNotDecimal, 0};
    if (!tooLarge) {
      magnitude = magnitude * 10 + (c - '0');
      tooLarge = magnitude > kLimit;
    }
  }
  if (tooLarge || (!negative && magnitude == kLimit)) return {IntParseStatus::kOutOfRange, 0};
  return {IntParseStatus::kOk, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

std::string_view DescribeIntParseStatus(IntParseStatus status) noexcept {
  // kOk describes no problem, so it has no entry.
  static constexpr std::array<TNamed<IntParseStatus>, 2> kProblems = {{
      {IntParseStatus::kNotDecimal, "not a decimal integer"},
      {IntParseStatus::kOutOfRange, "outside the signed 32-bit range"},
  }};
  return NameIn(kProblems, status);
}

}  // namespace qx917::cli
