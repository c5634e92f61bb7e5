// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What happens after an error has reached a front end's error handler, in the one order every
// front end keeps; a toolkit only carries out the steps.
#pragma once

#include <exception>
#include <string_view>

namespace qx917::ui {

// A front end's side of showing an error.
class ErrorReportSteps {
 public:
  // Notes the active window and the control in it that has the focus.
  virtual void RememberFocus() = 0;
  // Shows the standard error box with `text` (UTF-8), modal, and returns when it is closed.
  virtual void ShowErrorBox(std::string_view text) = 0;
  // Activates the noted window again, as without a window manager nothing else does; false
  // when it is gone or cannot be active, and then the focus is left where it is.
  virtual bool Reactivate() = 0;
  // Gives the focus back to the noted control.
  virtual void RestoreFocus() = 0;
  // The answer when a step failed (no memory for the box): the error goes unshown, and it
  // ends nothing.
  virtual void Beep() noexcept = 0;

 protected:
  ~ErrorReportSteps() = default;
};

// Reports `error`, of any type: resets the floating-point environment (the box and the next
// command start from the default one), then RememberFocus, ShowErrorBox(ErrorBoxText(error)),
// Reactivate and, when that succeeded, RestoreFocus; Beep when a step throws. Never throws.
void ReportError(std::exception_ptr error, ErrorReportSteps& steps) noexcept;

}  // namespace qx917::ui
