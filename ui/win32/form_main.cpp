// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/form_main.h"

#include <windowsx.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "ui/common/button_keys.h"
#include "ui/common/calc_command.h"
#include "ui/common/copy_commands.h"
#include "ui/win32/clipboard.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/gdi.h"
#include "ui/win32/number_format.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

using ui::FormMainComponent;

// A dialog frame with a caption and a close box only; WS_EX_DLGMODALFRAME keeps the icon out
// of the caption.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

const TWindowClass kClass{
    .Name = TFormMain::kClassName,
    .Background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1))};

// The layout's client area for `font`.
SIZE ClientSize(const TFormFont& font) {
  return {font.Scaled(ui::kFormMainClientSize.Width), font.Scaled(ui::kFormMainClientSize.Height)};
}

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The system menu holds Move and Close only.
void TrimSystemMenu(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  if (menu == nullptr) return;
  for (const int command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
    DeleteMenu(menu, static_cast<UINT>(command), MF_BYCOMMAND);
  }
}

// The key of a key message as the button tells keys apart: Enter, a letter or digit, other.
ui::ButtonKeyPress ButtonKeyOf(const MSG& msg, bool buttonFocused) {
  ui::ButtonKeyPress press;
  const auto key = static_cast<wchar_t>(msg.wParam);
  if (key == VK_RETURN) {
    press.Key = ui::ButtonKey::Enter;
  } else if ((key >= L'A' && key <= L'Z') || (key >= L'0' && key <= L'9')) {
    press.Key = ui::ButtonKey::Character;
    press.Character = key;
  }
  press.Shift = KeyIsDown(VK_SHIFT);
  press.Ctrl = KeyIsDown(VK_CONTROL);
  press.Alt = msg.message == WM_SYSKEYDOWN && (msg.lParam & (LPARAM{1} << 29)) != 0;
  press.ButtonFocused = buttonFocused;
  return press;
}

// The chord of a key message: its letter (0 for other keys) and the modifiers held.
ui::KeyChord ChordOf(const MSG& msg) {
  const auto key = static_cast<wchar_t>(msg.wParam);
  return {.Key = key >= L'A' && key <= L'Z' ? static_cast<char>(key) : '\0',
          .Ctrl = KeyIsDown(VK_CONTROL),
          .Shift = KeyIsDown(VK_SHIFT),
          .Alt = KeyIsDown(VK_MENU)};
}

}  // namespace

TFormMain::TFormMain(HWND owner, const TNumberFormat& format)
    : format_(format),
      font_(std::make_unique<TFormFont>(ScreenDensity())),
      toolTipFont_(std::make_unique<TToolTipFont>(static_cast<UINT>(font_->Density()))),
      components_{&EditAMax,     &EditPulsdiv, &EditRampdiv, &StaticPMul, &StaticPDiv,
                  &StaticQIdeal, &StaticQBest, &BtnCalc,     &LblAMax,    &LblPulsdiv,
                  &LblRampdiv,   &LblPIdeal,   &LblPBest,    &LblPMul,    &LblPDiv} {
  const SIZE size = WindowSizeFor(*font_, static_cast<UINT>(font_->Density()));
  const std::wstring caption = WideFromUtf8(ui::kFormMainCaption);
  // The window system's default place; only the size is kept from the layout.
  CreateWindowOf(kClass,
                 {.ExStyle = kExStyle,
                  .Text = caption.c_str(),
                  .Style = kStyle,
                  .X = CW_USEDEFAULT,
                  .Width = size.cx,
                  .Height = size.cy,
                  .Parent = owner},
                 "the main window");
  try {
    TrimSystemMenu(Handle());
    CreateComponents();
    // The system's DPI, which the font was made for, need not be that of the monitor the window
    // came up on.
    const UINT dpi = WindowDpi(Handle());
    if (static_cast<int>(dpi) != font_->Density()) {
      RECT window{};
      GetWindowRect(Handle(), &window);
      LayOut(dpi, {window.left, window.top});
    }
  } catch (...) {
    // Nothing may be left whose window procedure reaches this half-made object.
    Destroy();
    throw;
  }
  endsProgram_ = true;
}

TFormMain::~TFormMain() { Destroy(); }

TControl& TFormMain::Component(FormMainComponent id) const noexcept {
  return *components_[static_cast<std::size_t>(id)];
}

