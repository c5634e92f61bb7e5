// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Changes the inspector makes on behalf of a test, from outside the calculator's process.
#pragma once

#include <optional>
#include <string>

namespace qx917::inspect {

// Presses OK on the error box by BM_CLICK; throws when there is no box or no button.
void PressBoxButton();

// Puts UTF-8 `text` on the clipboard as Unicode text; throws on failure.
void SetClipboardText(const std::string& text);

// The clipboard's Unicode text (CF_UNICODETEXT) as UTF-8, nullopt when it holds none; throws
// when the clipboard cannot be opened.
std::optional<std::string> ClipboardText();

// Sets the user's decimal separator and announces the change as Windows' regional settings
// dialog does (WM_SETTINGCHANGE "intl" to every top-level window); throws on failure.
void SetDecimalSeparator(const std::string& separator);

// Sets the text of the main window's component `name` by WM_SETTEXT, as another program (a
// screen reader, a test) may; throws when there is no such component.
void SetComponentText(const std::string& name, const std::string& text);

// Sends the main window what Windows sends a per-monitor aware window moved onto a monitor of
// `dpi`: WM_GETDPISCALEDSIZE, then WM_DPICHANGED with the rectangle of the size it asked for at
// its present top left corner. Throws when the window is not there or does not answer.
void SendDpiChange(int dpi);

}  // namespace qx917::inspect
