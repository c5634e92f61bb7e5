// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/error_guard.h"

#include <QApplication>
#include <exception>

#include "ui/qt/application.h"

namespace qx917::qt {

// Passes the exception in flight, as a std::exception_ptr, to the running TApplication; a null
// instance or another class gets the beep instead.
void HandleCurrentException() noexcept {
  if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance())) {
    application->HandleException(std::current_exception());
    return;
  }
  QApplication::beep();
}

}  // namespace qx917::qt
