// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TApplication: the application object; reports every error raised while an event is handled.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>

namespace qx917::qt {

// An error never ends the program: a slot that may throw is connected through Guarded
// (error_guard.h), an event handler's exception is caught in notify(), and either way
// HandleException shows it.
// The application font, which the error box and tool tips use, follows the desktop's font when
// the desktop's look changes, even after the program has set the application font itself.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  // `title` becomes the application name too; argc and argv must outlive the object.
  TApplication(int& argc, char** argv, const QString& title);

  const QString& Title() const noexcept { return title_; }

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows `error`, of any type (ui::ExceptionMessage gives its text), in the standard error box
  // titled Title(), then re-activates the window that was active and gives its focus back to
  // the widget that had it. A box that cannot be shown is answered with a beep.
  void HandleException(std::exception_ptr error) noexcept;

 private:
  void FollowDesktopFont();

  QString title_;
};

}  // namespace qx917::qt
