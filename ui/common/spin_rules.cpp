// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/spin_rules.h"

#include <array>
#include <charconv>
#include <limits>

namespace qx917::ui {
namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Magnitude limits kept unsigned so that range checks never overflow.
constexpr std::uint64_t kMaxPositiveMagnitude = 2147483647U;
constexpr std::uint64_t kMaxNegativeMagnitude = 2147483648U;
constexpr int kMaxSignificantHexDigits = 8;

constexpr bool IsDecimalDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The hex digit's value, or -1. Only ASCII: full-width and other scripts' digits do not read.
constexpr int HexDigitValue(char16_t c) noexcept {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

std::optional<std::int32_t> ParseHexDigits(std::u16string_view digits, bool negative) noexcept {
  if (digits.empty()) return std::nullopt;
  std::uint32_t pattern = 0;
  int significant = 0;
  for (const char16_t c : digits) {
    const int d = HexDigitValue(c);
    if (d < 0) return std::nullopt;
    if (significant == 0 && d == 0) continue;  // leading zeros don't count towards the eight
    if (++significant > kMaxSignificantHexDigits) return std::nullopt;
    pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
  }
  // The digits are a bit pattern, so '-' negates modulo 2^32: "-$FFFFFFFF" is 1.
  if (negative) pattern = 0U - pattern;
  return static_cast<std::int32_t>(pattern);  // modular since C++20
}

std::optional<std::int32_t> ParseDecimalDigits(std::u16string_view digits, bool negative) noexcept {
  if (digits.empty()) return std::nullopt;
  const std::uint64_t limit = negative ? kMaxNegativeMagnitude : kMaxPositiveMagnitude;
  std::uint64_t magnitude = 0;
  for (const char16_t c : digits) {
    if (!IsDecimalDigit(c)) return std::nullopt;
    magnitude = magnitude * 10U + static_cast<std::uint64_t>(c - u'0');
    // Stop at once: more digits only grow it, and this keeps the product far from overflow.
    if (magnitude > limit) return std::nullopt;
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

std::int32_t SaturateToInt32(std::int64_t value) noexcept {
  if (value < kInt32Min) return std::numeric_limits<std::int32_t>::min();
  if (value > kInt32Max) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseSpinText(std::u16string_view text) noexcept {
  std::size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }

  const std::u16string_view rest = text.substr(i);
  if (rest.empty()) return std::nullopt;
  if (rest[0] == u'$' || rest[0] == u'x' || rest[0] == u'X') {
    return ParseHexDigits(rest.substr(1), negative);
  }
  if (rest.size() >= 2 && rest[0] == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
    return ParseHexDigits(rest.substr(2), negative);
  }
  return ParseDecimalDigits(rest, negative);
}

std::u16string SpinValueText(std::int32_t value) {
  std::array<char, 16> buffer{};  // "-2147483648" needs 11
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::u16string(buffer.data(), result.ptr);
}

bool IsAcceptedTypedCharacter(char32_t ch, char32_t decimalSeparator) noexcept {
  if ((ch >= U'0' && ch <= U'9') || ch == U'+' || ch == U'-' || ch == decimalSeparator) {
    return true;
  }
  // Editing keys arrive as control characters and must pass; Enter is left to the dialog.
  return ch < U' ' && ch != U'\r';
}

SpinRange::SpinRange(std::int32_t minValue, std::int32_t maxValue, std::int32_t increment) noexcept
    : min_(minValue), max_(maxValue), increment_(increment) {}

std::int32_t SpinRange::ReadValue(std::u16string_view text) const noexcept {
  return ParseSpinText(text).value_or(min_);
}

std::int32_t SpinRange::Clamp(std::int64_t value) const noexcept {
  // A field with MinValue == MaxValue has no limits, but a step from the end of the 32-bit
  // range can still leave it (-2147483648 - 1); that exact value cannot be written, so it
  // saturates to the 32-bit range instead of wrapping around.
  if (min_ == max_) return SaturateToInt32(value);
  if (value < min_) return min_;
  if (value > max_) return max_;
  return static_cast<std::int32_t>(value);
}

std::u16string SpinRange::TextForValue(std::int64_t value) const {
  return SpinValueText(Clamp(value));
}

std::u16string SpinRange::TextAfterStep(std::u16string_view text, bool up) const {
  const std::int64_t read = ReadValue(text);
  const std::int64_t step = increment_;
  return TextForValue(up ? read + step : read - step);
}

std::optional<std::u16string> SpinRange::TextAfterFocusLeaves(std::u16string_view text) const {
  const std::optional<std::int32_t> read = ParseSpinText(text);
  if (!read) return std::nullopt;
  const std::int32_t clamped = Clamp(*read);
  if (clamped == *read) return std::nullopt;  // keeps the user's own spelling, e.g. "007"
  return SpinValueText(clamped);
}

}  // namespace qx917::ui
