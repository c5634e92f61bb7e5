// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "tests/ui_win32/actions.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>

#include "tests/ui_win32/foreign_window.h"
#include "tests/ui_win32/window_state.h"
#include "ui/common/form_layout.h"

namespace qx917::inspect {

// Acts on the calculator's windows from another process, and on the clipboard and decimal
// separator they share with it. The functions keep no state between calls: those that need a
// window look it up afresh and throw std::runtime_error when it is missing. Callers pass and
// receive UTF-8, while Windows gets UTF-16. Message data that the system carries across processes
// goes as a plain pointer; the two DPI messages instead point into a TForeignBlock, memory
// allocated inside the target process.
void PressBoxButton() {
  // The main window's box, or the start-up failure box, which has no owner.
  const HWND box = FindMessageBox(FindMainWindow());
  if (box == nullptr) throw std::runtime_error("no message box of the program");
  HWND button = GetDlgItem(box, IDOK);
  // Without a child of id IDOK the box's first child of class Button is pressed, whatever its id.
  if (button == nullptr) button = FindWindowExW(box, nullptr, L"Button", nullptr);
  if (button == nullptr) throw std::runtime_error("the message box has no button");
  // Posted: the box's modal loop ends inside the call otherwise and the answer may never come.
  PostMessageW(button, BM_CLICK, 0, 0);
}

void SetClipboardText(const std::string& text) {
  const std::wstring wide = FromUtf8(text);
  // One unit more for the NUL that ends CF_UNICODETEXT: "1,5" has 3 units, so 4 units or 8 bytes
  // are copied.
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) throw std::runtime_error("GlobalAlloc failed");
  void* target = GlobalLock(memory);
  std::memcpy(target, wide.c_str(), bytes);
  GlobalUnlock(memory);
  if (OpenClipboard(nullptr) == FALSE) {
    GlobalFree(memory);
    throw std::runtime_error("OpenClipboard failed");
  }
  EmptyClipboard();
  const bool stored = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  // After a successful SetClipboardData the system owns the block and it must not be freed here;
  // after a failure it is still ours.
  if (!stored) {
    GlobalFree(memory);
    throw std::runtime_error("SetClipboardData failed");
  }
}

std::optional<std::string> ClipboardText() {
  // The program may hold the clipboard open for a moment while it writes.
  bool open = false;
  // At most 50 tries with 10 ms after each failed one, so it gives up after roughly half a second.
  for (int attempt = 0; attempt < 50 && !open; ++attempt) {
    open = OpenClipboard(nullptr) != FALSE;
    if (!open) Sleep(10);
  }
  if (!open) throw std::runtime_error("OpenClipboard failed");
  // Stays nullopt without Unicode text or when the block cannot be locked; an empty text gives an
  // empty string instead.
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data)); wide != nullptr) {
      // Up to the terminating NUL, within the block.
      const std::size_t units = GlobalSize(data) / sizeof(wchar_t);
      std::size_t length = 0;
      while (length < units && wide[length] != L'\0') ++length;
      // Copied before CloseClipboard, as the block belongs to the clipboard: it is unlocked here
      // but not freed.
      text = ToUtf8(std::wstring(wide, length));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void SetDecimalSeparator(const std::string& separator) {
  const std::wstring wide = FromUtf8(separator);
  // This changes the user's setting, not just this process's, so it lasts until it is set again.
  if (SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, wide.c_str()) == FALSE) {
    throw std::runtime_error("SetLocaleInfoW(LOCALE_SDECIMAL) failed");
  }
  DWORD_PTR answer = 0;
  // With a broadcast the 3000 ms apply to each window in turn; a missing answer is not treated as
  // an error.
  SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                      SMTO_ABORTIFHUNG, 3000, &answer);
}

void SetComponentText(const std::string& name, const std::string& text) {
  const HWND main = FindMainWindow();
  if (main == nullptr) throw std::runtime_error("no main window");
  for (const ui::ComponentSpec& spec : ui::kFormMainComponents) {
    if (spec.Name != name) continue;
    // Control ids are the component's Id plus 1000, so Id 3 is looked up as 1003; the program's
    // numbering has to agree.
    const HWND control = GetDlgItem(main, 1000 + static_cast<int>(spec.Id));
    if (control == nullptr) break;
    const std::wstring wide = FromUtf8(text);
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    return;
  }
  throw std::runtime_error("no component " + name);
}

namespace {

// Memory in another process for a message whose lParam points to data: Wine passes such a
// pointer of a message it does not know unchanged, so it has to be valid over there.
class TForeignBlock {
 public:
  // Allocates in the process that owns `window`. The destructor does not run when a constructor
  // throws, so a failed allocation closes the process handle itself.
  TForeignBlock(HWND window, std::size_t size) : size_(size) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_ == nullptr) throw std::runtime_error("OpenProcess failed");
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (address_ == nullptr) {
      CloseHandle(process_);
      throw std::runtime_error("VirtualAllocEx failed");
    }
  }
  ~TForeignBlock() {
    // MEM_RELEASE requires size 0 and frees the whole reservation.
    VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    CloseHandle(process_);
  }
  // A copy would free the same block and close the same handle twice.
  TForeignBlock(const TForeignBlock&) = delete;
  TForeignBlock& operator=(const TForeignBlock&) = delete;

  // Valid only in the target process; never dereference it here.
  LPARAM Address() const noexcept { return reinterpret_cast<LPARAM>(address_); }
  // Copies exactly size_ bytes, so `data` must be at least that large; the same holds for Read.
  void Write(const void* data) {
    if (!WriteProcessMemory(process_, address_, data, size_, nullptr)) {
      throw std::runtime_error("WriteProcessMemory failed");
    }
  }
  void Read(void* data) const {
    if (!ReadProcessMemory(process_, address_, data, size_, nullptr)) {
      throw std::runtime_error("ReadProcessMemory failed");
    }
  }

 private:
  std::size_t size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

constexpr UINT kWmGetDpiScaledSize = 0x02E4;

}  // namespace

void SendDpiChange(int dpi) {
  const HWND main = FindMainWindow();
  if (main == nullptr) throw std::runtime_error("no main window");
  // WM_DPICHANGED takes the DPI of both axes in one value: 144 gives 0x00900090.
  const auto wParam = static_cast<WPARAM>(MAKELONG(dpi, dpi));
  TForeignBlock sizeBlock(main, sizeof(SIZE));
  RECT window{};
  GetWindowRect(main, &window);
  SIZE size{window.right - window.left, window.bottom - window.top};
  // The block is both input and output: it starts with the present size, which the window may
  // overwrite with the one it wants.
  sizeBlock.Write(&size);
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(main, kWmGetDpiScaledSize, static_cast<WPARAM>(dpi), sizeBlock.Address(),
                           SMTO_ABORTIFHUNG, 5000, &answer)) {
    throw std::runtime_error("no answer to WM_GETDPISCALEDSIZE");
  }
  // Unanswered, the old size stays: one the window must not keep.
  if (answer != 0) sizeBlock.Read(&size);
  // Only the size changes: a window at 100,50 that asks for 600x400 gets 100,50,700,450.
  const RECT suggested{window.left, window.top, window.left + size.cx, window.top + size.cy};
  TForeignBlock rectBlock(main, sizeof(RECT));
  rectBlock.Write(&suggested);
  if (!SendMessageTimeoutW(main, WM_DPICHANGED, wParam, rectBlock.Address(), SMTO_ABORTIFHUNG, 5000,
                           &answer)) {
    throw std::runtime_error("no answer to WM_DPICHANGED");
  }
}

}  // namespace qx917::inspect
