// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/error_box.h"

#include <QMessageBox>

namespace qx917::qt {

// Runs the box from the stack in its own nested event loop, with the text set to plain so that
// markup-like characters show literally.
void ShowErrorBox(QWidget* parent, const QString& title, std::string_view text) {
  QMessageBox box(QMessageBox::Critical, title,
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace qx917::qt
