// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "app/win32/command_line.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <string>

#include "ui/win32/application.h"
#include "ui/win32/text.h"

namespace qx917::win32 {
namespace {

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool WriteConsoleAll(HANDLE console, std::wstring_view text) {
  while (!text.empty()) {
    DWORD written = 0;
    if (!WriteConsoleW(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written == 0) {
      return false;
    }
    text.remove_prefix(written);
  }
  return true;
}

// A console shows the text in UTF-16, whatever its code page. A process that has a console
// already (Wine hands its parent's to a window program started without DETACHED_PROCESS) is
// refused with ERROR_ACCESS_DENIED and writes to that one.
bool WriteToParentConsole(std::string_view utf8) {
  const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  if (!attached && GetLastError() != ERROR_ACCESS_DENIED) return false;
  const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
  bool written = false;
  if (console != INVALID_HANDLE_VALUE) {
    written = WriteConsoleAll(console, WideFromUtf8(utf8));
    CloseHandle(console);
  }
  if (attached) FreeConsole();
  return written;
}

}  // namespace

std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
  LocalFree(wide);
  return arguments;
}

bool ShowCommandLineText(std::string_view utf8) {
  // Redirected (qx917calc --version > file, or a pipe): the handle was given to us.
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output != nullptr && output != INVALID_HANDLE_VALUE &&
      GetFileType(output) != FILE_TYPE_UNKNOWN) {
    DWORD mode = 0;
    if (GetConsoleMode(output, &mode)) return WriteConsoleAll(output, WideFromUtf8(utf8));
    return WriteAll(output, utf8);
  }
  if (WriteToParentConsole(utf8)) return true;
  // A box ends its last line itself; another line end would add an empty line.
  while (!utf8.empty() && utf8.back() == '\n') utf8.remove_suffix(1);
  const std::wstring text = WideFromUtf8(utf8);
  const std::wstring title = ProgramTitle();
  return MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION) != 0;
}

}  // namespace qx917::win32
