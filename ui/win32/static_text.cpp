#include "ui/win32/static_text.h"

#include <string>
#include <vector>

#include "ui/common/component_geometry.h"
#include "ui/win32/form_font.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

void TStaticText::Create(HWND parent, int id, const ui::LayoutRect& rect, std::string_view text,
                         HFONT font) {
  font_ = font;
  stored_ = rect;
  handle_ = CreateControl(
      parent, {L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX, WS_EX_STATICEDGE, id, rect, text}, font);
  FitText();
}

void TStaticText::SetText(std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  SetWindowTextW(handle_, wide.c_str());
  FitText();
}

void TStaticText::FitText() {
  const std::wstring text = WindowText(handle_);
  RECT window{};
  RECT client{};
  GetWindowRect(handle_, &window);
  GetClientRect(handle_, &client);
  const int frame = static_cast<int>((window.right - window.left) - client.right);
  const int needed =
      static_cast<int>(TextExtent(font_, text.c_str(), static_cast<int>(text.size())).cx) + frame;
  const int width = ui::ShownResultWidth(stored_.Width, needed, FreeWidthToTheRight());
  if (width == window.right - window.left) return;
  SetWindowPos(handle_, nullptr, 0, 0, width, stored_.Height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(handle_, nullptr, TRUE);
}

int TStaticText::FreeWidthToTheRight() const {
  HWND parent = GetParent(handle_);
  RECT client{};
  GetClientRect(parent, &client);
  std::vector<ui::LayoutRect> siblings;
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == handle_) continue;
    const RECT r = RectInParent(sibling);
    siblings.push_back({static_cast<int>(r.left), static_cast<int>(r.top),
                        static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)});
  }
  return ui::FreeWidthToTheRight(stored_, siblings, static_cast<int>(client.right));
}

}  // namespace qx917::win32
