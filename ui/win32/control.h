// Creating one of the window's standard controls at its place in the layout.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/common/form_layout.h"

namespace qx917::win32 {

struct TControlSpec {
  const wchar_t* ClassName;
  DWORD Style;
  DWORD ExStyle;
  int Id;
  ui::LayoutRect Rect;    // in the parent's client pixels
  std::string_view Text;  // UTF-8
};

// Creates a visible child control of `parent` and gives it `font`. Throws when it cannot.
HWND CreateControl(HWND parent, const TControlSpec& spec, HFONT font);

}  // namespace qx917::win32