TSpinEdit& TFormMain::SpinEdit(FormMainComponent id) const {
  if (ui::Spec(id).Kind != ui::ComponentKind::SpinEdit) {
    throw std::invalid_argument("not a spin field of the window");
  }
  return static_cast<TSpinEdit&>(Component(id));
}

TStaticText& TFormMain::StaticText(FormMainComponent id) const {
  if (ui::Spec(id).Kind != ui::ComponentKind::StaticText) {
    throw std::invalid_argument("not a result field of the window");
  }
  return static_cast<TStaticText&>(Component(id));
}

TControlPlace TFormMain::PlaceOf(FormMainComponent id) const {
  const ui::ComponentSpec& spec = ui::Spec(id);
  return {Handle(), ControlId(id),         spec, font_->Scaled(spec.Rect), *font_,
          format_,  toolTipFont_->Handle()};
}

SIZE TFormMain::WindowSizeFor(const TFormFont& font, UINT dpi) {
  return WindowSizeForClient(ClientSize(font), kStyle, kExStyle, dpi);
}

void TFormMain::CreateComponents() {
  // The dialog manager's tab order is the creation order.
  for (const FormMainComponent id : ui::kFormMainCreationOrder) Component(id).Create(PlaceOf(id));
}

void TFormMain::LayOut(UINT dpi, POINT at) {
  // The old fonts stay alive until no control uses them.
  std::unique_ptr<TFormFont> oldFont =
      std::exchange(font_, std::make_unique<TFormFont>(static_cast<int>(dpi)));
  std::unique_ptr<TToolTipFont> oldToolTipFont =
      std::exchange(toolTipFont_, std::make_unique<TToolTipFont>(dpi));
  for (const FormMainComponent id : ui::kFormMainCreationOrder) Component(id).Place(PlaceOf(id));
  const SIZE size = WindowSizeFor(*font_, dpi);
  SetWindowPos(Handle(), nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  // A window system that draws this frame for another DPI than the window's (Wine draws every
  // frame at the system's) still gets the layout's client area.
  RECT client{};
  GetClientRect(Handle(), &client);
  const SIZE wanted = ClientSize(*font_);
  if (client.right != wanted.cx || client.bottom != wanted.cy) {
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx + wanted.cx - client.right,
                 size.cy + wanted.cy - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TFormMain::BtnCalcClick() { ui::CalcIntoForm(*this, format_.DecimalSeparator()); }

std::int32_t TFormMain::Value(FormMainComponent id) const { return SpinEdit(id).Value(); }

std::string TFormMain::Text(FormMainComponent id) const { return StaticText(id).Text(); }

void TFormMain::SetText(FormMainComponent id, std::string_view text) {
  StaticText(id).SetText(text);
}

void TFormMain::ClickFromKey() {
  try {
    BtnCalcClick();
  } catch (...) {
    HandleCurrentException();
  }
}

std::optional<FormMainComponent> TFormMain::ComponentOf(HWND control,
                                                        ui::ComponentKind kind) const noexcept {
  return ui::FindComponent(kind, [&](FormMainComponent id) {
    return control != nullptr && Component(id).Handle() == control;
  });
}

void TFormMain::ShowCopyMenu(FormMainComponent field, POINT at) {
  const TMenu menu(CreatePopupMenu());
  if (!menu) throw std::runtime_error("the copy menu cannot be created");
  UINT itemId = 1;  // 0 is TrackPopupMenu's "nothing chosen"
  for (const ui::CopyMenuItem& item : ui::kResultFieldMenu) {
    const std::wstring text = WideFromUtf8(ui::MenuItemText(item));
    if (AppendMenuW(menu.get(), MF_STRING, itemId++, text.c_str()) == FALSE) {
      throw std::runtime_error("the copy menu cannot be filled");
    }
  }
  if (at.x == -1 && at.y == -1) {
    RECT rect{};
    GetWindowRect(Component(field).Handle(), &rect);
    at = {rect.left, rect.bottom};
  }
  // A menu takes no focus: the focused spin field is not left and keeps its selection.
  const BOOL chosen =
      TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, Handle(), nullptr);
  if (chosen > 0 && static_cast<std::size_t>(chosen) <= ui::kResultFieldMenu.size()) {
    CopyResults(ui::kResultFieldMenu[static_cast<std::size_t>(chosen) - 1].Command, field);
  }
}

void TFormMain::CopyResults(ui::CopyCommand command, std::optional<FormMainComponent> field) {
  // Text on the Windows clipboard breaks its lines with CR LF.
  SetClipboardText(Handle(), ui::CopiedText(command, field, ui::ShownResults(*this), "\r\n"));
}

bool TFormMain::PreTranslateMessage(const MSG& msg) {
  if (msg.hwnd != Handle() && !IsChild(Handle(), msg.hwnd)) return false;
  switch (msg.message) {
    case WM_SYSKEYDOWN:
    case WM_KEYDOWN: {
      if (msg.message == WM_KEYDOWN && ui::IsChord(ChordOf(msg), ui::kCopyAllKey)) {
        // Not dispatched: an EDIT would take its Ctrl+C character for a copy of its selection.
        try {
          CopyResults(ui::CopyCommand::CopyAll, std::nullopt);
        } catch (...) {
          HandleCurrentException();
        }
        return true;
      }
      const bool onButton = msg.hwnd == BtnCalc.Handle();
      // Plain keys belong to the focused control unless it is the button.
      if (msg.message == WM_KEYDOWN && !onButton) return false;
      const ui::ButtonKeyAction action = ui::ClassifyButtonKey(
          ButtonKeyOf(msg, onButton), ui::Spec(FormMainComponent::BtnCalc).Text);
      if (action == ui::ButtonKeyAction::Pass) return false;
      if (msg.message == WM_SYSKEYDOWN && action != ui::ButtonKeyAction::Click) return false;
      if (msg.message == WM_SYSKEYDOWN) {
        // Lets the system see that Alt was not pressed alone, so its release opens no menu.
        DefWindowProcW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        swallowKeyMenu_ = true;
      }
      // The dialog manager would move the focus or send IDOK instead.
      if (action == ui::ButtonKeyAction::Click) ClickFromKey();
      return true;
    }
    case WM_SYSKEYUP:
    case WM_KEYUP:
      if (msg.wParam == VK_MENU && swallowKeyMenu_) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        swallowKeyMenu_ = false;
        return true;
      }
      return false;
    default:
      return false;
  }
}

void TFormMain::RememberFocus() {
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(Handle(), focus)) lastFocus_ = focus;
}

