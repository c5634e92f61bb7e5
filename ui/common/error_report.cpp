// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/common/error_report.h"

#include <string>

#include "ui/common/app_rules.h"
#include "ui/common/floating_point.h"

namespace qx917::ui {

// Runs the steps in one try block, so a throw from any of them, or from building the text, skips
// the rest and ends in Beep.
void ReportError(std::exception_ptr error, ErrorReportSteps& steps) noexcept {
  ResetFloatingPointEnvironment();
  try {
    steps.RememberFocus();
    steps.ShowErrorBox(ErrorBoxText(error));
    if (steps.Reactivate()) steps.RestoreFocus();
  } catch (...) {
    steps.Beep();
  }
}

}  // namespace qx917::ui
