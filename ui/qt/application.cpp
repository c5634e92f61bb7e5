// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/application.h"

#include <QFontDatabase>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "ui/common/error_report.h"
#include "ui/qt/error_box.h"
#include "ui/qt/error_guard.h"

namespace qx917::qt {
namespace {

// The error report's steps on Qt's active window and focus widget.
class TErrorSteps final : public ui::ErrorReportSteps {
 public:
  explicit TErrorSteps(const QString& title) : title_(title) {}

  void RememberFocus() override {
    window_ = QApplication::activeWindow();
    focus_ = QApplication::focusWidget();
  }
  void ShowErrorBox(std::string_view text) override { qt::ShowErrorBox(window_, title_, text); }
  bool Reactivate() override {
    if (!window_) return false;
    window_->activateWindow();
    return true;
  }
  void RestoreFocus() override {
    if (focus_) focus_->setFocus(Qt::ActiveWindowFocusReason);
  }
  void Beep() noexcept override { QApplication::beep(); }

 private:
  const QString& title_;
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

}  // namespace

TApplication::TApplication(int& argc, char** argv, const QString& title)
    : QApplication(argc, argv), title_(title) {
  // Not the display name: Qt would append that to every window caption.
  setApplicationName(title_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Each window hears of a new look of the desktop; Qt itself takes the desktop's new font only
  // while no one has ever set the application font.
  if (event->type() == QEvent::ThemeChange && receiver->isWindowType()) FollowDesktopFont();
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    // An event handler's error; a command's never gets here (Guarded).
    HandleCurrentException();
  }
  return false;
}

void TApplication::FollowDesktopFont() {
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  if (font() != desktop) setFont(desktop);
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
  TErrorSteps steps(title_);
  ui::ReportError(error, steps);
}

}  // namespace qx917::qt
