// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TStaticText: read-only text in a sunken frame that never takes the focus.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/win32/control.h"
#include "ui/win32/gdi.h"

namespace qx917::win32 {

// A left-aligned single-line STATIC with a sunken edge, no tab stop. Whatever sets its text
// (SetText, WM_SETTEXT) fits the field with ui::FitResult: a text too wide for the stored width
// widens it into its room to the right (ui::ResultFieldRoom), so no digit is hidden, and a
// shorter text gives the stored width back; a text cut even so is offered whole in a tool tip.
class TStaticText : public TControl {
 public:
  void Create(const TControlPlace& place) override;
  void Place(const TControlPlace& place) override;

  // Sets the text (UTF-8) and fits the width to it.
  void SetText(std::string_view text);
  // The whole text shown (UTF-8), also when the field cuts it.
  std::string Text() const;

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Keep(const TControlPlace& place);
  void FitText();
  void ShowToolTip(bool cut, const std::wstring& text);

  HFONT font_ = nullptr;
  HFONT toolTipFont_ = nullptr;
  ui::LayoutRect stored_{};
  int room_ = 0;
  TOwnedWindow toolTip_;  // made the first time a text is cut
};

}  // namespace qx917::win32
