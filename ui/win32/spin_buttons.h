// TSpinButtons: the pair of arrow buttons at the right end of a spin field.
#pragma once

#include <windows.h>

#include "ui/common/spin_repeat.h"

namespace qx917::win32 {

class TSpinEdit;

// A child window of class "TSpinButtons" inside the field's EDIT, upper half Up, lower half
// Down. It never takes the focus; a press moves the focus into its field. Steps follow
// ui::SpinRepeat: on release over the arrow, and while held 400 ms after the press, then every
// 100 ms while the pointer is on it.
class TSpinButtons {
 public:
  static constexpr const wchar_t* kClassName = L"TSpinButtons";

  void Create(TSpinEdit& field, HWND edit);
  HWND Handle() const noexcept { return handle_; }

  // Places the buttons at the right end of the field's client area.
  void Place();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  ui::SpinArrow ArrowAt(LPARAM point) const;
  void Press(ui::SpinArrow arrow);
  void Step(ui::SpinArrow arrow);
  void RestartTimer();
  void EndHold();
  void Paint();

  TSpinEdit* field_ = nullptr;
  HWND handle_ = nullptr;
  ui::SpinRepeat repeat_;
};

}  // namespace qx917::win32
