// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Where a C++ exception stops: at our window procedures, before it could unwind through
// user32's frames, it is handed to the application's one error handler.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>

namespace qx917::win32 {

// The handler every caught exception goes to; TApplication installs its own. Without one the
// exception is answered with a beep only.
using ExceptionHandler = std::function<void(std::exception_ptr)>;
void SetExceptionHandler(ExceptionHandler handler);

// Hands the exception being handled to the handler. Call only inside a catch block.
void HandleCurrentException() noexcept;

// Runs a window procedure's body; an exception goes to the handler and `onError` is returned.
template <typename Body>
LRESULT Guarded(Body&& body, LRESULT onError = 0) noexcept {
  try {
    return body();
  } catch (...) {
    HandleCurrentException();
    return onError;
  }
}

}  // namespace qx917::win32
