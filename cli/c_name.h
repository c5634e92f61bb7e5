// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The names that C output is built from: --c-prefix and the names of --batch --c settings.
#pragma once

#include <string>
#include <string_view>

namespace qx917::cli {

inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A letter, then letters, digits or '_': a name that C takes for a macro and, in lower case,
// for a variable, and that no C implementation reserves (those start with '_').
inline bool IsCName(std::string_view text) {
  if (text.empty() || !IsAsciiLetter(text[0])) return false;
  for (const char c : text) {
    if (!IsAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  }
  return true;
}

// The name in capitals for a macro ("x_axis" -> "X_AXIS"), or in small letters for a C
// variable or struct tag ("QX917" -> "qx917"); ASCII only, so independent of the locale.
inline std::string UpperCName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}
inline std::string LowerCName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace qx917::cli
