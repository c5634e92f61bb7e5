// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/application.h"

#include <string>

#include "ui/common/app_rules.h"
#include "ui/common/error_report.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/form_main.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

// Sent to itself: activates the main window (or its box) once the application window's own
// activation is over.
constexpr UINT kActivateMainForm = WM_APP + 1;

// Returns an empty string when Windows cannot give the path. GetModuleFileNameW cuts a path that
// does not fit and returns the buffer size, so only a length below the size proves the path is
// whole; otherwise the buffer doubles and the call is repeated.
std::wstring ExecutableFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      // Drops the unused null characters, which would otherwise stay at the end of the file name.
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The error report's steps on the main window, which owns the box.
class TErrorSteps final : public ui::ErrorReportSteps {
 public:
  // `form` is not owned and may be null, as it is outside TApplication::Run; the box then has no
  // owner.
  explicit TErrorSteps(TFormMain* form) noexcept : form_(form) {}

  void RememberFocus() override {
    if (form_ != nullptr) form_->RememberFocus();
  }
  void ShowErrorBox(std::string_view text) override { win32::ShowErrorBox(Owner(), text); }
  // A true result proves that there is a form with a usable window, which RestoreFocus relies on.
  // A disabled owner, for example one under another modal box, is left alone.
  bool Reactivate() override {
    HWND owner = Owner();
    if (owner == nullptr || !IsWindowEnabled(owner) || !IsWindowVisible(owner)) return false;
    if (GetActiveWindow() != owner) SetActiveWindow(owner);
    return true;
  }
  void RestoreFocus() override { form_->RestoreFocus(); }
  void Beep() noexcept override { MessageBeep(MB_ICONHAND); }

 private:
  HWND Owner() const noexcept { return form_ != nullptr ? form_->Handle() : nullptr; }

  TFormMain* form_;
};

}  // namespace

// SW_SHOWMINIMIZED and SW_HIDE also end up as Normal; only the two values listed are treated
// specially.
TStartState StartStateFor(int showCommand) noexcept {
  switch (showCommand) {
    case SW_SHOWMAXIMIZED:
      return TStartState::Maximized;
    case SW_SHOWMINNOACTIVE:
      return TStartState::Minimized;
    default:
      return TStartState::Normal;
  }
}

int StartupShowCommand() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  // wShowWindow has a meaning only when STARTF_USESHOWWINDOW is set.
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

std::wstring ProgramTitle() {
  return WideFromU16(ui::ApplicationTitle(U16FromWide(ExecutableFileName())));
}

// MessageBoxW runs its own message loop, so window procedures, including the application's, go on
// being called before this returns.
void ShowErrorBox(HWND owner, std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  const std::wstring title = ProgramTitle();
  MessageBoxW(owner, wide.c_str(), title.c_str(), MB_ICONSTOP | MB_OK);
}

TApplication::TApplication(HINSTANCE) : title_(ProgramTitle()) {
  // Zero size in the middle of the screen: it is there for the taskbar button, never drawn.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  CreateWindowOf({.Name = kClassName, .IconId = kIconId},
                 {.Text = title_.c_str(),
                  .Style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                  .X = x,
                  .Y = y},
                 "the application window");
  // The number is assigned at run time, so OnMessage compares it before its switch. It is 0 until
  // this line and if registration fails.
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  // The handler captures `this`, so the destructor has to take it away again.
  SetExceptionHandler([this](std::exception_ptr error) { HandleException(error); });
}

TApplication::~TApplication() {
  // Cleared before the window goes, so that an exception raised during Destroy is not led back
  // into an object being torn down.
  SetExceptionHandler({});
  Destroy();
}

int TApplication::Run(TFormMain& form, TStartState state) {
  // Set before any window is shown, because showing one already sends messages, and
  // HandleException and OnMessage look at this pointer. `form` must outlive the call.
  mainForm_ = &form;
  // SetWindowPos, not ShowWindow: the start-up show command is for the main window only.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  switch (state) {
    case TStartState::Minimized:
      // The application is minimised; the main window appears when it is restored.
      ShowWindow(Handle(), SW_SHOWMINNOACTIVE);
      break;
    case TStartState::Maximized:
      ShowWindow(form.Handle(), SW_SHOWMAXIMIZED);
      break;
    case TStartState::Normal:
      ShowWindow(form.Handle(), SW_SHOWNORMAL);
      break;
  }
  // After a minimised start the form is still hidden; ShowMainForm gives it the focus when it
  // first appears.
  if (state != TStartState::Minimized) {
    SetForegroundWindow(form.Handle());
    form.RestoreFocus();
  }

  MSG msg;
  // GetMessageW returns 0 for WM_QUIT and -1 for an error; "> 0" ends the loop on both.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The order matters: the form sees each message first, then IsDialogMessageW handles dialog
    // keys such as Tab. A message either of them takes must not be dispatched again.
    if (form.PreTranslateMessage(msg)) continue;
    // The form's window may already be gone while messages are still queued, hence the test for a
    // null handle.
    if (form.Handle() != nullptr && IsDialogMessageW(form.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  mainForm_ = nullptr;
  return 0;
}

// Reached through the posted kActivateMainForm, so the state may have changed since; it does
// nothing without a form window or while the application is minimised.
void TApplication::ShowMainForm() {
  if (mainForm_ == nullptr || mainForm_->Handle() == nullptr || IsIconic(Handle())) return;
  if (!IsWindowVisible(mainForm_->Handle())) {
    ShowWindow(mainForm_->Handle(), SW_SHOWNORMAL);
    mainForm_->RestoreFocus();
  }
  // GetLastActivePopup returns the form itself when it has no popup. With a message box open it
  // returns the box, so the box is activated and not the disabled form behind it.
  HWND popup = GetLastActivePopup(mainForm_->Handle());
  if (popup != nullptr && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
    SetActiveWindow(popup);
  }
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  TErrorSteps steps(mainForm_);
  ui::ReportError(error, steps);
}

LRESULT TApplication::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The test for 0 keeps WM_NULL, whose number is 0, from matching when no message was registered.
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    numberFormat_.Reload();
    return 0;
  }
  switch (message) {
    case WM_SETTINGCHANGE:
      numberFormat_.Reload();
      break;
    case WM_ACTIVATE:
      // The high word is non-zero while the window is minimised, and then there is no main window
      // to bring forward. Returning 0 without Default keeps the default handling from giving this
      // undrawn window the keyboard focus.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        PostMessageW(Handle(), kActivateMainForm, 0, 0);
      }
      return 0;
    case kActivateMainForm:
      ShowMainForm();
      return 0;
    case WM_SIZE:
      // Restored from the minimised start: the main window shows now.
      if (wParam == SIZE_RESTORED) PostMessageW(Handle(), kActivateMainForm, 0, 0);
      break;
    case WM_CLOSE:
      // The taskbar button's Close closes the main window, which ends the program.
      if (mainForm_ != nullptr && mainForm_->Handle() != nullptr) {
        // The form decides about closing. Returning 0 keeps Default from destroying the
        // application window, which owns the form.
        PostMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
      }
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace qx917::win32
