// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/form_font.h"

#include <stdexcept>
#include <string>

#include "ui/common/layout_scale.h"
#include "ui/win32/gdi.h"
#include "ui/win32/text.h"

namespace qx917::win32 {

// A missing device context and a density of zero end alike in ui::kStoredDensity, so callers can
// scale by the result without testing it.
int ScreenDensity() {
  const TWindowDC screen(nullptr);
  const int density = screen.Get() != nullptr ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
  return density > 0 ? density : ui::kStoredDensity;
}

// Measures on the screen's device context and returns 0 x 0 if there is none. `selected` is
// declared after `screen` and so is destroyed first, while the device context is still held.
SIZE TextExtent(HFONT font, const wchar_t* text, int length) {
  SIZE size{0, 0};
  const TWindowDC screen(nullptr);
  if (screen.Get() == nullptr) return size;
  const TSelection selected(screen.Get(), font);
  GetTextExtentPoint32W(screen.Get(), text, length, &size);
  return size;
}

TFormFont::TFormFont(int density) : density_(density) {
  const std::wstring family = WideFromUtf8(ui::kFormFontFamily);
  font_ = CreateFontW(-ui::FontPixelsForDensity(density), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, family.c_str());
  if (font_ == nullptr) throw std::runtime_error("the window font cannot be created");
  // Measured only once the font exists, because the cell height Windows reports can differ from
  // the character height requested above. Both Scaled overloads work from this measured value and
  // not from density_.
  textHeight_ = static_cast<int>(TextExtent(font_, L"0", 1).cy);
}

TFormFont::~TFormFont() { DeleteObject(font_); }

int TFormFont::Scaled(int length) const noexcept { return ui::ScaledLength(length, textHeight_); }

ui::LayoutRect TFormFont::Scaled(const ui::LayoutRect& rect) const noexcept {
  return ui::ScaledRect(rect, textHeight_);
}

}  // namespace qx917::win32
