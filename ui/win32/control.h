// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TControl: the base of the window's components, each one of the system's standard controls
// (EDIT, STATIC, BUTTON) subclassed with SetWindowSubclass, so that its messages reach the
// object's OnMessage until WM_NCDESTROY unbinds it.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/common/form_layout.h"

namespace qx917::win32 {

class TFormFont;
class TNumberFormat;

// Where and how a component of the layout is made.
struct TControlPlace {
  HWND Parent;
  int Id;  // the control ID
  const ui::ComponentSpec& Spec;
  ui::LayoutRect Rect;          // the stored rectangle scaled for the font, in client pixels
  const TFormFont& Font;        // outlives the control, or its next Place
  const TNumberFormat& Format;  // outlives the control
  HFONT ToolTipFont;            // for tool tips at the window's DPI; outlives them likewise
};

class TControl {
 public:
  TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  HWND Handle() const noexcept { return handle_; }

  // Creates the component's control at its place. Throws std::runtime_error when it cannot.
  virtual void Create(const TControlPlace& place) = 0;

  // Moves the made control to `place`'s rectangle and gives it `place`'s fonts, as Create
  // would have placed it (the window's DPI changed).
  virtual void Place(const TControlPlace& place);

 protected:
  // Destroys the control if it is still there.
  virtual ~TControl();

  // Creates a visible child of the system's class `className` at the place, with the font,
  // subclassed to OnMessage.
  void CreateControl(const TControlPlace& place, const wchar_t* className, DWORD style,
                     DWORD exStyle, std::string_view text);

  // The control's messages; the system control's own handling unless overridden.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

 private:
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);

  HWND handle_ = nullptr;
};

}  // namespace qx917::win32
