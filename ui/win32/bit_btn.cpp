#include "ui/win32/bit_btn.h"

namespace qx917::win32 {

void TBitBtn::Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view caption,
                     HFONT font) {
  handle_ =
      CreateControl(parent, {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0, id, rect, caption}, font);
}

}  // namespace qx917::win32
