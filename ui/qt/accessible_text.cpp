// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/accessible_text.h"

#include <QFontMetrics>
#include <QWidget>

namespace qx917::qt {

// Maps between character offsets and screen positions in a line of text by the widget's font
// metrics; the point lookup tries each character's rectangle in turn and takes the first hit.
QRect ScreenCharacterRect(const QWidget& widget, const QString& text, QPoint origin, int offset) {
  if (offset < 0 || offset >= text.size()) return {};
  const QFontMetrics metrics = widget.fontMetrics();
  // The whole prefix is measured at once, so kerning inside it counts; at offset 0 it is empty and
  // left equals origin.x().
  const int left = origin.x() + metrics.horizontalAdvance(text.left(offset));
  const int width = metrics.horizontalAdvance(text.mid(offset, 1));
  return {widget.mapToGlobal(QPoint(left, origin.y())), QSize(width, metrics.height())};
}

int CharacterAtScreenPoint(const QWidget& widget, const QString& text, QPoint origin,
                           QPoint screenPoint) {
  for (int offset = 0; offset < text.size(); ++offset) {
    if (ScreenCharacterRect(widget, text, origin, offset).contains(screenPoint)) return offset;
  }
  return -1;
}

}  // namespace qx917::qt
