// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/static_text.h"

#include <commctrl.h>

#include <string>

#include "ui/common/component_geometry.h"
#include "ui/win32/form_font.h"
#include "ui/win32/text.h"
#include "ui/win32/window_creation.h"

namespace qx917::win32 {
// Shows a result and adapts the field to it. Create and Place first have Keep store the fonts,
// rectangle and room, because FitText works from these and not from the place. SetText reaches
// FitText by way of WM_SETTEXT, so text set directly through that message is fitted too. FitText
// picks the width and tells ShowToolTip whether the text is still cut.
void TStaticText::Create(const TControlPlace& place) {
  Keep(place);
  // SS_NOTIFY: the field sees the pointer, so that its tool tip can.
  CreateControl(place, L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, WS_EX_STATICEDGE,
                place.Spec.Text);
  FitText();
}

void TStaticText::Place(const TControlPlace& place) {
  Keep(place);
  TControl::Place(place);
  // An existing tip would otherwise keep the previous font's handle.
  if (toolTip_ != nullptr) {
    SendMessageW(toolTip_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(toolTipFont_), FALSE);
  }
  FitText();
}

void TStaticText::Keep(const TControlPlace& place) {
  font_ = place.Font.Handle();
  toolTipFont_ = place.ToolTipFont;
  stored_ = place.Rect;
  room_ = ui::ResultFieldRoom(place.Spec.Id, place.Font.TextHeight());
}

void TStaticText::SetText(std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  SetWindowTextW(Handle(), wide.c_str());
}

std::string TStaticText::Text() const { return Utf8FromWide(WindowText(Handle())); }

LRESULT TStaticText::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    // The new text must be stored first, since FitText reads it back from the window.
    const LRESULT result = Default(message, wParam, lParam);
    FitText();
    return result;
  }
  return Default(message, wParam, lParam);
}

void TStaticText::FitText() {
  const std::wstring text = WindowText(Handle());
  RECT window{};
  RECT client{};
  GetWindowRect(Handle(), &window);
  GetClientRect(Handle(), &client);
  // Window width less client width is the frame: 80 less 78 gives 2, so a text 90 wide needs 92.
  const int frame = static_cast<int>((window.right - window.left) - client.right);
  const int needed =
      static_cast<int>(TextExtent(font_, text.c_str(), static_cast<int>(text.size())).cx) + frame;
  // Fitting starts from the layout's width, not the current one, so earlier widening does not
  // carry over to a shorter text.
  const ui::ResultFit fit = ui::FitResult(stored_.Width, needed, room_);
  if (fit.Width != window.right - window.left) {
    SetWindowPos(Handle(), nullptr, 0, 0, fit.Width, stored_.Height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Handle(), nullptr, TRUE);
  }
  ShowToolTip(fit.Cut, text);
}

void TStaticText::ShowToolTip(bool cut, const std::wstring& text) {
  // No tip is made until a text is first cut; after that it stays and TTM_ACTIVATE switches it on
  // or off.
  if (!cut && toolTip_ == nullptr) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  // hwnd and uId together name the tool, so an update must pass the same pair as the add.
  tool.hwnd = GetParent(Handle());
  tool.uId = reinterpret_cast<UINT_PTR>(Handle());
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  if (toolTip_ == nullptr) {
    TWindowCreation creation;
    creation.ClassName = TOOLTIPS_CLASSW;
    creation.Style = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX;
    creation.X = creation.Y = creation.Width = creation.Height = static_cast<int>(CW_USEDEFAULT);
    creation.Parent = GetParent(Handle());
    toolTip_.reset(CreateWindowOrThrow(creation, "a result field's tool tip"));
    SendMessageW(toolTip_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(toolTipFont_), FALSE);
    SendMessageW(toolTip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    SendMessageW(toolTip_.get(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SendMessageW(toolTip_.get(), TTM_ACTIVATE, cut ? TRUE : FALSE, 0);
}

}  // namespace qx917::win32
