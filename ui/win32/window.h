// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TWindow: the base of every window of our own classes. The class is registered with the real
// window procedure; the window is bound to its object in WM_NCCREATE, unbound in WM_NCDESTROY,
// and every message in between goes to the object's OnMessage.
#pragma once

#include <windows.h>

#include "ui/win32/window_creation.h"

namespace qx917::win32 {

// How a class of ours is registered (RegisterClassExW, once per process and name).
struct TWindowClass {
  const wchar_t* Name;
  UINT Style = 0;
  HBRUSH Background = nullptr;
  int IconId = 0;  // an icon resource of the program, 0 for none
};

class TWindow {
 public:
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND Handle() const noexcept { return handle_; }

 protected:
  TWindow() = default;
  // Destroys the window if it is still there. A derived class whose OnMessage needs its own
  // members destroys it in its own destructor first (Destroy).
  virtual ~TWindow();

  // Registers `windowClass` if needed and creates the window bound to this object, of that
  // class whatever `creation` names; `what` names it in the error. Throws std::runtime_error
  // when either fails.
  void CreateWindowOf(const TWindowClass& windowClass, TWindowCreation creation, const char* what);
  void Destroy() noexcept;

  // Every message of the window between WM_NCCREATE and WM_NCDESTROY; DefWindowProcW unless
  // overridden. An
  // exception is handed to the application's error handler and the message answered with 0.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
};

}  // namespace qx917::win32
