// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/clipboard.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/win32/gdi.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

// Another program (a clipboard viewer, Wine's X11 clipboard bridge) may hold the clipboard
// open for a few milliseconds.
constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenRetryMs = 10;

bool OpenClipboardSoon(HWND owner) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (OpenClipboard(owner) != FALSE) return true;
    Sleep(kOpenRetryMs);
  }
  return false;
}

// Closes the clipboard when it goes.
class TOpenClipboard {
 public:
  TOpenClipboard() = default;
  ~TOpenClipboard() { CloseClipboard(); }
  TOpenClipboard(const TOpenClipboard&) = delete;
  TOpenClipboard& operator=(const TOpenClipboard&) = delete;
};

}  // namespace

void SetClipboardText(HWND owner, std::string_view text) {
  const std::wstring wide = WideFromUtf8(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  if (!OpenClipboardSoon(owner)) {
    throw std::runtime_error("The clipboard is in use by another program; nothing was copied");
  }
  const TOpenClipboard open;
  TGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  void* target = memory ? GlobalLock(memory.get()) : nullptr;
  if (target == nullptr) {
    throw std::runtime_error("No memory for the copied text; nothing was copied");
  }
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory.get());
  EmptyClipboard();
  if (SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
    throw std::runtime_error("The clipboard did not take the copied text");
  }
  // The clipboard owns the memory now.
  static_cast<void>(memory.release());
}

}  // namespace qx917::win32
