// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/label.h"

#include <QEvent>
#include <QResizeEvent>

#include "ui/common/component_geometry.h"

namespace qx917::qt {

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
}

bool TLabel::event(QEvent* event) {
  const bool handled = QLabel::event(event);
  if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange) FitCaption();
  return handled;
}

void TLabel::resizeEvent(QResizeEvent* event) {
  // Any size this did not give itself came from the layout.
  if (event->size() != fitted_) stored_ = event->size();
  QLabel::resizeEvent(event);
}

void TLabel::FitCaption() {
  if (size() != fitted_) stored_ = size();
  const QSize caption = sizeHint();
  const ui::LayoutSize shown = ui::ShownLabelSize({x(), y(), stored_.width(), stored_.height()},
                                                  caption.width(), caption.height());
  fitted_ = QSize(shown.Width, shown.Height);
  resize(fitted_);
}

}  // namespace qx917::qt
