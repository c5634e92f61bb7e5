// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/spin_buttons.h"

#include <windowsx.h>

#include <vssym32.h>

#include "ui/common/component_geometry.h"
#include "ui/win32/gdi.h"
#include "ui/win32/spin_edit.h"

namespace qx917::win32 {
namespace {

// Runs the arrow pair as a thin shell around pointer_: OnMessage turns mouse, timer and capture
// messages into calls on it, and Apply carries out the effect each call returns, from focus and
// capture to timer, step and redraw. Paint asks the same object how each arrow looks and draws it
// with theme_ or, when that is null, in the classic style. Create makes the window first, because
// opening the theme and placing the buttons both need its handle.
constexpr UINT_PTR kRepeatTimer = 1;

// No CS_DBLCLKS: a quick second press is a second press.
constexpr TWindowClass kClass{.Name = TSpinButtons::kClassName, .Style = CS_HREDRAW | CS_VREDRAW};

RECT RectOf(const ui::LayoutRect& r) { return {r.Left, r.Top, r.Left + r.Width, r.Top + r.Height}; }

// The up and down parts have separate state enumerations; int{} gives both arms of each choice one
// type.
int ThemeState(ui::SpinArrow arrow, ui::ArrowLook look) {
  const bool up = arrow == ui::SpinArrow::Up;
  switch (look) {
    case ui::ArrowLook::Hot:
      return up ? int{UPS_HOT} : int{DNS_HOT};
    case ui::ArrowLook::Pressed:
      return up ? int{UPS_PRESSED} : int{DNS_PRESSED};
    case ui::ArrowLook::Disabled:
      return up ? int{UPS_DISABLED} : int{DNS_DISABLED};
    case ui::ArrowLook::Normal:
      break;
  }
  return up ? int{UPS_NORMAL} : int{DNS_NORMAL};
}

// Hot adds no flag, so it looks like Normal in the classic style.
UINT ClassicState(ui::SpinArrow arrow, ui::ArrowLook look) {
  UINT state = arrow == ui::SpinArrow::Up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  if (look == ui::ArrowLook::Pressed) state |= DFCS_PUSHED;
  if (look == ui::ArrowLook::Disabled) state |= DFCS_INACTIVE;
  return state;
}

}  // namespace

TSpinButtons::~TSpinButtons() { Destroy(); }

void TSpinButtons::Create(HWND edit) {
  CreateWindowOf(kClass,
                 {.ExStyle = WS_EX_NOPARENTNOTIFY, .Style = WS_CHILD | WS_VISIBLE, .Parent = edit},
                 "the arrow buttons");
  OpenTheme();
  Place();
}

void TSpinButtons::Place() {
  HWND edit = GetParent(Handle());
  RECT window{};
  RECT client{};
  GetWindowRect(edit, &window);
  GetClientRect(edit, &client);
  // The width follows the edit's outer height, frame included, while position and height come from
  // its client area: client width 100 and button width 15 put the left edge at 85.
  const int width = ui::SpinButtonsWidth(static_cast<int>(window.bottom - window.top));
  SetWindowPos(Handle(), nullptr, static_cast<int>(client.right) - width, 0, width,
               static_cast<int>(client.bottom), SWP_NOZORDER | SWP_NOACTIVATE);
  // The text stops where the buttons begin.
  SendMessageW(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

SIZE TSpinButtons::Area() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  return {client.right, client.bottom};
}

LRESULT TSpinButtons::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const SIZE area = Area();
  // Signed, so a captured pointer left of or above the window gives negative values; only the
  // mouse cases use them.
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
      Apply(pointer_.Press(x, y, area.cx, area.cy));
      return 0;
    case WM_MOUSEMOVE:
      // A leave request serves once, so WM_MOUSELEAVE clears the flag and the next move asks
      // again.
      if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, Handle(), 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
      }
      Apply(pointer_.Move(x, y, area.cx, area.cy));
      return 0;
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      Apply(pointer_.Leave());
      return 0;
    case WM_LBUTTONUP:
      Apply(pointer_.Release(x, y, area.cx, area.cy));
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) Apply(pointer_.TimerFired());
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away (a box, another application): the hold ends without a step.
      if (reinterpret_cast<HWND>(lParam) != Handle()) Apply(pointer_.Cancel());
      return 0;
    case WM_ENABLE:
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_THEMECHANGED:
      OpenTheme();
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_DESTROY:
      theme_.reset();
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

// Focus comes first, so a spin field being left has clamped its text before this one steps.
void TSpinButtons::Apply(const ui::SpinPointerEffect& effect) {
  if (effect.EnterField) field_.EnterFromArrowButton();
  if (effect.Capture) SetCapture(Handle());
  // ReleaseCapture sends WM_CAPTURECHANGED at once, so Cancel and its effect run nested here,
  // before the timer and step below.
  if (effect.ReleaseCapture && GetCapture() == Handle()) ReleaseCapture();
  // Setting the same timer ID replaces a running timer; a Timer that is neither kTimerStop nor
  // positive leaves it alone.
  if (effect.Timer == ui::SpinPointerEffect::kTimerStop) {
    KillTimer(Handle(), kRepeatTimer);
  } else if (effect.Timer > 0) {
    SetTimer(Handle(), kRepeatTimer, static_cast<UINT>(effect.Timer), nullptr);
  }
  if (effect.Step != ui::SpinArrow::None) field_.StepBy(effect.Step == ui::SpinArrow::Up);
  if (effect.Redraw) InvalidateRect(Handle(), nullptr, FALSE);
}

void TSpinButtons::OpenTheme() {
  // Null when the window is not themed (classic look, no manifest) or the style has no spin.
  theme_.reset(OpenThemeData(Handle(), L"Spin"));
}

void TSpinButtons::Paint() {
  const TPaintDC dc(Handle());
  const SIZE area = Area();
  // The arrows take their enabled state from the edit, which invalidates this window on its own
  // WM_ENABLE.
  const bool enabled = IsWindowEnabled(GetParent(Handle())) != FALSE;
  for (const ui::SpinArrow arrow : {ui::SpinArrow::Up, ui::SpinArrow::Down}) {
    RECT rect = RectOf(ui::SpinArrowRect(arrow, area.cx, area.cy));
    const ui::ArrowLook look = pointer_.LookOf(arrow, enabled);
    if (theme_ != nullptr) {
      const int part = arrow == ui::SpinArrow::Up ? SPNP_UP : SPNP_DOWN;
      const int state = ThemeState(arrow, look);
      // WM_ERASEBKGND paints nothing, so see-through parts need the window colour beneath them or
      // old pixels would remain.
      if (IsThemeBackgroundPartiallyTransparent(theme_.get(), part, state) != FALSE) {
        FillRect(dc.Get(), &rect, GetSysColorBrush(COLOR_WINDOW));
      }
      DrawThemeBackground(theme_.get(), dc.Get(), part, state, &rect, nullptr);
    } else {
      DrawFrameControl(dc.Get(), &rect, DFC_SCROLL, ClassicState(arrow, look));
    }
  }
}

}  // namespace qx917::win32
