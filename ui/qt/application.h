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

  // Reports `error` (ui::ReportError): the standard error box titled Title(), then the window
  // that was active is activated again and its focus widget gets the focus back.
  void HandleException(std::exception_ptr error) noexcept;

 private:
  void FollowDesktopFont();

  QString title_;
};

}  // namespace qx917::qt
