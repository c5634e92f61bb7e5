// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/label.h"

#include <QEvent>
#include <QFontMetrics>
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
  const QSize caption = CaptionSize();
  const ui::LayoutSize shown = ui::ShownLabelSize({x(), y(), stored_.width(), stored_.height()},
                                                  caption.width(), caption.height());
  fitted_ = QSize(shown.Width, shown.Height);
  resize(fitted_);
}

QSize TLabel::CaptionSize() const {
  // What QLabel::sizeHint gives for a caption that neither wraps nor has a frame, measured
  // once: sizeHint lays the caption out three times, for the minimum size hint too.
  int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  if (buddy() != nullptr) flags |= Qt::TextShowMnemonic;
  const QMargins margins = contentsMargins();
  const int across = 2 * margin() + margins.left() + margins.right();
  const int down = 2 * margin() + margins.top() + margins.bottom();
  const QRect text = fontMetrics().boundingRect(0, 0, 2000 - across, 2000, flags, this->text());
  return {text.width() + across, text.height() + down};
}

}  // namespace qx917::qt
