// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The spin field's rules, free of any toolkit so that every front end shares them:
// the text grammar, reading, clamping, stepping and the typed-character filter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx917::ui {

// Reads a spin field's text as a signed 32-bit integer, or nullopt when it does not read.
// Grammar: leading spaces (U+0020 only), at most one '+' or '-', then either decimal digits
// (at least one, value in -2^31..2^31-1, leading zeros allowed) or a hexadecimal number
// introduced by "$", "x", "X", "0x" or "0X" (1..8 significant hex digits, either case, taken as
// a 32-bit pattern and negated after a '-'), and nothing else.
// Examples: u"  -12" -> -12, u"$FFFFFFFF" -> -1, u"-$FFFFFFFF" -> 1, u"0x7ff" -> 2047,
//           u"" / u"+" / u"1.5" / u"12 " / u"- 1" / u"2147483648" -> nullopt.
std::optional<std::int32_t> ParseSpinText(std::u16string_view text) noexcept;

// The decimal text of a value, as the field writes it: SpinValueText(-5) == u"-5".
std::u16string SpinValueText(std::int32_t value);

// True when a typed character passes the field's filter: digits, '+', '-', the current
// decimal separator and control characters below U+0020 except carriage return (Enter).
bool IsAcceptedTypedCharacter(char32_t ch, char32_t decimalSeparator) noexcept;

// The numbers of one spin field: MinValue, MaxValue and Increment, and what follows from them.
class SpinRange {
 public:
  // No clamping at all when minValue == maxValue, as the field has always behaved.
  SpinRange(std::int32_t minValue, std::int32_t maxValue, std::int32_t increment = 1) noexcept;

  std::int32_t MinValue() const noexcept { return min_; }
  std::int32_t MaxValue() const noexcept { return max_; }
  std::int32_t Increment() const noexcept { return increment_; }

  // The value a text reads as: the parsed value (not clamped), or MinValue when it does not read.
  std::int32_t ReadValue(std::u16string_view text) const noexcept;

  // value clamped to MinValue..MaxValue; unchanged when MinValue == MaxValue. Takes 64 bits so
  // that value +- Increment at the ends of the 32-bit range is exact before clamping.
  std::int32_t Clamp(std::int64_t value) const noexcept;

  // The text that assigning `value` writes: the decimal text of Clamp(value).
  std::u16string TextForValue(std::int64_t value) const;

  // The new text after one step up (+Increment) or down (-Increment) from what `text` reads.
  std::u16string TextAfterStep(std::u16string_view text, bool up) const;

  // The new text when the focus leaves the field, or nullopt when the text stays as typed:
  // only a value read outside the range is replaced, by the nearer limit.
  std::optional<std::u16string> TextAfterFocusLeaves(std::u16string_view text) const;

 private:
  std::int32_t min_;
  std::int32_t max_;
  std::int32_t increment_;
};

}  // namespace qx917::ui