void TFormMain::RestoreFocus() {
  if (startFocusPending_) {
    startFocusPending_ = false;
    FocusControl(Component(ui::kFormMainStartFocus).Handle(), ui::EntryCause::Programmatic);
    return;
  }
  if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(Handle(), lastFocus_)) {
    FocusControl(lastFocus_, ui::EntryCause::WindowReactivated);
  }
}

void TFormMain::FocusControl(HWND control, ui::EntryCause cause) {
  if (const auto field = ComponentOf(control, ui::ComponentKind::SpinEdit)) {
    SpinEdit(*field).Focus(cause);
  } else if (GetFocus() != control) {
    SetFocus(control);
  }
}

LRESULT TFormMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == ControlId(FormMainComponent::BtnCalc) && HIWORD(wParam) == BN_CLICKED) {
        BtnCalcClick();
      }
      // IDOK and IDCANCEL from the dialog manager (Enter, Escape) do nothing.
      return 0;
    case WM_CONTEXTMENU:
      // A result field passes its right click on (DefWindowProc); the spin fields show their
      // own menu.
      if (const auto field =
              ComponentOf(reinterpret_cast<HWND>(wParam), ui::ComponentKind::StaticText)) {
        ShowCopyMenu(*field, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
      }
      break;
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
    case kWmGetDpiScaledSize: {
      // Windows then suggests the rectangle of our size at the new DPI, not its own scaling of
      // the old one.
      const auto dpi = static_cast<UINT>(wParam);
      *reinterpret_cast<SIZE*>(lParam) = WindowSizeFor(TFormFont(static_cast<int>(dpi)), dpi);
      return TRUE;
    }
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      LayOut(HIWORD(wParam), {suggested.left, suggested.top});
      return 0;
    }
    case WM_CLOSE:
      Destroy();
      return 0;
    case WM_DESTROY:
      // A window given up while it is made must not end the start-up error box that follows.
      if (endsProgram_) PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace qx917::win32
