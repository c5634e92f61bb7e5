// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The number-format setting that the window follows: the decimal separator of the user's locale.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace qx917::qt {

// Holds the current decimal separator; reads it at construction and again whenever Qt
// announces a locale change (QEvent::LocaleChange to any object of the application).
class TNumberFormat : public QObject {
  Q_OBJECT

 public:
  // The locale's decimal-separator item, by default QLocale::system().decimalPoint().
  using LocaleItemReader = std::function<QString()>;

  explicit TNumberFormat(LocaleItemReader readItem = {}, QObject* parent = nullptr);

  // The item when it is exactly one character, else '.'.
  char32_t DecimalSeparator() const noexcept { return separator_; }

  // Reads the locale item again.
  void Reload();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LocaleItemReader readItem_;
  char32_t separator_ = U'.';
};

}  // namespace qx917::qt
