// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/label.h"

#include <string>

#include "ui/common/component_geometry.h"
#include "ui/win32/form_font.h"
#include "ui/win32/gdi.h"
#include "ui/win32/text.h"

namespace qx917::win32 {

// Creates a caption label and keeps its size right for its text: Create and Place both end in
// FitCaption, which measures the caption in the place's font and resizes the window when
// ui::ShownLabelSize differs from the layout's rectangle.
void TLabel::Create(const TControlPlace& place) {
  CreateControl(place, L"Static", SS_LEFT, 0, place.Spec.Text);
  FitCaption(place);
}

void TLabel::Place(const TControlPlace& place) {
  TControl::Place(place);
  FitCaption(place);
}

void TLabel::FitCaption(const TControlPlace& place) {
  // The caption's size as the STATIC draws it ('&' marks the access key and takes no room).
  const std::wstring text = WideFromUtf8(place.Spec.Text);
  RECT caption{0, 0, 0, 0};
  {
    // The inner block ends before SetWindowPos, so the old font is selected back and the DC
    // released first; without a DC the label keeps its size.
    const TWindowDC dc(Handle());
    if (dc.Get() == nullptr) return;
    const TSelection font(dc.Get(), place.Font.Handle());
    DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &caption,
              DT_CALCRECT | DT_SINGLELINE);
  }
  const ui::LayoutSize shown = ui::ShownLabelSize(place.Rect, static_cast<int>(caption.right),
                                                  static_cast<int>(caption.bottom));
  if (shown.Width == place.Rect.Width && shown.Height == place.Rect.Height) return;
  SetWindowPos(Handle(), nullptr, 0, 0, shown.Width, shown.Height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace qx917::win32
