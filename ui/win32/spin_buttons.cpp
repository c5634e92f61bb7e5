#include "ui/win32/spin_buttons.h"

#include <windowsx.h>

#include <stdexcept>

#include "ui/common/component_geometry.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/spin_edit.h"

namespace qx917::win32 {
namespace {

constexpr UINT_PTR kRepeatTimer = 1;

void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // No CS_DBLCLKS: a quick second press is a second press.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = TSpinButtons::kClassName;
    if (RegisterClassExW(&windowClass) == 0) {
      throw std::runtime_error("the arrow buttons' window class cannot be registered");
    }
    return true;
  }();
  (void)registered;
}

}  // namespace

void TSpinButtons::Create(TSpinEdit& field, HWND edit) {
  RegisterClassOnce();
  field_ = &field;
  handle_ = CreateWindowExW(WS_EX_NOPARENTNOTIFY, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0,
                            0, edit, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) throw std::runtime_error("the arrow buttons cannot be created");
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  Place();
}

void TSpinButtons::Place() {
  HWND edit = GetParent(handle_);
  RECT window{};
  RECT client{};
  GetWindowRect(edit, &window);
  GetClientRect(edit, &client);
  const int width = ui::SpinButtonsWidth(static_cast<int>(window.bottom - window.top));
  SetWindowPos(handle_, nullptr, static_cast<int>(client.right) - width, 0, width,
               static_cast<int>(client.bottom), SWP_NOZORDER | SWP_NOACTIVATE);
  // The text stops where the buttons begin.
  SendMessageW(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

LRESULT CALLBACK TSpinButtons::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TSpinButtons*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded([&] { return self->Handle(message, wParam, lParam); });
}

LRESULT TSpinButtons::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
      Press(ArrowAt(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (repeat_.Held() != ui::SpinArrow::None) {
        const bool over = ArrowAt(lParam) == repeat_.Held();
        if (over != repeat_.PointerIsOver()) {
          repeat_.PointerOver(over);
          InvalidateRect(handle_, nullptr, FALSE);
        }
      }
      return 0;
    case WM_TIMER:
      if (wParam == kRepeatTimer) {
        const ui::SpinArrow arrow = repeat_.TimerFired();
        RestartTimer();
        Step(arrow);
      }
      return 0;
    case WM_LBUTTONUP:
      if (repeat_.Held() != ui::SpinArrow::None) {
        repeat_.PointerOver(ArrowAt(lParam) == repeat_.Held());
        const ui::SpinArrow arrow = repeat_.Release();
        EndHold();
        Step(arrow);
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Capture taken away (a box, another application): the hold ends without a step.
      if (repeat_.Held() != ui::SpinArrow::None && reinterpret_cast<HWND>(lParam) != handle_) {
        repeat_.PointerOver(false);
        repeat_.Release();
        EndHold();
      }
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcW(handle_, message, wParam, lParam);
  }
}

ui::SpinArrow TSpinButtons::ArrowAt(LPARAM point) const {
  RECT client{};
  GetClientRect(handle_, &client);
  return ui::ArrowAt(GET_X_LPARAM(point), GET_Y_LPARAM(point), static_cast<int>(client.right),
                     static_cast<int>(client.bottom));
}

void TSpinButtons::Press(ui::SpinArrow arrow) {
  if (arrow == ui::SpinArrow::None) return;
  field_->EnterFromArrowButton();
  repeat_.Press(arrow);
  SetCapture(handle_);
  RestartTimer();
  InvalidateRect(handle_, nullptr, FALSE);
}

void TSpinButtons::Step(ui::SpinArrow arrow) {
  if (arrow == ui::SpinArrow::None) return;
  field_->StepBy(arrow == ui::SpinArrow::Up);
}

void TSpinButtons::RestartTimer() {
  const int interval = repeat_.TimerIntervalMs();
  if (interval > 0) {
    SetTimer(handle_, kRepeatTimer, static_cast<UINT>(interval), nullptr);
  } else {
    KillTimer(handle_, kRepeatTimer);
  }
}

void TSpinButtons::EndHold() {
  KillTimer(handle_, kRepeatTimer);
  if (GetCapture() == handle_) ReleaseCapture();
  InvalidateRect(handle_, nullptr, FALSE);
}

void TSpinButtons::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(handle_, &paint);
  RECT client{};
  GetClientRect(handle_, &client);
  const LONG middle = client.bottom / 2;
  RECT up{client.left, client.top, client.right, middle};
  RECT down{client.left, middle, client.right, client.bottom};
  const bool pressedUp = repeat_.Held() == ui::SpinArrow::Up && repeat_.PointerIsOver();
  const bool pressedDown = repeat_.Held() == ui::SpinArrow::Down && repeat_.PointerIsOver();
  DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | (pressedUp ? DFCS_PUSHED : 0U));
  DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | (pressedDown ? DFCS_PUSHED : 0U));
  EndPaint(handle_, &paint);
}

}  // namespace qx917::win32
