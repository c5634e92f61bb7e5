#include "ui/win32/application.h"

#include <stdexcept>
#include <string>

#include "ui/common/app_rules.h"
#include "ui/common/floating_point.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/form_main.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

// Sent to itself: activates the main window (or its box) once the application window's own
// activation is over.
constexpr UINT kActivateMainForm = WM_APP + 1;

std::wstring ExecutableFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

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
  return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

TApplication::TApplication(HINSTANCE instance)
    : title_(WideFromU16(ui::ApplicationTitle(U16FromWide(ExecutableFileName())))) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconId));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassExW(&windowClass) == 0) {
    throw std::runtime_error("the application window's class cannot be registered");
  }
  // Zero size in the middle of the screen: it is there for the taskbar button, never drawn.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  CreateWindowExW(0, kClassName, title_.c_str(),
                  WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                  nullptr, nullptr, instance, this);
  if (handle_ == nullptr) throw std::runtime_error("the application window cannot be created");
  taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
  SetExceptionHandler([this](std::exception_ptr error) { HandleException(error); });
}

TApplication::~TApplication() {
  SetExceptionHandler({});
  if (handle_ != nullptr) DestroyWindow(handle_);
}

int TApplication::Run(TFormMain& form, TStartState state) {
  mainForm_ = &form;
  // SetWindowPos, not ShowWindow: the start-up show command is for the main window only.
  SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  switch (state) {
    case TStartState::Minimized:
      // The application is minimised; the main window appears when it is restored.
      ShowWindow(handle_, SW_SHOWMINNOACTIVE);
      break;
    case TStartState::Maximized:
      ShowWindow(form.Handle(), SW_SHOWMAXIMIZED);
      break;
    case TStartState::Normal:
      ShowWindow(form.Handle(), SW_SHOWNORMAL);
      break;
  }
  if (state != TStartState::Minimized) {
    SetForegroundWindow(form.Handle());
    form.RestoreFocus();
  }

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (form.PreTranslateMessage(msg)) continue;
    if (form.Handle() != nullptr && IsDialogMessageW(form.Handle(), &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  mainForm_ = nullptr;
  return 0;
}

void TApplication::ShowMainForm() {
  if (mainForm_ == nullptr || mainForm_->Handle() == nullptr || IsIconic(handle_)) return;
  if (!IsWindowVisible(mainForm_->Handle())) {
    ShowWindow(mainForm_->Handle(), SW_SHOWNORMAL);
    mainForm_->RestoreFocus();
  }
  HWND popup = GetLastActivePopup(mainForm_->Handle());
  if (popup != nullptr && IsWindowVisible(popup) && IsWindowEnabled(popup)) {
    SetActiveWindow(popup);
  }
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  // Each command starts from a clean floating-point state, also after an error.
  ui::ResetFloatingPointEnvironment();
  try {
    const std::wstring text = WideFromUtf8(ui::ErrorBoxText(MessageOf(error)));
    HWND owner = mainForm_ != nullptr ? mainForm_->Handle() : nullptr;
    if (mainForm_ != nullptr) mainForm_->RememberFocus();
    MessageBoxW(owner, text.c_str(), title_.c_str(), MB_ICONSTOP | MB_OK);
    // Without a window manager nothing may give the window the activation back.
    if (owner != nullptr && IsWindowEnabled(owner) && IsWindowVisible(owner)) {
      if (GetActiveWindow() != owner) SetActiveWindow(owner);
      mainForm_->RestoreFocus();
    }
  } catch (...) {
    MessageBeep(MB_ICONHAND);
  }
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TApplication*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded([&] { return self->Handle(message, wParam, lParam); });
}

LRESULT TApplication::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == taskbarCreated_ && taskbarCreated_ != 0) {
    numberFormat_.Reload();
    return 0;
  }
  switch (message) {
    case WM_SETTINGCHANGE:
      numberFormat_.Reload();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0) {
        PostMessageW(handle_, kActivateMainForm, 0, 0);
      }
      return 0;
    case kActivateMainForm:
      ShowMainForm();
      return 0;
    case WM_SIZE:
      // Restored from the minimised start: the main window shows now.
      if (wParam == SIZE_RESTORED) PostMessageW(handle_, kActivateMainForm, 0, 0);
      break;
    case WM_CLOSE:
      // The taskbar button's Close closes the main window, which ends the program.
      if (mainForm_ != nullptr && mainForm_->Handle() != nullptr) {
        PostMessageW(mainForm_->Handle(), WM_CLOSE, 0, 0);
      }
      return 0;
    case WM_NCDESTROY: {
      HWND window = handle_;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      handle_ = nullptr;
      return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace qx917::win32
