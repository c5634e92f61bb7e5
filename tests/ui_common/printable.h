// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Readable failure output for UTF-16 texts and optional values.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace qx917::ui::testing {

// Printable ASCII as is, everything else (NUL, controls, non-ASCII) as \uXXXX.
inline std::string Printable(std::u16string_view text) {
  std::string out = "u\"";
  for (const char16_t c : text) {
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
      out += escaped;
    }
  }
  out += '"';
  return out;
}

// Bytes: printable ASCII as is, everything else as \xHH.
inline std::string PrintableBytes(std::string_view bytes) {
  std::string out = "\"";
  for (const char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (u >= 0x20 && u < 0x7F && b != '"' && b != '\\') {
      out += b;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(u));
      out += escaped;
    }
  }
  out += '"';
  return out;
}

inline std::string Printable(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : std::string("nullopt");
}

inline std::string PrintableOptional(const std::optional<std::u16string>& text) {
  return text ? Printable(std::u16string_view(*text)) : std::string("nullopt");
}

}  // namespace qx917::ui::testing
