#include "ui/win32/label.h"

#include <algorithm>
#include <string>

#include "ui/win32/text.h"

namespace qx917::win32 {

void TLabel::Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view caption,
                    HFONT font) {
  handle_ = CreateControl(parent, {L"Static", SS_LEFT, 0, id, rect, caption}, font);
  // The caption's size as the STATIC draws it ('&' marks the access key and takes no room).
  const std::wstring text = WideFromUtf8(caption);
  RECT size{0, 0, 0, 0};
  HDC dc = GetDC(handle_);
  if (dc == nullptr) return;
  HGDIOBJ old = SelectObject(dc, font);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &size, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  ReleaseDC(handle_, dc);
  // Never smaller than the layout, so it stays exactly the layout wherever the caption fits.
  const int width = std::max(rect.Width, static_cast<int>(size.right));
  const int height = std::max(rect.Height, static_cast<int>(size.bottom));
  if (width == rect.Width && height == rect.Height) return;
  SetWindowPos(handle_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace qx917::win32
