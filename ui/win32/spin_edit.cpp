#include "ui/win32/spin_edit.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

#include "ui/common/spin_keys.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/number_format.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

ui::SpinKeyPress PressOf(ui::SpinKey key, std::u32string_view typed) {
  ui::SpinKeyPress press;
  press.Key = key;
  press.Alt = KeyIsDown(VK_MENU);
  press.Ctrl = KeyIsDown(VK_CONTROL);
  press.Typed = typed;
  return press;
}

}  // namespace

void TSpinEdit::Create(HWND parent, int id, const ui::ComponentSpec& spec,
                       const ui::LayoutRect& rect, HFONT font, const TNumberFormat& format) {
  format_ = &format;
  range_ = ui::SpinRange(spec.MinValue, spec.MaxValue, spec.Increment);
  // WS_CLIPCHILDREN: the edit paints around its arrow buttons, not over them.
  handle_ = CreateControl(parent,
                          {L"Edit", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_CLIPCHILDREN,
                           WS_EX_CLIENTEDGE, id, rect, spec.Text},
                          font);
  SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  if (!SetWindowSubclass(handle_, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    throw std::runtime_error("a spin field cannot be subclassed");
  }
  buttons_.Create(*this, handle_);
}

std::int32_t TSpinEdit::Value() const { return range_.ReadValue(U16FromWide(WindowText(handle_))); }

void TSpinEdit::SetValue(std::int64_t value) { SetText(range_.TextForValue(value)); }

void TSpinEdit::StepBy(bool up) {
  SetText(range_.TextAfterStep(U16FromWide(WindowText(handle_)), up));
  // The caret after the new value, as after typing it.
  const LRESULT end = SendMessageW(handle_, WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(handle_, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void TSpinEdit::SetText(const std::u16string& text) {
  const std::wstring wide = WideFromU16(text);
  SetWindowTextW(handle_, wide.c_str());
}

void TSpinEdit::Focus(ui::EntryCause cause) {
  if (GetFocus() == handle_) return;
  pendingEntry_ = cause;
  SetFocus(handle_);
  pendingEntry_.reset();
}

void TSpinEdit::EnterFromArrowButton() { Focus(ui::EntryCause::ArrowButton); }

LRESULT CALLBACK TSpinEdit::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &SubclassProc, kSubclassId);
    return DefSubclassProc(window, message, wParam, lParam);
  }
  return Guarded(
      [&] { return reinterpret_cast<TSpinEdit*>(self)->Handle(message, wParam, lParam); });
}

LRESULT TSpinEdit::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DefSubclassProc(handle_, message, wParam, lParam);
      // The field selects on entry by its own rule, not by the dialog manager's.
      code &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
      // Enter reaches the field, which refuses it with a beep, instead of meaning "OK".
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      if (msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) &&
          msg->wParam == VK_RETURN) {
        code |= DLGC_WANTMESSAGE;
      }
      return code;
    }
    case WM_KEYDOWN: {
      const ui::SpinKey key = wParam == VK_UP     ? ui::SpinKey::Up
                              : wParam == VK_DOWN ? ui::SpinKey::Down
                                                  : ui::SpinKey::Other;
      const ui::SpinKeyAction action =
          ui::ClassifySpinKey(PressOf(key, {}), EditorEnabled(), format_->DecimalSeparator());
      if (action == ui::SpinKeyAction::StepUp || action == ui::SpinKeyAction::StepDown) {
        StepBy(action == ui::SpinKeyAction::StepUp);
        return 0;
      }
      break;
    }
    case WM_CHAR:
      return OnChar(wParam, lParam);
    case WM_SETFOCUS:
      return OnSetFocus(wParam, lParam);
    case WM_KILLFOCUS:
      OnKillFocus(reinterpret_cast<HWND>(wParam));
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // A press on the text that brings the focus puts the caret where it hit: no select-all.
      mousePressOnText_ = true;
      const LRESULT result = DefSubclassProc(handle_, message, wParam, lParam);
      mousePressOnText_ = false;
      return result;
    }
    case WM_PAINT:
    case WM_ENABLE: {
      // The EDIT may paint its whole client area (as when it is disabled and enabled with the
      // window): the arrow buttons paint again on top.
      const LRESULT result = DefSubclassProc(handle_, message, wParam, lParam);
      if (buttons_.Handle() != nullptr) InvalidateRect(buttons_.Handle(), nullptr, FALSE);
      return result;
    }
    case WM_SIZE: {
      const LRESULT result = DefSubclassProc(handle_, message, wParam, lParam);
      if (buttons_.Handle() != nullptr) buttons_.Place();
      return result;
    }
    default:
      break;
  }
  return DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT TSpinEdit::OnChar(WPARAM wParam, LPARAM lParam) {
  const auto unit = static_cast<wchar_t>(wParam);
  // A character outside the BMP comes as two messages; it is judged once, as a whole.
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    pendingHighSurrogate_ = unit;
    return 0;
  }
  std::wstring typed;
  if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHighSurrogate_ != 0)
    typed += pendingHighSurrogate_;
  pendingHighSurrogate_ = 0;
  typed += unit;
  const std::u32string characters = U32FromWide(typed);
  const ui::SpinKeyAction action = ui::ClassifySpinKey(
      PressOf(ui::SpinKey::Other, characters), EditorEnabled(), format_->DecimalSeparator());
  if (action == ui::SpinKeyAction::Refuse) {
    MessageBeep(MB_OK);
    return 0;
  }
  LRESULT result = 0;
  for (const wchar_t part : typed) {
    result = DefSubclassProc(handle_, WM_CHAR, static_cast<WPARAM>(part), lParam);
  }
  return result;
}

LRESULT TSpinEdit::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  const ui::EntryCause cause = pendingEntry_       ? *pendingEntry_
                               : mousePressOnText_ ? ui::EntryCause::MousePressOnText
                                                   : ui::EntryCause::Keyboard;
  pendingEntry_.reset();
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(handle_, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const LRESULT result = DefSubclassProc(handle_, WM_SETFOCUS, wParam, lParam);
  // Some EDIT implementations select all on focus by themselves; the entry rule decides here.
  if (ui::SelectsAllOnEntry(cause, AutoSelect())) {
    SendMessageW(handle_, EM_SETSEL, 0, -1);
  } else {
    SendMessageW(handle_, EM_SETSEL, start, static_cast<LPARAM>(end));
  }
  return result;
}

void TSpinEdit::OnKillFocus(HWND receiving) {
  pendingHighSurrogate_ = 0;
  // Only a move to another control of this window leaves the field; a box or another
  // application taking the focus does not.
  HWND window = GetAncestor(handle_, GA_ROOT);
  const ui::FocusDestination destination = receiving != nullptr && IsChild(window, receiving)
                                               ? ui::FocusDestination::OtherControlOfWindow
                                               : ui::FocusDestination::OtherWindow;
  if (!ui::LeavesField(destination)) return;
  if (const auto clamped = range_.TextAfterFocusLeaves(U16FromWide(WindowText(handle_)))) {
    SetText(*clamped);
  }
}

}  // namespace qx917::win32
