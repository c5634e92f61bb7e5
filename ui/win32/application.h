// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TApplication: the application object: its title, the application window that carries the
// taskbar button, the event loop and the one error handler.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>

#include "ui/win32/number_format.h"
#include "ui/win32/window.h"

namespace qx917::win32 {

class TFormMain;

// How the main window is first shown, from the show command the program was started with.
enum class TStartState { Normal, Maximized, Minimized };

// SW_SHOWMAXIMIZED -> Maximized, SW_SHOWMINNOACTIVE -> Minimized, anything else Normal.
TStartState StartStateFor(int showCommand) noexcept;

// The show command from the process's STARTUPINFO, SW_SHOWDEFAULT when it gives none.
int StartupShowCommand();

// The application title: ui::ApplicationTitle of this executable's file name.
std::wstring ProgramTitle();

// The standard error box: MessageBoxW(MB_ICONSTOP | MB_OK) owned by `owner` (nullptr for none),
// titled ProgramTitle(), with `text` (UTF-8). Returns when it is closed. The start-up failure
// box is the same box with no owner.
void ShowErrorBox(HWND owner, std::string_view text);

// Window class "TApplication": a zero-size, never drawn window whose caption is the
// application title and whose icon is the application icon; it owns the main window, so the
// taskbar button is the application's. Every exception caught at a window procedure comes to
// HandleException, which shows the standard error box and carries on.
class TApplication : public TWindow {
 public:
  static constexpr const wchar_t* kClassName = L"TApplication";
  // The application icon's resource ID.
  static constexpr int kIconId = 1;

  // The title comes from the executable's file name (ApplicationTitle).
  explicit TApplication(HINSTANCE instance);
  ~TApplication() override;

  const std::wstring& Title() const noexcept { return title_; }
  TNumberFormat& NumberFormat() noexcept { return numberFormat_; }

  // Shows `form` as `state` asks with its first field focused and dispatches messages until it
  // is closed. Returns the exit code, 0.
  int Run(TFormMain& form, TStartState state);

  // Reports `error` (ui::ReportError): the standard error box (ShowErrorBox) owned by the main
  // window, which is activated again afterwards with the focus where it was.
  void HandleException(std::exception_ptr error) noexcept;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void ShowMainForm();

  std::wstring title_;
  TNumberFormat numberFormat_;
  TFormMain* mainForm_ = nullptr;
  UINT taskbarCreated_ = 0;
};

}  // namespace qx917::win32
