// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/win32/exception_boundary.h"

#include <utility>

namespace qx917::win32 {
namespace {

ExceptionHandler& Handler() {
  static ExceptionHandler handler;
  return handler;
}

}  // namespace

void SetExceptionHandler(ExceptionHandler handler) { Handler() = std::move(handler); }

void HandleCurrentException() noexcept {
  try {
    if (Handler()) {
      Handler()(std::current_exception());
      return;
    }
  } catch (...) {
    // The handler failed too (no memory for the box): all that is left is the beep below.
  }
  MessageBeep(MB_ICONHAND);
}

}  // namespace qx917::win32
