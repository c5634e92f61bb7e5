// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Win32 pieces of the tests that start qx917.exe themselves: errors of the API, UTF-8 to UTF-16,
// an owned handle, and a process started on given standard handles.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace qx917::test {

// Throws std::runtime_error "<what> failed, error <GetLastError()>".
[[noreturn]] void Fail(const char* what);

// The UTF-16 of UTF-8 text; throws (Fail) when it is not UTF-8.
std::wstring Wide(std::string_view utf8);

// Closes its handle unless that is null or INVALID_HANDLE_VALUE.
class Handle {
 public:
  explicit Handle(HANDLE h = nullptr) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Close(); }
  HANDLE* Out() { return &h_; }
  HANDLE Get() const { return h_; }
  void Close();

 private:
  HANDLE h_;
};

// Starts `program` with `commandLine` (program name first, arguments quoted as the program's C
// runtime reads them) and the given standard handles, which must be inheritable; returns the
// process. Throws (Fail) when it cannot start.
Handle StartProcess(const std::wstring& program, std::wstring commandLine, HANDLE in, HANDLE out,
                    HANDLE err);

}  // namespace qx917::test
