// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TFormMain: the calculator's only window, built from the shared stored layout
// (ui/common/form_layout.h).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/common/copy_commands.h"
#include "ui/common/form_fields.h"
#include "ui/common/form_layout.h"
#include "ui/win32/bit_btn.h"
#include "ui/win32/dpi.h"
#include "ui/win32/form_font.h"
#include "ui/win32/label.h"
#include "ui/win32/spin_edit.h"
#include "ui/win32/static_text.h"
#include "ui/win32/window.h"

namespace qx917::win32 {

class TNumberFormat;

// Window class "TFormMain": a fixed-size dialog-frame window with a close box only, the
// fifteen components as members in the layout's member order (control ID 1000 + member index),
// and one method, BtnCalcClick. A component that cannot be created ends the constructor with
// its exception after the window and what was made of it are destroyed again. A result
// field's context menu and Ctrl+Shift+C copy results (ui/common/copy_commands.h) without moving
// the focus. It is laid out for the DPI of its monitor, and again whenever that changes
// (WM_DPICHANGED): font, components and client size from the same scaling rule.
class TFormMain : public TWindow, private ui::FormFields {
 public:
  static constexpr const wchar_t* kClassName = L"TFormMain";
  static constexpr int kFirstControlId = 1000;

  // Creates the window, hidden, owned by `owner`, laid out for its monitor's DPI; `format` gives
  // the decimal separator and must outlive the window.
  TFormMain(HWND owner, const TNumberFormat& format);
  ~TFormMain() override;

  TSpinEdit EditAMax;
  TSpinEdit EditPulsdiv;
  TSpinEdit EditRampdiv;
  TStaticText StaticPMul;
  TStaticText StaticPDiv;
  TStaticText StaticQIdeal;
  TStaticText StaticQBest;
  TBitBtn BtnCalc;
  TLabel LblAMax;
  TLabel LblPulsdiv;
  TLabel LblRampdiv;
  TLabel LblPIdeal;
  TLabel LblPBest;
  TLabel LblPMul;
  TLabel LblPDiv;

  // Reads Rampdiv, Pulsdiv and AMax as typed, calculates and shows PMul, PDiv, PIdeal and
  // PBest (ui::CalcIntoForm). A calculation error propagates before any result field has
  // changed.
  void BtnCalcClick();

  // The window's keys that the dialog manager does not handle our way: Alt+C runs the command
  // without moving the focus; Enter on the button runs it unless Shift or Ctrl is held;
  // Ctrl+Shift+C copies all results from anywhere. True when `msg` was handled and must not be
  // dispatched.
  bool PreTranslateMessage(const MSG& msg);

  // Notes which control has the focus, for RestoreFocus (before a box takes it away).
  void RememberFocus();
  // Gives the focus back to the control that had it (ui::kFormMainStartFocus at the start).
  void RestoreFocus();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void CreateComponents();
  // Lays the window out for `dpi`: a new font, every component placed for it, the window sized
  // for its client area at `dpi`, its top left corner at `at`.
  void LayOut(UINT dpi, POINT at);
  // Where and how component `id` goes with the current fonts.
  TControlPlace PlaceOf(ui::FormMainComponent id) const;
  // The window's size at `dpi` whose client area is the layout's for `font`.
  static SIZE WindowSizeFor(const TFormFont& font, UINT dpi);
  void ClickFromKey();
  // The component of `kind` whose window is `control`, if any.
  std::optional<ui::FormMainComponent> ComponentOf(HWND control,
                                                   ui::ComponentKind kind) const noexcept;
  // The copy menu of result `field` at screen point `at` (-1, -1: below the field).
  void ShowCopyMenu(ui::FormMainComponent field, POINT at);
  // Puts what `command` copies (ui::CopiedText) from the fields' texts on the clipboard.
  void CopyResults(ui::CopyCommand command, std::optional<ui::FormMainComponent> field);
  void FocusControl(HWND control, ui::EntryCause cause);
  TControl& Component(ui::FormMainComponent id) const noexcept;
  TSpinEdit& SpinEdit(ui::FormMainComponent id) const;
  TStaticText& StaticText(ui::FormMainComponent id) const;

  std::int32_t Value(ui::FormMainComponent id) const override;
  std::string Text(ui::FormMainComponent id) const override;
  void SetText(ui::FormMainComponent id, std::string_view text) override;

  const TNumberFormat& format_;
  std::unique_ptr<TFormFont> font_;
  std::unique_ptr<TToolTipFont> toolTipFont_;
  // The members above in member order, indexed by ui::FormMainComponent.
  const std::array<TControl*, ui::kFormMainComponentCount> components_;
  // Set once the window is complete: only then does its end end the program.
  bool endsProgram_ = false;
  HWND lastFocus_ = nullptr;
  bool startFocusPending_ = true;
  // Alt+C was handled: the lone Alt release that follows must not open the system menu.
  bool swallowKeyMenu_ = false;
};

// Its control ID: 1000 + the member index.
constexpr int ControlId(ui::FormMainComponent id) noexcept {
  return TFormMain::kFirstControlId + static_cast<int>(id);
}

}  // namespace qx917::win32
