// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "windows_process.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qx917::test {

// Win32 helpers for starting a child: Wide makes the UTF-16 text, StartProcess launches on the
// caller's handles, and the returned Handle owns the process.
void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + " failed, error " + std::to_string(GetLastError()));
}

std::wstring Wide(std::string_view utf8) {
  // MultiByteToWideChar fails on a zero length.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // This call only measures; the two bytes of "é" give n = 1, with no terminator counted.
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (n <= 0) Fail("MultiByteToWideChar");
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), n);
  return wide;
}

void Handle::Close() {
  if (h_ != nullptr && h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  // Makes a repeated Close, such as the destructor's, do nothing.
  h_ = nullptr;
}

Handle StartProcess(const std::wstring& program, std::wstring commandLine, HANDLE in, HANDLE out,
                    HANDLE err) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write to the command line, hence the by-value copy; TRUE lets the child
  // inherit the handles.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    Fail("CreateProcessW");
  }
  CloseHandle(process.hThread);
  return Handle(process.hProcess);
}

}  // namespace qx917::test
