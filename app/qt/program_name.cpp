// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "app/qt/program_name.h"

#include <QFileInfo>
#include <QString>

namespace qx917::app {

// Lets QFileInfo cut off the directory, so "/opt/bin/calc" gives "calc"; a path ending in a slash
// has no file name and takes the fallback too.
std::u16string ExecutableFileName(const char* argv0) {
  const QString name =
      argv0 == nullptr ? QString() : QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
  return (name.isEmpty() ? QStringLiteral("qx917calc") : name).toStdU16String();
}

}  // namespace qx917::app
