// TStaticText: read-only text in a sunken frame that never takes the focus.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/win32/control.h"

namespace qx917::win32 {

// A left-aligned single-line STATIC with a sunken edge, no tab stop. A text too wide for its
// stored width widens the field into the free space to its right (ShownResultWidth), so no
// digit is hidden; a shorter text gives the stored width back.
class TStaticText {
 public:
  void Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view text, HFONT font);
  HWND Handle() const noexcept { return handle_; }

  // Sets the text (UTF-8) and fits the width to it.
  void SetText(std::string_view text);

 private:
  void FitText();
  int FreeWidthToTheRight() const;

  HWND handle_ = nullptr;
  HFONT font_ = nullptr;
  ui::LayoutRect stored_{};
};

}  // namespace qx917::win32
