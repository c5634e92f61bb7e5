// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/number_format.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <string>

#include "ui/common/decimal_separator.h"

namespace qx917::qt {

TNumberFormat::TNumberFormat(LocaleItemReader readItem, QObject* parent)
    : QObject(parent), readItem_(std::move(readItem)) {
  if (!readItem_) readItem_ = [] { return QLocale::system().decimalPoint(); };
  Reload();
  // The change can be announced to the application or to any widget; watch them all.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

void TNumberFormat::Reload() {
  const QList<uint> item = readItem_().toUcs4();
  const std::u32string text(item.begin(), item.end());
  separator_ = ui::DecimalSeparatorFor(text);
}

bool TNumberFormat::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::LocaleChange) Reload();
  return QObject::eventFilter(watched, event);
}

}  // namespace qx917::qt
