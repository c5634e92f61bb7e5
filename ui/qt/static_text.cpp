// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/static_text.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

#include "ui/common/component_geometry.h"
#include "ui/qt/accessible.h"

namespace qx917::qt {

TStaticText::TStaticText(QWidget* parent) : QFrame(parent) {
  InstallAccessibleFactory();
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void TStaticText::SetText(const QString& text) {
  if (text == text_) return;
  const QString old = text_;
  text_ = text;
  FitText();
  UpdateToolTip();
  update();
  // A screen reader announces the new result from this.
  QAccessibleTextUpdateEvent changed(this, 0, old, text_);
  QAccessible::updateAccessibility(&changed);
}

void TStaticText::SetRoom(int room) {
  room_ = room;
  FitText();
  UpdateToolTip();
}

void TStaticText::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                        palette(), isEnabled(), text_, foregroundRole());
}

void TStaticText::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (width() != fittedWidth_) {
    // A width from the layout: the text is fitted to it anew.
    FitText();
    UpdateToolTip();
  }
}

void TStaticText::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    FitText();
    UpdateToolTip();
  }
}

void TStaticText::FitText() {
  // Any width this did not set came from the layout (its resize event may still be pending).
  if (width() != fittedWidth_) storedWidth_ = width();
  const int frame = width() - contentsRect().width();
  const int needed = fontMetrics().horizontalAdvance(text_) + frame;
  const ui::ResultFit fit = ui::FitResult(storedWidth_, needed, room_);
  cut_ = fit.Cut;
  if (fit.Width == width()) return;
  fittedWidth_ = fit.Width;
  resize(fit.Width, height());
}

void TStaticText::UpdateToolTip() { setToolTip(cut_ ? text_ : QString()); }

}  // namespace qx917::qt
