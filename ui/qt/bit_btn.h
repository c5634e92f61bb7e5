// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TBitBtn: the command button.
#pragma once

#include <QKeySequence>
#include <QPushButton>

namespace qx917::qt {

// Click() is emitted for each of these (ui::ClassifyButtonKey decides the keys), and for nothing
// else:
//  - a left click (press and release over the button; the press takes the focus),
//  - Space pressed and released while it has the focus,
//  - Enter or Return without Shift, Ctrl or Alt while it has the focus,
//  - its access key typed plainly ('c' or 'C' for "&Calculate") while it has the focus,
//  - Alt+access key, with or without Shift, anywhere in its window: at once, and the
//    focus stays where it is (the Shift variant follows the caption the button has when it
//    is polished or shown).
// Never a default or cancel button. A handler that may throw is connected to Click() through
// Guarded (error_guard.h): no exception may leave a slot.
class TBitBtn : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtn(QWidget* parent = nullptr);

 signals:
  void Click();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void GrabShiftedAccessKey();

  QKeySequence shiftedAccessKey_;
  int shiftedAccessKeyId_ = 0;
};

}  // namespace qx917::qt
