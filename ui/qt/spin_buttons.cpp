// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/spin_buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/common/component_geometry.h"

namespace qx917::qt {

// Turns mouse input over the two arrows into steps for a field. The handlers give pointer_ the
// position with the widget's current size, and the effect it returns goes through Apply, which
// emits the signals, runs the timer and asks for a repaint. Timer ticks take the same route, so
// repeated steps need no path of their own. paintEvent only reads pointer_.
TSpinButtons::TSpinButtons(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
  // Moves with no button held tell which arrow is hot.
  setMouseTracking(true);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, [this] { Apply(pointer_.TimerFired()); });
}

ui::SpinArrow TSpinButtons::ArrowAt(QPoint pos) const noexcept {
  return ui::ArrowAt(pos.x(), pos.y(), width(), height());
}

QRect TSpinButtons::ArrowRect(ui::SpinArrow arrow) const noexcept {
  const ui::LayoutRect r = ui::SpinArrowRect(arrow, width(), height());
  return {r.Left, r.Top, r.Width, r.Height};
}

void TSpinButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const ui::SpinArrow arrow : {ui::SpinArrow::Up, ui::SpinArrow::Down}) {
    const ui::ArrowLook look = pointer_.LookOf(arrow, isEnabled());
    const bool sunken = look == ui::ArrowLook::Pressed;
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.rect = ArrowRect(arrow);
    bevel.state = (look != ui::ArrowLook::Disabled ? QStyle::State_Enabled : QStyle::State_None) |
                  (sunken ? QStyle::State_Sunken : QStyle::State_Raised) |
                  (look == ui::ArrowLook::Hot ? QStyle::State_MouseOver : QStyle::State_None);
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &painter, this);

    QStyleOption glyph;
    glyph.initFrom(this);
    // The glyph sits inside the bevel: a 16 by 10 arrow leaves it 12 by 8. A pressed one then
    // moves a pixel right and down with the sunken bevel.
    glyph.rect = bevel.rect.adjusted(2, 1, -2, -1);
    if (sunken) glyph.rect.translate(1, 1);
    glyph.state = bevel.state;
    style()->drawPrimitive(
        arrow == ui::SpinArrow::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
        &glyph, &painter, this);
  }
}

void TSpinButtons::mousePressEvent(QMouseEvent* event) {
  // Ignoring the event passes it on to the parent widget. A second press while an arrow is held
  // must not start another.
  if (event->button() != Qt::LeftButton || pointer_.Held() != ui::SpinArrow::None) {
    event->ignore();
    return;
  }
  const QPoint at = event->position().toPoint();
  Apply(pointer_.Press(at.x(), at.y(), width(), height()));
}

void TSpinButtons::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  Apply(pointer_.Move(at.x(), at.y(), width(), height()));
}

void TSpinButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  Apply(pointer_.Release(at.x(), at.y(), width(), height()));
}

void TSpinButtons::leaveEvent(QEvent* event) {
  Apply(pointer_.Leave());
  QWidget::leaveEvent(event);
}

void TSpinButtons::hideEvent(QHideEvent* event) {
  // A widget hidden in the middle of a press may never see the release, so the press is ended
  // here.
  Apply(pointer_.Cancel());
  QWidget::hideEvent(event);
}

void TSpinButtons::Apply(const ui::SpinPointerEffect& effect) {
  // Qt holds the pointer for the pressed widget by itself: Capture needs nothing here.
  if (effect.EnterField) emit ArrowPressed();
  // Three cases: stop, start again with a new interval, or leave a running timer as it is. The
  // timer is not single-shot, so one start keeps ticking until a later effect changes it.
  if (effect.Timer == ui::SpinPointerEffect::kTimerStop) {
    timer_.stop();
  } else if (effect.Timer > 0) {
    timer_.start(effect.Timer);
  }
  if (effect.Redraw) update();
  // Last, because directly connected slots run inside the emit, after the timer is set.
  if (effect.Step != ui::SpinArrow::None) emit Step(effect.Step == ui::SpinArrow::Up);
}

}  // namespace qx917::qt
