// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The per-monitor DPI of newer Windows, with its functions looked up when first needed, so that
// the program still starts on Windows 7 (which has none of them) and 8.1 (which has only
// GetDpiForMonitor).
#pragma once

#include <windows.h>

namespace qx917::win32 {

// Sent before WM_DPICHANGED (Windows 10 1703 and later) to ask the size a window wants at the
// new DPI; not declared for the Windows 7 target.
inline constexpr UINT kWmGetDpiScaledSize = 0x02E4;

// The DPI `window` is shown at: GetDpiForWindow (Windows 10 1607), else its monitor's effective
// DPI (GetDpiForMonitor, Windows 8.1), else the system's (LOGPIXELSY); 96 when none answers.
UINT WindowDpi(HWND window);

// The size of a window whose client area is `client`, of `style` and `exStyle`, at `dpi`: its
// frame as AdjustWindowRectExForDpi gives it, or before Windows 10 1607 as AdjustWindowRectEx
// gives it for the system DPI. Throws std::runtime_error when Windows cannot work it out.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

// The font of tool tips at `dpi`: the system's status font (SystemParametersInfoForDpi, before
// Windows 10 1607 SystemParametersInfo at the system DPI). Owns the font.
class TToolTipFont {
 public:
  explicit TToolTipFont(UINT dpi);
  ~TToolTipFont();
  TToolTipFont(const TToolTipFont&) = delete;
  TToolTipFont& operator=(const TToolTipFont&) = delete;

  HFONT Handle() const noexcept { return font_; }

 private:
  HFONT font_ = nullptr;
};

}  // namespace qx917::win32
