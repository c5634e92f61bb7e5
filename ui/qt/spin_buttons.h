// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The pair of small arrow buttons at the right end of a spin field: up above, down below.
#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/common/spin_pointer.h"

namespace qx917::qt {

// Forwards its pointer events to ui::SpinPointer, carries out what it says (enter the field,
// run the repeat timer, step) and draws each arrow as it says. Never takes the keyboard focus.
class TSpinButtons : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButtons(QWidget* parent = nullptr);

  // The arrow under a point of this widget and an arrow's rectangle (ui::SpinArrowRect).
  ui::SpinArrow ArrowAt(QPoint pos) const noexcept;
  QRect ArrowRect(ui::SpinArrow arrow) const noexcept;

 signals:
  // An arrow was pressed with the left button (nothing has stepped yet).
  void ArrowPressed();
  // One step, up or down.
  void Step(bool up);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Apply(const ui::SpinPointerEffect& effect);

  ui::SpinPointer pointer_;
  QTimer timer_;
};

}  // namespace qx917::qt
