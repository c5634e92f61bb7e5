// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/static_text_accessible.h"

#include "ui/qt/accessible_text.h"
#include "ui/qt/static_text.h"

namespace qx917::qt {

// EditableText with the read-only state is what AT-SPI calls a read-only "text": a "label"
// role would make screen readers speak the name ("PMul:") instead of the result.
TStaticTextAccessible::TStaticTextAccessible(TStaticText* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

const TStaticText& TStaticTextAccessible::Field() const {
  return *static_cast<const TStaticText*>(widget());
}

QAccessible::State TStaticTextAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.selectableText = false;
  return state;
}

QString TStaticTextAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Field().Text();
  return QAccessibleWidget::text(kind);
}

void* TStaticTextAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void TStaticTextAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString TStaticTextAccessible::text(int startOffset, int endOffset) const {
  const QString& all = Field().Text();
  if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) return {};
  return all.mid(startOffset, endOffset - startOffset);
}

int TStaticTextAccessible::characterCount() const {
  return static_cast<int>(Field().Text().size());
}

// The field draws its text left- and top-aligned in its contents rectangle.
QPoint TStaticTextAccessible::TextOrigin() const { return Field().contentsRect().topLeft(); }

QRect TStaticTextAccessible::characterRect(int offset) const {
  return ScreenCharacterRect(Field(), Field().Text(), TextOrigin(), offset);
}

int TStaticTextAccessible::offsetAtPoint(const QPoint& point) const {
  return CharacterAtScreenPoint(Field(), Field().Text(), TextOrigin(), point);
}

QString TStaticTextAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace qx917::qt
