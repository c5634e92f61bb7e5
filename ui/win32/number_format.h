// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The number-format setting the window follows: the decimal separator of the user's locale.
#pragma once

#include <functional>
#include <string>

namespace qx917::win32 {

// Holds the current decimal separator; the application reads it again when the system
// announces a change of settings or the taskbar is re-created.
class TNumberFormat {
 public:
  // Reads the locale's decimal-separator item; by default
  // GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL), empty when that fails.
  using LocaleItemReader = std::function<std::wstring()>;

  explicit TNumberFormat(LocaleItemReader readItem = {});

  // The item when it is exactly one character, else '.' (ui::DecimalSeparatorFor).
  char32_t DecimalSeparator() const noexcept { return separator_; }

  void Reload();

 private:
  LocaleItemReader readItem_;
  char32_t separator_ = U'.';
};

// The user's LOCALE_SDECIMAL item, empty when it cannot be read.
std::wstring UserDecimalSeparatorItem();

}  // namespace qx917::win32
