// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TSpinButtons: the pair of arrow buttons at the right end of a spin field.
#pragma once

#include <windows.h>

#include "ui/common/spin_pointer.h"
#include "ui/win32/gdi.h"
#include "ui/win32/window.h"

namespace qx917::win32 {

class TSpinEdit;

// A child window of class "TSpinButtons" inside the field's EDIT, upper half Up, lower half
// Down (ui::SpinArrowRect). It never takes the focus. Its pointer events go to ui::SpinPointer,
// which says when the field is entered and stepped and how each arrow looks. The arrows are
// drawn by the visual style's "Spin" parts when the window is themed, else by DrawFrameControl;
// a theme change (WM_THEMECHANGED) switches between the two.
class TSpinButtons : public TWindow {
 public:
  static constexpr const wchar_t* kClassName = L"TSpinButtons";

  explicit TSpinButtons(TSpinEdit& field) noexcept : field_(field) {}
  ~TSpinButtons() override;

  void Create(HWND edit);

  // Places the buttons at the right end of the field's client area.
  void Place();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Apply(const ui::SpinPointerEffect& effect);
  void Paint();
  void OpenTheme();
  SIZE Area() const;

  TSpinEdit& field_;
  ui::SpinPointer pointer_;
  TThemeData theme_;
  bool trackingLeave_ = false;
};

}  // namespace qx917::win32
