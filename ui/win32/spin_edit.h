// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TSpinEdit: a one-line edit field with a pair of arrow buttons that holds a number.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "ui/common/focus_rules.h"
#include "ui/common/spin_rules.h"
#include "ui/win32/control.h"
#include "ui/win32/spin_buttons.h"

namespace qx917::win32 {

class TNumberFormat;

// A standard EDIT (TControl) (screen readers read it as one). The text is the truth: Value
// reads it (SpinRange::ReadValue) and never changes it. Leaving the field for another control
// of the same window puts a value read outside MinValue..MaxValue back to the nearer limit.
// Up/Down keys and the arrow buttons step; typed characters are filtered with a beep
// (IsAcceptedTypedCharacter), pasting is not. No length limit.
class TSpinEdit : public TControl {
 public:
  TSpinEdit() noexcept : buttons_(*this) {}
  ~TSpinEdit() override;

  // Creates the field with its ComponentSpec's range, EditorEnabled and AutoSelect; the place's
  // format gives the decimal separator.
  void Create(const TControlPlace& place) override;
  void Place(const TControlPlace& place) override;

  // The value the text reads as: not clamped; MinValue when the text does not read.
  std::int32_t Value() const;

  // One step up or down: Value + or - Increment, exact, then clamped.
  void StepBy(bool up);

  // Gives the field the focus, telling it how the focus arrives (which decides whether the
  // text gets selected).
  void Focus(ui::EntryCause cause);

  // A press on an arrow button: the focus moves into the field if it is elsewhere.
  void EnterFromArrowButton();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnChar(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
  void OnKillFocus(HWND receiving);
  void SetText(const std::u16string& text);

  ui::SpinRange range_{0, 0, 1};
  bool editorEnabled_ = false;
  bool autoSelect_ = false;
  const TNumberFormat* format_ = nullptr;
  TSpinButtons buttons_;
  // How the next WM_SETFOCUS comes, when the field itself or the window caused it.
  std::optional<ui::EntryCause> pendingEntry_;
  bool mousePressOnText_ = false;
  wchar_t pendingHighSurrogate_ = 0;
};

}  // namespace qx917::win32
