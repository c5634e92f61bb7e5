// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The clipboard, as the window's copy commands write it.
#pragma once

#include <windows.h>

#include <string_view>

namespace qx917::win32 {

// Replaces the clipboard's contents with UTF-8 `text` as Unicode text (CF_UNICODETEXT; Windows
// offers it as ANSI and OEM text too), `owner` as the clipboard's owner. The clipboard is
// tried for a moment when another program holds it open. Throws std::runtime_error when it
// stays in use or the text cannot be stored; the clipboard is then left as it was or empty.
void SetClipboardText(HWND owner, std::string_view text);

}  // namespace qx917::win32
