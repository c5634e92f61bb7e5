#include "ui/qt/spin_buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/common/component_geometry.h"

namespace qx917::qt {

TSpinButtons::TSpinButtons(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, &TSpinButtons::OnTimer);
}

ui::SpinArrow TSpinButtons::ArrowAt(QPoint pos) const noexcept {
  return ui::ArrowAt(pos.x(), pos.y(), width(), height());
}

QRect TSpinButtons::ArrowRect(ui::SpinArrow arrow) const noexcept {
  const int upHeight = height() / 2;
  switch (arrow) {
    case ui::SpinArrow::Up:
      return {0, 0, width(), upHeight};
    case ui::SpinArrow::Down:
      return {0, upHeight, width(), height() - upHeight};
    case ui::SpinArrow::None:
      break;
  }
  return {};
}

void TSpinButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const ui::SpinArrow arrow : {ui::SpinArrow::Up, ui::SpinArrow::Down}) {
    const bool sunken = repeat_.Held() == arrow && repeat_.PointerIsOver();
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.rect = ArrowRect(arrow);
    bevel.state = (isEnabled() ? QStyle::State_Enabled : QStyle::State_None) |
                  (sunken ? QStyle::State_Sunken : QStyle::State_Raised);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);

    QStyleOption glyph;
    glyph.initFrom(this);
    glyph.rect = bevel.rect.adjusted(2, 1, -2, -1);
    if (sunken) glyph.rect.translate(1, 1);
    glyph.state = bevel.state;
    style()->drawPrimitive(
        arrow == ui::SpinArrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
        &glyph, &painter, this);
  }
}

void TSpinButtons::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || repeat_.Held() != ui::SpinArrow::None) {
    event->ignore();
    return;
  }
  const ui::SpinArrow arrow = ArrowAt(event->position().toPoint());
  if (arrow == ui::SpinArrow::None) return;
  repeat_.Press(arrow);
  timer_.start(repeat_.TimerIntervalMs());
  update();
  emit ArrowPressed();
}

void TSpinButtons::mouseMoveEvent(QMouseEvent* event) {
  if (repeat_.Held() == ui::SpinArrow::None) return;
  const bool over = ArrowAt(event->position().toPoint()) == repeat_.Held();
  if (over != repeat_.PointerIsOver()) {
    repeat_.PointerOver(over);
    update();
  }
}

void TSpinButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || repeat_.Held() == ui::SpinArrow::None) return;
  repeat_.PointerOver(ArrowAt(event->position().toPoint()) == repeat_.Held());
  const ui::SpinArrow stepped = repeat_.Release();
  timer_.stop();
  update();
  Emit(stepped);
}

void TSpinButtons::hideEvent(QHideEvent* event) {
  Cancel();
  QWidget::hideEvent(event);
}

void TSpinButtons::OnTimer() {
  const ui::SpinArrow stepped = repeat_.TimerFired();
  if (const int interval = repeat_.TimerIntervalMs(); interval != timer_.interval())
    timer_.setInterval(interval);
  Emit(stepped);
}

void TSpinButtons::Emit(ui::SpinArrow arrow) {
  if (arrow != ui::SpinArrow::None) emit Step(arrow == ui::SpinArrow::Up);
}

void TSpinButtons::Cancel() {
  repeat_.PointerOver(false);
  repeat_.Release();
  timer_.stop();
  update();
}

}  // namespace qx917::qt
