// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// An explicit state machine over a narrowed copy of the text that judges the range by comparing
// digit strings instead of accumulating: deliberately unlike the real reader.
#include "spin_text_reference.h"

#include <string>

namespace qx917::test {
namespace {

// Reads spin field text in three steps. Narrow turns each UTF-16 unit into one char, the loop in
// ReferenceSpinRead walks the states while collecting digits, and the state left after the last
// character decides whether the digits are decimal, hexadecimal or no number. A character that
// doesn't fit its state ends the read with nullopt at once. The digits stay text until the range
// check has passed, so the sums that follow can't overflow.
enum class State { Leading, AfterSign, LoneZero, HexPrefix, HexDigits, DecimalDigits };

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return std::string_view("0123456789abcdefABCDEF").find(c) != std::string_view::npos; }
bool IsHexMark(char c) { return c == '$' || c == 'x' || c == 'X'; }

// Zeros alone give an empty string, which the value loops below turn into 0.
std::string StripLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// Narrows to ASCII; anything else becomes '?', which the grammar never accepts.
std::string Narrow(std::u16string_view text) {
  std::string out;
  for (const char16_t c : text) {
    out += (c >= 0x20 && c < 0x7F && c != u'?') ? static_cast<char>(c) : '?';
  }
  return out;
}

}  // namespace

std::optional<std::int32_t> ReferenceSpinRead(std::u16string_view text) {
  const std::string s = Narrow(text);
  State state = State::Leading;
  bool negative = false;
  std::string digits;
  for (const char c : s) {
    switch (state) {
      case State::Leading:
        // This break leaves only the switch, so spaces are skipped while still in Leading; after a
        // sign or digit a space fails the read.
        if (c == ' ') break;
        if (c == '+' || c == '-') {
          negative = c == '-';
          state = State::AfterSign;
          break;
        }
        // Without a sign the character is judged as if one had just been read.
        [[fallthrough]];
      case State::AfterSign:
        // The zero isn't collected, since it may begin "0x". In "007" the second zero moves on to
        // DecimalDigits, and the digits "07" are later stripped to "7".
        if (c == '0') {
          state = State::LoneZero;
        } else if (IsDigit(c)) {
          digits += c;
          state = State::DecimalDigits;
        } else if (IsHexMark(c)) {
          state = State::HexPrefix;
        } else {
          return std::nullopt;
        }
        break;
      case State::LoneZero:
        if (c == 'x' || c == 'X') {
          state = State::HexPrefix;
        } else if (IsDigit(c)) {
          digits += c;
          state = State::DecimalDigits;
        } else {
          return std::nullopt;
        }
        break;
      // Both states accept the same characters; they differ only at the end, where "$" or "0x"
      // without a digit is still in HexPrefix and gives nullopt.
      case State::HexPrefix:
      case State::HexDigits:
        if (!IsHexDigit(c)) return std::nullopt;
        digits += c;
        state = State::HexDigits;
        break;
      case State::DecimalDigits:
        if (!IsDigit(c)) return std::nullopt;
        digits += c;
        break;
    }
  }

  const std::string significant = StripLeadingZeros(digits);
  if (state == State::LoneZero || state == State::DecimalDigits) {
    // Range by string comparison: equal-length decimal strings order like their values.
    const std::string limit = negative ? "2147483648" : "2147483647";
    // Needs the leading zeros gone, because only then does a longer string mean a larger number.
    // "2147483648" fails here without a minus and passes with one.
    if (significant.size() > limit.size()) return std::nullopt;
    if (significant.size() == limit.size() && significant > limit) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : significant) magnitude = magnitude * 10 + (c - '0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  }
  if (state == State::HexDigits) {
    // Eight hex digits fill 32 bits; leading zeros don't count towards them.
    if (significant.size() > 8) return std::nullopt;
    std::int64_t pattern = 0;
    for (const char c : significant) {
      // Setting bit 0x20 lowers A to F and leaves 0 to 9 unchanged, as they already have it.
      const auto lower = static_cast<char>(c | 0x20);
      pattern = pattern * 16 + static_cast<std::int64_t>(std::string_view("0123456789abcdef").find(lower));
    }
    constexpr std::int64_t kTwoTo32 = 1LL << 32;
    // Negates modulo 2^32: "-$1" becomes 4294967295, which the next line turns into -1. The
    // remainder is needed for "-$0", where the difference is 2^32 itself.
    if (negative) pattern = (kTwoTo32 - pattern) % kTwoTo32;
    return static_cast<std::int32_t>(pattern >= kTwoTo32 / 2 ? pattern - kTwoTo32 : pattern);
  }
  // Reached by empty or blank text, a sign alone, or a hex mark without digits.
  return std::nullopt;
}

}  // namespace qx917::test
