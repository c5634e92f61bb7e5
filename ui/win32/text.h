// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Conversions between the texts of the shared rules (UTF-8, UTF-16, UTF-32) and Windows' wide
// strings, and a control's text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qx917::win32 {

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// wchar_t is 16 bits wide on Windows: these only change the code unit type.
std::wstring WideFromU16(std::u16string_view text);
std::u16string U16FromWide(std::wstring_view text);

// UTF-16 to UTF-32; an unpaired surrogate stays as it is (and so matches no character).
std::u32string U32FromWide(std::wstring_view text);

// The whole text of a window (WM_GETTEXT).
std::wstring WindowText(HWND window);

}  // namespace qx917::win32
