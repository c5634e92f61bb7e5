// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a screen reader gets from the TFormMain window.
#pragma once

#include <QAccessibleWidget>

namespace qx917::qt {

class TFormMain;

// The window as a frame, insensitive while a modal box (the error box) blocks it; a screen
// reader is told when that changes.
class TFormMainAccessible : public QAccessibleWidget {
 public:
  explicit TFormMainAccessible(TFormMain* form);

  QAccessible::State state() const override;
};

}  // namespace qx917::qt
