// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What every front end does after an error, step by step.
#include "ui/common/error_report.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/math_errors.h"

namespace qx917::ui {
namespace {

// Notes each step; the box notes its text and the floating-point state it was shown in.
struct RecordedSteps : ErrorReportSteps {
  std::vector<std::string> steps;
  bool reactivates = true;
  bool boxFails = false;
  int roundingAtBox = -1;
  bool flagsAtBox = true;

  void RememberFocus() override { steps.push_back("RememberFocus"); }
  void ShowErrorBox(std::string_view text) override {
    roundingAtBox = std::fegetround();
    flagsAtBox = std::fetestexcept(FE_ALL_EXCEPT) != 0;
    if (boxFails) throw std::bad_alloc();
    steps.push_back("ShowErrorBox " + std::string(text));
  }
  bool Reactivate() override {
    steps.push_back("Reactivate");
    return reactivates;
  }
  void RestoreFocus() override { steps.push_back("RestoreFocus"); }
  void Beep() noexcept override { steps.push_back("Beep"); }
};

TEST(ReportError, RemembersShowsReactivatesRestores) {
  RecordedSteps steps;
  ReportError(std::make_exception_ptr(EOverflow()), steps);
  EXPECT_EQ(steps.steps, (std::vector<std::string>{"RememberFocus",
                                                   "ShowErrorBox Gleitkomma\xC3\xBC"
                                                   "berlauf.",
                                                   "Reactivate", "RestoreFocus"}));
}

TEST(ReportError, AnythingThrownShowsUnknownError) {
  RecordedSteps steps;
  ReportError(std::make_exception_ptr(42), steps);
  ASSERT_EQ(steps.steps.size(), 4u);
  EXPECT_EQ(steps.steps[1], "ShowErrorBox Unknown error.");
}

TEST(ReportError, TheFocusStaysWhereItIsWhenTheWindowCannotComeBack) {
  RecordedSteps steps;
  steps.reactivates = false;
  ReportError(std::make_exception_ptr(std::runtime_error("Kaputt")), steps);
  EXPECT_EQ(steps.steps,
            (std::vector<std::string>{"RememberFocus", "ShowErrorBox Kaputt.", "Reactivate"}));
}

TEST(ReportError, ABoxThatFailsIsABeepAndNothingLeaves) {
  RecordedSteps steps;
  steps.boxFails = true;
  ReportError(std::make_exception_ptr(EZeroDivide()), steps);
  EXPECT_EQ(steps.steps, (std::vector<std::string>{"RememberFocus", "Beep"}));
}

// The box and the next command start from the default environment, whatever the failed one
// left behind.
TEST(ReportError, TheBoxComesAfterTheFloatingPointEnvironmentIsReset) {
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  ASSERT_EQ(std::feraiseexcept(FE_INEXACT), 0);
  RecordedSteps steps;
  ReportError(std::make_exception_ptr(EInvalidOp()), steps);
  EXPECT_EQ(steps.roundingAtBox, FE_TONEAREST);
  EXPECT_FALSE(steps.flagsAtBox);
  std::fesetenv(FE_DFL_ENV);
}

}  // namespace
}  // namespace qx917::ui
