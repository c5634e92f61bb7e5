// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The one place where our front end creates a window, of our own classes or the system's.
#pragma once

#include <windows.h>

namespace qx917::win32 {

struct TWindowCreation {
  DWORD ExStyle = 0;
  const wchar_t* ClassName = nullptr;
  const wchar_t* Text = L"";
  DWORD Style = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  HWND Parent = nullptr;
  HMENU Menu = nullptr;  // a child's control ID
  void* Param = nullptr;
};

// CreateWindowExW with these settings in this module. Throws std::runtime_error("<what> cannot
// be created") when no window comes of it.
HWND CreateWindowOrThrow(const TWindowCreation& creation, const char* what);

}  // namespace qx917::win32
