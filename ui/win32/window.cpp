// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/window.h"

#include <stdexcept>

#include "ui/win32/exception_boundary.h"

namespace qx917::win32 {
namespace {

// Registers window classes and ties each window to a C++ object. CreateWindowOf passes the object
// as the creation parameter, WindowProc stores it in the window's user data at WM_NCCREATE, and
// later messages find it there and go to OnMessage. WM_NCDESTROY cuts the tie, so handle_ is
// non-null just while the window is bound.
void RegisterOnce(const TWindowClass& windowClass, WNDPROC procedure) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  // The first registration of a name wins: a later call with another style, background or icon
  // changes nothing.
  if (GetClassInfoExW(instance, windowClass.Name, &existing) != FALSE) return;
  WNDCLASSEXW registration{};
  registration.cbSize = sizeof registration;
  registration.style = windowClass.Style;
  registration.lpfnWndProc = procedure;
  registration.hInstance = instance;
  registration.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  registration.hbrBackground = windowClass.Background;
  if (windowClass.IconId != 0) {
    registration.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(windowClass.IconId));
  }
  registration.lpszClassName = windowClass.Name;
  if (RegisterClassExW(&registration) == 0) {
    throw std::runtime_error("a window class cannot be registered");
  }
}

}  // namespace

// The derived part is already gone here, so messages sent during this call reach
// TWindow::OnMessage, not an override.
TWindow::~TWindow() { Destroy(); }

void TWindow::CreateWindowOf(const TWindowClass& windowClass, TWindowCreation creation,
                             const char* what) {
  RegisterOnce(windowClass, &WindowProc);
  creation.ClassName = windowClass.Name;
  // WindowProc binds the window to this object from it.
  creation.Param = this;
  CreateWindowOrThrow(creation, what);
}

void TWindow::Destroy() noexcept {
  // DestroyWindow sends WM_NCDESTROY before it returns, which clears handle_, so a second call
  // does nothing.
  if (handle_ != nullptr) DestroyWindow(handle_);
}

LRESULT TWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT TWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Set while CreateWindowExW is still running, because WM_CREATE arrives before it returns and
    // Default needs the handle.
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return DefWindowProcW(window, message, wParam, lParam);
  }
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when no object is bound
  // yet.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return Guarded([&] { return self->OnMessage(message, wParam, lParam); });
}

}  // namespace qx917::win32
