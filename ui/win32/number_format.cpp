// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/number_format.h"

#include <windows.h>

#include "ui/common/decimal_separator.h"
#include "ui/win32/text.h"

namespace qx917::win32 {

std::wstring UserDecimalSeparatorItem() {
  // The item is at most four characters with its terminator; a longer one is not one character.
  wchar_t buffer[16] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 16);
  if (length <= 1) return {};
  return std::wstring(buffer, static_cast<std::size_t>(length - 1));
}

TNumberFormat::TNumberFormat(LocaleItemReader readItem)
    : readItem_(readItem ? std::move(readItem) : LocaleItemReader(&UserDecimalSeparatorItem)) {
  Reload();
}

void TNumberFormat::Reload() { separator_ = ui::DecimalSeparatorFor(U32FromWide(readItem_())); }

}  // namespace qx917::win32
