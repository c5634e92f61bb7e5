// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/control.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "ui/win32/exception_boundary.h"
#include "ui/win32/form_font.h"
#include "ui/win32/text.h"
#include "ui/win32/window_creation.h"

namespace qx917::win32 {
namespace {

// Windows tells subclasses apart by procedure and ID together, so installing and removing must
// name the same pair.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

// When the parent has already destroyed its children, WM_NCDESTROY has cleared handle_ and nothing
// is destroyed twice. Otherwise DestroyWindow still sends its messages through SubclassProc, but
// the derived part is gone by now, so they reach TControl's own OnMessage and no override.
TControl::~TControl() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

void TControl::CreateControl(const TControlPlace& place, const wchar_t* className, DWORD style,
                             DWORD exStyle, std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  TWindowCreation creation;
  creation.ExStyle = exStyle;
  creation.ClassName = className;
  creation.Text = wide.c_str();
  creation.Style = WS_CHILD | WS_VISIBLE | style;
  creation.X = place.Rect.Left;
  creation.Y = place.Rect.Top;
  creation.Width = place.Rect.Width;
  creation.Height = place.Rect.Height;
  creation.Parent = place.Parent;
  // For a child window the menu parameter carries the control ID, which WM_COMMAND later reports
  // in its low word.
  creation.Menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.Id));
  HWND control = CreateWindowOrThrow(creation, "a control of the window");
  if (!SetWindowSubclass(control, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    // handle_ is not set yet, so the destructor would not destroy this window.
    DestroyWindow(control);
    throw std::runtime_error("a control of the window cannot be subclassed");
  }
  // Must come before WM_SETFONT: that message already runs through SubclassProc to Default, which
  // passes handle_ on.
  handle_ = control;
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(place.Font.Handle()), FALSE);
}

void TControl::Place(const TControlPlace& place) {
  SetWindowPos(handle_, nullptr, place.Rect.Left, place.Rect.Top, place.Rect.Width,
               place.Rect.Height, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(place.Font.Handle()), TRUE);
}

LRESULT TControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT TControl::Default(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR self) {
  auto* control = reinterpret_cast<TControl*>(self);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &SubclassProc, kSubclassId);
    control->handle_ = nullptr;
    // Calls DefSubclassProc with `window` because Default would pass the handle_ just cleared.
    return DefSubclassProc(window, message, wParam, lParam);
  }
  return Guarded([&] { return control->OnMessage(message, wParam, lParam); });
}

}  // namespace qx917::win32
