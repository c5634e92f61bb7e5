// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/spin_edit.h"

#include <stdexcept>
#include <string>

#include "ui/common/spin_keys.h"
#include "ui/win32/exception_boundary.h"
#include "ui/win32/number_format.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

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

TSpinEdit::~TSpinEdit() {
  // While the buttons, a child of the edit, can still reach this field.
  if (Handle() != nullptr) DestroyWindow(Handle());
}

void TSpinEdit::Create(const TControlPlace& place) {
  format_ = &place.Format;
  range_ = ui::SpinRange(place.Spec.MinValue, place.Spec.MaxValue, place.Spec.Increment);
  editorEnabled_ = place.Spec.EditorEnabled;
  autoSelect_ = place.Spec.AutoSelect;
  // WS_CLIPCHILDREN: the edit paints around its arrow buttons, not over them.
  CreateControl(place, L"Edit", ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP | WS_CLIPCHILDREN,
                WS_EX_CLIENTEDGE, place.Spec.Text);
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
  buttons_.Create(Handle());
}

void TSpinEdit::Place(const TControlPlace& place) {
  TControl::Place(place);
  // After the font, which resets the edit's margins.
  buttons_.Place();
}

std::int32_t TSpinEdit::Value() const {
  return range_.ReadValue(U16FromWide(WindowText(Handle())));
}

void TSpinEdit::StepBy(bool up) {
  SetText(range_.TextAfterStep(U16FromWide(WindowText(Handle())), up));
  // The caret after the new value, as after typing it.
  const LRESULT end = SendMessageW(Handle(), WM_GETTEXTLENGTH, 0, 0);
  SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(end), end);
}

void TSpinEdit::SetText(const std::u16string& text) {
  const std::wstring wide = WideFromU16(text);
  SetWindowTextW(Handle(), wide.c_str());
}

void TSpinEdit::Focus(ui::EntryCause cause) {
  if (GetFocus() == Handle()) return;
  pendingEntry_ = cause;
  SetFocus(Handle());
  pendingEntry_.reset();
}

void TSpinEdit::EnterFromArrowButton() { Focus(ui::EntryCause::ArrowButton); }

LRESULT TSpinEdit::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = Default(message, wParam, lParam);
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
          ui::ClassifySpinKey(PressOf(key, {}), editorEnabled_, format_->DecimalSeparator());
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
      const LRESULT result = Default(message, wParam, lParam);
      mousePressOnText_ = false;
      return result;
    }
    case WM_PAINT:
    case WM_ENABLE: {
      // The EDIT may paint its whole client area (as when it is disabled and enabled with the
      // window): the arrow buttons paint again on top.
      const LRESULT result = Default(message, wParam, lParam);
      if (buttons_.Handle() != nullptr) InvalidateRect(buttons_.Handle(), nullptr, FALSE);
      return result;
    }
    case WM_SIZE: {
      const LRESULT result = Default(message, wParam, lParam);
      if (buttons_.Handle() != nullptr) buttons_.Place();
      return result;
    }
    default:
      break;
  }
  return Default(message, wParam, lParam);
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
  const ui::SpinKeyAction action = ui::ClassifySpinKey(PressOf(ui::SpinKey::Other, characters),
                                                       editorEnabled_, format_->DecimalSeparator());
  if (action == ui::SpinKeyAction::Refuse) {
    MessageBeep(MB_OK);
    return 0;
  }
  LRESULT result = 0;
  for (const wchar_t part : typed) {
    result = Default(WM_CHAR, static_cast<WPARAM>(part), lParam);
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
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  const LRESULT result = Default(WM_SETFOCUS, wParam, lParam);
  // Some EDIT implementations select all on focus by themselves; the entry rule decides here.
  if (ui::SelectsAllOnEntry(cause, autoSelect_)) {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
  } else {
    SendMessageW(Handle(), EM_SETSEL, start, static_cast<LPARAM>(end));
  }
  return result;
}

void TSpinEdit::OnKillFocus(HWND receiving) {
  pendingHighSurrogate_ = 0;
  // Only a move to another control of this window leaves the field; a box or another
  // application taking the focus does not.
  HWND window = GetAncestor(Handle(), GA_ROOT);
  const ui::FocusDestination destination = receiving != nullptr && IsChild(window, receiving)
                                               ? ui::FocusDestination::OtherControlOfWindow
                                               : ui::FocusDestination::OtherWindow;
  if (!ui::LeavesField(destination)) return;
  if (const auto clamped = range_.TextAfterFocusLeaves(U16FromWide(WindowText(Handle())))) {
    SetText(*clamped);
  }
}

}  // namespace qx917::win32
