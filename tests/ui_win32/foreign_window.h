// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Reading windows of another process: only calls whose data Windows (and Wine) carries across
// process boundaries, with a timeout so that a hung program cannot hang the reader.
#pragma once

#include <windows.h>

#include <string>

namespace qx917::inspect {

// The window's text by WM_GETTEXT, UTF-8; empty when the window does not answer in time.
std::string WindowText(HWND window);

// The window's class name, UTF-8.
std::string ClassName(HWND window);

// The window's rectangle relative to the client area of `reference` (the screen when null).
RECT RectIn(HWND window, HWND reference);

// SendMessageTimeout with plain integer arguments; `fallback` when the window does not answer.
LRESULT SendPlain(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT fallback);

// UTF-16 <-> UTF-8.
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

}  // namespace qx917::inspect
