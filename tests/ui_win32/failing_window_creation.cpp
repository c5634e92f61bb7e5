// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Linked into qx917calc_failing.exe in place of ui/win32/window_creation.cpp: the program as it
// is, except that the window named by the environment variable QX917_FAIL_WINDOW fails to come
// into being, as when CreateWindowExW returns no window. Its value is a window class, or
// "<class>:<n>" for the n-th window of that class (1 is the first); without it nothing fails.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "ui/win32/window_creation.h"

namespace qx917::win32 {
namespace {

bool FailsNow(const wchar_t* className) {
  static int seen = 0;
  wchar_t wanted[128] = {};
  if (GetEnvironmentVariableW(L"QX917_FAIL_WINDOW", wanted, 128) == 0) return false;
  std::wstring name(wanted);
  int occurrence = 1;
  if (const std::size_t colon = name.find(L':'); colon != std::wstring::npos) {
    occurrence = std::stoi(name.substr(colon + 1));
    name.resize(colon);
  }
  if (className == nullptr || _wcsicmp(className, name.c_str()) != 0) return false;
  return ++seen == occurrence;
}

}  // namespace

HWND CreateWindowOrThrow(const TWindowCreation& c, const char* what) {
  HWND window = FailsNow(c.ClassName) ? nullptr
                                      : CreateWindowExW(c.ExStyle, c.ClassName, c.Text, c.Style,
                                                        c.X, c.Y, c.Width, c.Height, c.Parent,
                                                        c.Menu, GetModuleHandleW(nullptr), c.Param);
  if (window == nullptr) throw std::runtime_error(std::string(what) + " cannot be created");
  return window;
}

}  // namespace qx917::win32
