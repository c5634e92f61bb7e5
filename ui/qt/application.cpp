// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/application.h"

#include <QFontDatabase>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "ui/common/app_rules.h"
#include "ui/common/floating_point.h"
#include "ui/qt/error_box.h"
#include "ui/qt/error_guard.h"

namespace qx917::qt {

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
  // Whatever raised the error, the box and the next command start from the default environment.
  ui::ResetFloatingPointEnvironment();
  try {
    const QPointer<QWidget> window = activeWindow();
    const QPointer<QWidget> focus = focusWidget();
    ShowErrorBox(window, title_, ui::ExceptionMessage(error));
    // Without a window manager nothing gives the window the focus back when the box goes.
    if (window) window->activateWindow();
    if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
  } catch (...) {
    beep();
  }
}

}  // namespace qx917::qt
