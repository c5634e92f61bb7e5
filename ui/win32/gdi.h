// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Scoped Windows handles: a device context is released, a selection undone, a menu, theme,
// window or block of memory given back on every path.
#pragma once

#include <windows.h>
// After windows.h, whose types it uses.
#include <uxtheme.h>

#include <memory>
#include <type_traits>

namespace qx917::win32 {

// The deleter of a handle that `Close` gives back; std::unique_ptr calls it for non-null only.
template <auto Close>
struct THandleCloser {
  template <typename Handle>
  void operator()(Handle handle) const noexcept {
    Close(handle);
  }
};

// A popup menu (CreatePopupMenu), destroyed with everything on it.
using TMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, THandleCloser<&DestroyMenu>>;

// A window's visual style data (OpenThemeData), null when the window is not themed.
using TThemeData = std::unique_ptr<void, THandleCloser<&CloseThemeData>>;

// Global memory (GlobalAlloc) until release() hands it to its new owner, the clipboard.
using TGlobalMemory = std::unique_ptr<void, THandleCloser<&GlobalFree>>;

// A window no object of ours is bound to (a tool tip). Its owner window destroys it along with
// itself, which may come first: then there is nothing left to destroy.
struct TDestroyWindowIfThere {
  void operator()(HWND window) const noexcept {
    if (IsWindow(window) != FALSE) DestroyWindow(window);
  }
};
using TOwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, TDestroyWindowIfThere>;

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
