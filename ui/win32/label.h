// TLabel: a caption that is never cut and names the control created right after it.
#pragma once

#include <windows.h>

#include "ui/win32/control.h"

namespace qx917::win32 {

// A left-aligned STATIC at the layout's rectangle, widened to its caption where a font would
// cut it. Screen readers name the next control in creation order after it, so it is
// created right before the control it names.
class TLabel {
 public:
  void Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view caption,
              HFONT font);
  HWND Handle() const noexcept { return handle_; }

 private:
  HWND handle_ = nullptr;
};

}  // namespace qx917::win32
