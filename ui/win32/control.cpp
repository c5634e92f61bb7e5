#include "ui/win32/control.h"

#include <stdexcept>
#include <string>

#include "ui/win32/text.h"

namespace qx917::win32 {

HWND CreateControl(HWND parent, const TControlSpec& spec, HFONT font) {
  const std::wstring text = WideFromUtf8(spec.Text);
  HWND control = CreateWindowExW(
      spec.ExStyle, spec.ClassName, text.c_str(), WS_CHILD | WS_VISIBLE | spec.Style,
      spec.Rect.Left, spec.Rect.Top, spec.Rect.Width, spec.Rect.Height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(spec.Id)), GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) {
    throw std::runtime_error("a control of the window cannot be created");
  }
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

}  // namespace qx917::win32
