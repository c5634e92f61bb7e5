// The pair of small arrow buttons at the right end of a spin field: up above, down below.
#pragma once

#include <QTimer>
#include <QWidget>

#include "ui/common/spin_repeat.h"

namespace qx917::qt {

// Draws the arrows and turns mouse presses into steps: on release over the arrow, and
// while held after a threshold (see SpinRepeat). Never takes the keyboard focus.
class TSpinButtons : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButtons(QWidget* parent = nullptr);

  // The arrow under a point of this widget: the upper half is Up, the lower half Down.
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
  void hideEvent(QHideEvent* event) override;

 private:
  void OnTimer();
  void Emit(ui::SpinArrow arrow);
  void Cancel();

  ui::SpinRepeat repeat_;
  QTimer timer_;
};

}  // namespace qx917::qt
