// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Scoped GDI objects: a device context is released and a selection undone on every path.
#pragma once

#include <windows.h>

namespace qx917::win32 {

// GetDC / ReleaseDC of a window, or of the screen for nullptr. Get() is nullptr when GetDC
// failed.
class TWindowDC {
 public:
  explicit TWindowDC(HWND window) noexcept : window_(window), dc_(GetDC(window)) {}
  ~TWindowDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  TWindowDC(const TWindowDC&) = delete;
  TWindowDC& operator=(const TWindowDC&) = delete;
  HDC Get() const noexcept { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint / EndPaint of a window's WM_PAINT.
class TPaintDC {
 public:
  explicit TPaintDC(HWND window) noexcept : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~TPaintDC() { EndPaint(window_, &paint_); }
  TPaintDC(const TPaintDC&) = delete;
  TPaintDC& operator=(const TPaintDC&) = delete;
  HDC Get() const noexcept { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// SelectObject into a DC, the previous object selected back when it ends.
class TSelection {
 public:
  TSelection(HDC dc, HGDIOBJ object) noexcept
      : dc_(dc), old_(dc != nullptr ? SelectObject(dc, object) : nullptr) {}
  ~TSelection() {
    if (dc_ != nullptr && old_ != nullptr) SelectObject(dc_, old_);
  }
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace qx917::win32
