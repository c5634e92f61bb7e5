// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "tests/ui_win32/foreign_window.h"

#include <vector>

namespace qx917::inspect {
namespace {
// Reads windows of other processes and converts text between UTF-16 and UTF-8. A message that gets
// no answer within this limit yields a fallback or an empty string, not an exception. WindowText
// sends two messages, so it may wait for the limit twice.
constexpr UINT kAnswerTimeoutMs = 3000;
}

// The window's own result arrives in `answer`, so a window that answers 0 is told apart from one
// that does not answer.
LRESULT SendPlain(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT fallback) {
  DWORD_PTR answer = 0;
  if (SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                          &answer) == 0) {
    return fallback;
  }
  return static_cast<LRESULT>(answer);
}

std::string WindowText(HWND window) {
  const LRESULT length = SendPlain(window, WM_GETTEXTLENGTH, 0, 0, 0);
  if (length <= 0) return {};
  // Room for the NUL, which `copied` leaves out: "1,5" needs 4 units and reports 3.
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  // WM_GETTEXT's buffer is marshalled across processes by the system.
  if (SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(),
                          reinterpret_cast<LPARAM>(buffer.data()), SMTO_ABORTIFHUNG,
                          kAnswerTimeoutMs, &copied) == 0) {
    return {};
  }
  return ToUtf8(std::wstring(buffer.data(), static_cast<std::size_t>(copied)));
}

std::string ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  return ToUtf8(std::wstring(name, static_cast<std::size_t>(length > 0 ? length : 0)));
}

RECT RectIn(HWND window, HWND reference) {
  RECT rect{};
  GetWindowRect(window, &rect);
  if (reference != nullptr) {
    // The RECT is mapped as two points: a left top of 130,90 becomes 30,40 when the client area
    // starts at 100,50.
    MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  }
  return rect;
}

std::string ToUtf8(const std::wstring& text) {
  // The conversion calls reject a length of 0, so empty text returns early, here and in FromUtf8.
  if (text.empty()) return {};
  // The first call only measures, the second writes. With an explicit length no NUL is added to
  // the count.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size,
                      nullptr, nullptr);
  return result;
}

std::wstring FromUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

}  // namespace qx917::inspect
