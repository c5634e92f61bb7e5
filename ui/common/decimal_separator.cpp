// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/decimal_separator.h"

namespace qx917::ui {

// Checks the length before reading the first element, then the value, as char32_t can also hold
// surrogates and numbers above 0x10FFFF.
char32_t DecimalSeparatorFor(std::u32string_view localeItem) noexcept {
  if (localeItem.size() != 1) return U'.';
  const char32_t c = localeItem[0];
  const bool scalar = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  return scalar ? c : U'.';
}

}  // namespace qx917::ui
