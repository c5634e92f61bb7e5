#include "ui/win32/label.h"

namespace qx917::win32 {

void TLabel::Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view caption,
                    HFONT font) {
  handle_ = CreateControl(parent, {L"Static", SS_LEFT, 0, id, rect, caption}, font);
}

}  // namespace qx917::win32
