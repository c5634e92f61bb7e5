// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TApplication: the application object; reports every error raised while an event is handled.
#pragma once

#include <QApplication>
#include <QString>
#include <string>

namespace qx917::qt {

// An exception out of an event handler does not end the program: notify() catches it, of any
// type (ui::ExceptionMessage gives its text),
// shows the standard error box titled Title(), then re-activates the window that was active
// and gives its focus back to the widget that had it.
// The application font, which the error box and tool tips use, follows the desktop's font when
// the desktop's look changes, even after the program has set the application font itself.
class TApplication : public QApplication {
  Q_OBJECT

 public:
  // `title` becomes the application name too; argc and argv must outlive the object.
  TApplication(int& argc, char** argv, const QString& title);

  const QString& Title() const noexcept { return title_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void FollowDesktopFont();
  void ReportError(const std::string& message);

  QString title_;
};

}  // namespace qx917::qt
