#include "ui/win32/form_font.h"

#include <stdexcept>

#include "ui/common/layout_scale.h"

namespace qx917::win32 {

int ScreenDensity() {
  HDC screen = GetDC(nullptr);
  const int density = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return density > 0 ? density : ui::kStoredDensity;
}

SIZE TextExtent(HFONT font, const wchar_t* text, int length) {
  SIZE size{0, 0};
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return size;
  HGDIOBJ old = SelectObject(screen, font);
  GetTextExtentPoint32W(screen, text, length, &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size;
}

TFormFont::TFormFont(int density)
    : font_(CreateFontW(-ui::FontPixelsForDensity(density), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif")) {
  if (font_ == nullptr) throw std::runtime_error("the window font cannot be created");
  textHeight_ = static_cast<int>(TextExtent(font_, L"0", 1).cy);
}

TFormFont::~TFormFont() { DeleteObject(font_); }

int TFormFont::Scaled(int length) const noexcept { return ui::ScaledLength(length, textHeight_); }

ui::LayoutRect TFormFont::Scaled(const ui::LayoutRect& rect) const noexcept {
  return {Scaled(rect.Left), Scaled(rect.Top), Scaled(rect.Width), Scaled(rect.Height)};
}

}  // namespace qx917::win32
