// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The decimal separator the window follows, from the user's locale.
#pragma once

#include <string_view>

namespace qx917::ui {

// The separator to use for a locale's decimal-separator item: the item itself when it is
// exactly one Unicode scalar value, else '.' (empty, longer, a lone surrogate).
// DecimalSeparatorFor(U",") == U','; DecimalSeparatorFor(U"") == U'.'.
char32_t DecimalSeparatorFor(std::u32string_view localeItem) noexcept;

}  // namespace qx917::ui
