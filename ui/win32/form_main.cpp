#include "ui/win32/form_main.h"

#include <stdexcept>
#include <string>

#include "ui/common/calc_command.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/number_format.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

using ui::FormMainComponent;

// A dialog frame with a caption and a close box only; WS_EX_DLGMODALFRAME keeps the icon out
// of the caption.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

void RegisterClassOnce(HINSTANCE instance, WNDPROC windowProc) {
  static const bool registered = [&] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = TFormMain::kClassName;
    if (RegisterClassExW(&windowClass) == 0) {
      throw std::runtime_error("the main window's class cannot be registered");
    }
    return true;
  }();
  (void)registered;
}

// The system menu holds Move and Close only.
void TrimSystemMenu(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (menu == nullptr) return;
  for (const int command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
  }
}

// Each label is created right before the control it names, so that screen readers name the
// control after it; the controls come in tab order, which is also the dialog manager's order.
constexpr FormMainComponent kCreationOrder[] = {
    FormMainComponent::LblAMax,     FormMainComponent::EditAMax,    FormMainComponent::LblPulsdiv,
    FormMainComponent::EditPulsdiv, FormMainComponent::LblRampdiv,  FormMainComponent::EditRampdiv,
    FormMainComponent::LblPMul,     FormMainComponent::StaticPMul,  FormMainComponent::LblPDiv,
    FormMainComponent::StaticPDiv,  FormMainComponent::LblPIdeal,   FormMainComponent::StaticQIdeal,
    FormMainComponent::LblPBest,    FormMainComponent::StaticQBest, FormMainComponent::BtnCalc,
};
static_assert(std::size(kCreationOrder) == ui::kFormMainComponentCount);

}  // namespace

TFormMain::TFormMain(HWND owner, const TFormFont& font, const TNumberFormat& format)
    : format_(format) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterClassOnce(instance, &WindowProc);
  RECT frame{0, 0, font.Scaled(ui::kFormMainClientSize.Width),
             font.Scaled(ui::kFormMainClientSize.Height)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  const std::wstring caption = WideFromUtf8(ui::kFormMainCaption);
  // The window system's default place; only the size is kept from the layout.
  CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, CW_USEDEFAULT, 0,
                  frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance,
                  this);
  if (handle_ == nullptr) throw std::runtime_error("the main window cannot be created");
  TrimSystemMenu(handle_);
  CreateComponents(font);
}

TFormMain::~TFormMain() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

void TFormMain::CreateComponents(const TFormFont& font) {
  for (const FormMainComponent id : kCreationOrder) CreateComponent(id, font);
}

void TFormMain::CreateComponent(FormMainComponent id, const TFormFont& font) {
  const ui::ComponentSpec& spec = ui::Spec(id);
  const ui::LayoutRect rect = font.Scaled(spec.Rect);
  const int controlId = ControlId(id);
  HFONT handle = font.Handle();
  switch (id) {
    case FormMainComponent::EditAMax:
      EditAMax.Create(handle_, controlId, spec, rect, handle, format_);
      break;
    case FormMainComponent::EditPulsdiv:
      EditPulsdiv.Create(handle_, controlId, spec, rect, handle, format_);
      break;
    case FormMainComponent::EditRampdiv:
      EditRampdiv.Create(handle_, controlId, spec, rect, handle, format_);
      break;
    case FormMainComponent::StaticPMul:
      StaticPMul.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::StaticPDiv:
      StaticPDiv.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::StaticQIdeal:
      StaticQIdeal.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::StaticQBest:
      StaticQBest.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::BtnCalc:
      BtnCalc.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblAMax:
      LblAMax.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblPulsdiv:
      LblPulsdiv.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblRampdiv:
      LblRampdiv.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblPIdeal:
      LblPIdeal.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblPBest:
      LblPBest.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblPMul:
      LblPMul.Create(handle_, controlId, rect, spec.Text, handle);
      break;
    case FormMainComponent::LblPDiv:
      LblPDiv.Create(handle_, controlId, rect, spec.Text, handle);
      break;
  }
}

void TFormMain::BtnCalcClick() {
  const std::int32_t Rampdiv = EditRampdiv.Value();
  const std::int32_t Pulsdiv = EditPulsdiv.Value();
  const std::int32_t AMax = EditAMax.Value();
  const ui::TResultTexts texts =
      ui::CalcResultTexts(AMax, Pulsdiv, Rampdiv, format_.DecimalSeparator());
  StaticPMul.SetText(texts.PMul);
  StaticPDiv.SetText(texts.PDiv);
  StaticQIdeal.SetText(texts.PIdeal);
  StaticQBest.SetText(texts.PBest);
}

bool TFormMain::PreTranslateMessage(const MSG& msg) {
  if (msg.hwnd != handle_ && !IsChild(handle_, msg.hwnd)) return false;
  switch (msg.message) {
    case WM_SYSKEYDOWN:
      // Alt+C (either case, not AltGr): the command, with the focus where it is and no clamping.
      if (msg.wParam == 'C' && !KeyIsDown(VK_CONTROL)) {
        // Lets the system see that Alt was not pressed alone, so its release opens no menu.
        DefWindowProcW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        swallowKeyMenu_ = true;
        try {
          BtnCalcClick();
        } catch (...) {
          HandleCurrentException();
        }
        return true;
      }
      return false;
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if (msg.wParam == VK_MENU && swallowKeyMenu_) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        swallowKeyMenu_ = false;
        return true;
      }
      return false;
    case WM_KEYDOWN:
      // The button is neither default nor cancel button: Enter on it clicks it (plain Enter
      // only); the dialog manager would send IDOK instead.
      if (msg.wParam == VK_RETURN && msg.hwnd == BtnCalc.Handle()) {
        if (!KeyIsDown(VK_SHIFT) && !KeyIsDown(VK_CONTROL)) {
          try {
            BtnCalcClick();
          } catch (...) {
            HandleCurrentException();
          }
        }
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TFormMain::RememberFocus() {
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(handle_, focus)) lastFocus_ = focus;
}

void TFormMain::RestoreFocus() {
  if (startFocusPending_) {
    startFocusPending_ = false;
    FocusControl(EditAMax.Handle(), ui::EntryCause::Programmatic);
    return;
  }
  if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(handle_, lastFocus_)) {
    FocusControl(lastFocus_, ui::EntryCause::WindowReactivated);
  }
}

void TFormMain::FocusControl(HWND control, ui::EntryCause cause) {
  if (TSpinEdit* field = SpinEditOf(control)) {
    field->Focus(cause);
  } else if (GetFocus() != control) {
    SetFocus(control);
  }
}

TSpinEdit* TFormMain::SpinEditOf(HWND control) {
  for (TSpinEdit* field : {&EditAMax, &EditPulsdiv, &EditRampdiv}) {
    if (field->Handle() == control) return field;
  }
  return nullptr;
}

LRESULT CALLBACK TFormMain::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TFormMain*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TFormMain*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return Guarded([&] { return self->Handle(message, wParam, lParam); });
}

LRESULT TFormMain::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == ControlId(FormMainComponent::BtnCalc) && HIWORD(wParam) == BN_CLICKED) {
        BtnCalcClick();
      }
      // IDOK and IDCANCEL from the dialog manager (Enter, Escape) do nothing.
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        RememberFocus();
      } else if (HIWORD(wParam) == 0) {
        RestoreFocus();
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_KEYMENU && lParam == 0 && swallowKeyMenu_) {
        swallowKeyMenu_ = false;
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(handle_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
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
