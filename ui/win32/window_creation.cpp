// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Alone in its file: the window tests link a copy that fails on demand in its place.
#include "ui/win32/window_creation.h"

#include <stdexcept>
#include <string>

namespace qx917::win32 {

HWND CreateWindowOrThrow(const TWindowCreation& c, const char* what) {
  HWND window = CreateWindowExW(c.ExStyle, c.ClassName, c.Text, c.Style, c.X, c.Y, c.Width,
                                c.Height, c.Parent, c.Menu, GetModuleHandleW(nullptr), c.Param);
  if (window == nullptr) throw std::runtime_error(std::string(what) + " cannot be created");
  return window;
}

}  // namespace qx917::win32
