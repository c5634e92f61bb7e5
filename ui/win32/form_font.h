// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window font and the layout scale that follows from it.
#pragma once

#include <windows.h>

#include "ui/common/form_layout.h"

namespace qx917::win32 {

// The screen's density in dots per inch (LOGPIXELSY of the screen); 96 when unknown.
int ScreenDensity();

// The window font: ui::kFormFontFamily, FontPixelsForDensity(density) px high (negative height:
// character height), default character set. Owns the font.
class TFormFont {
 public:
  explicit TFormFont(int density);
  ~TFormFont();
  TFormFont(const TFormFont&) = delete;
  TFormFont& operator=(const TFormFont&) = delete;

  HFONT Handle() const noexcept { return font_; }
  // The density it was made for.
  int Density() const noexcept { return density_; }
  // The height of the text "0" in this font, which the stored layout is scaled by.
  int TextHeight() const noexcept { return textHeight_; }

  // A stored length or rectangle scaled for this font (ScaledLength, ScaledRect).
  int Scaled(int length) const noexcept;
  ui::LayoutRect Scaled(const ui::LayoutRect& rect) const noexcept;

 private:
  HFONT font_ = nullptr;
  int density_ = 0;
  int textHeight_ = 0;
};

// The width and height of a text drawn in `font`.
SIZE TextExtent(HFONT font, const wchar_t* text, int length);

}  // namespace qx917::win32
