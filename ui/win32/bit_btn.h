// TBitBtn: the command button (without a picture).
#pragma once

#include <windows.h>

#include "ui/win32/control.h"

namespace qx917::win32 {

// A standard push button, a tab stop, neither default nor cancel button. It takes the focus on
// the mouse press and tells its parent of a click by WM_COMMAND BN_CLICKED; its access key is
// the '&' letter of its caption.
class TBitBtn {
 public:
  void Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view caption,
              HFONT font);
  HWND Handle() const noexcept { return handle_; }

 private:
  HWND handle_ = nullptr;
};

}  // namespace qx917::win32
