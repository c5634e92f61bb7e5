// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "cli/json_text.h"

#include <charconv>
#include <cmath>

namespace qx917::cli {

// Appends single JSON values to the caller's string and leaves commas and colons to the caller.
void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0.0 && std::signbit(value)) {
    out += "-0.0";
    return;
  }
  char digits[32];  // the longest shortest form, "-2.2250738585072014e-308", has 24
  // std::to_chars writes no terminating zero; the pointer it returns marks the end of the digits.
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char ch : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the control
    // character test below without this cast.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += ch;
    }
  }
  out += '"';
}

}  // namespace qx917::cli
