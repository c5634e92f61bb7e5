// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/spin_edit_accessible.h"

#include <QStyle>
#include <algorithm>

#include "ui/qt/accessible_text.h"
#include "ui/qt/spin_edit.h"

namespace qx917::qt {

namespace {

// QLineEdit keeps this many pixels between its text area's edge and the text.
constexpr int kLineEditTextMargin = 2;

}  // namespace

// Presents the field to assistive tools as a spin button with editable text and a numeric value.
// Nothing is stored here: queries read the field at the time of the call. Text edits all end in
// replaceText, which holds the permission check and the clamping of offsets, while numeric writes
// go through SetValue. Character geometry is worked out from TextOrigin.
TSpinEditAccessible::TSpinEditAccessible(TSpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

// The cast holds because the constructor takes nothing but a TSpinEdit.
TSpinEdit& TSpinEditAccessible::Field() const { return *static_cast<TSpinEdit*>(widget()); }

QAccessible::State TSpinEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !Field().isReadOnly();
  state.readOnly = Field().isReadOnly();
  state.selectableText = true;
  return state;
}

QString TSpinEditAccessible::text(QAccessible::Text kind) const {
  // Gives the text as it stands, even when it does not read as a number; currentValue gives the
  // parsed one.
  if (kind == QAccessible::Value) return Field().text();
  return QAccessibleWidget::text(kind);
}

void TSpinEditAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // Replaces the whole text through replaceText, so a field that refuses edits refuses this too.
  replaceText(0, characterCount(), text);
}

// The caller turns the void pointer straight back into the interface type it asked for. Each base
// sits at its own address within the object, so the cast to that base must come first; a plain
// this would point at the wrong one.
void* TSpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

void TSpinEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
  // The field has at most one selection, index 0. In other cases both offsets stay 0.
  if (selectionIndex != 0 || !Field().hasSelectedText()) return;
  *startOffset = Field().selectionStart();
  *endOffset = Field().selectionEnd();
}

int TSpinEditAccessible::selectionCount() const { return Field().hasSelectedText() ? 1 : 0; }

// With a single selection to hold, adding one replaces the current one.
void TSpinEditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void TSpinEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Field().deselect();
}

void TSpinEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  // QLineEdit wants a start and a length: offsets 2 and 5 become 2 and 3.
  Field().setSelection(startOffset, endOffset - startOffset);
}

int TSpinEditAccessible::cursorPosition() const { return Field().cursorPosition(); }

void TSpinEditAccessible::setCursorPosition(int position) { Field().setCursorPosition(position); }

QString TSpinEditAccessible::text(int startOffset, int endOffset) const {
  const QString all = Field().text();
  // An end past the text is allowed, since mid cuts it off: 1 to 10 of "123" gives "23".
  if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) return {};
  return all.mid(startOffset, endOffset - startOffset);
}

int TSpinEditAccessible::characterCount() const { return static_cast<int>(Field().text().size()); }

// Where QLineEdit draws an unscrolled, left-aligned, vertically centred line.
QPoint TSpinEditAccessible::TextOrigin() const {
  const TSpinEdit& field = Field();
  const int frame = field.hasFrame()
                        ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
                        : 0;
  const QRect area =
      field.rect().adjusted(frame, frame, -frame, -frame).marginsRemoved(field.textMargins());
  // The added 1 rounds an odd remainder up: a 20 pixel area with a 15 pixel font puts the text 3
  // pixels down, not 2.
  const int top = area.top() + (area.height() - field.fontMetrics().height() + 1) / 2;
  return {area.left() + kLineEditTextMargin, top};
}

QRect TSpinEditAccessible::characterRect(int offset) const {
  return ScreenCharacterRect(Field(), Field().text(), TextOrigin(), offset);
}

int TSpinEditAccessible::offsetAtPoint(const QPoint& point) const {
  return CharacterAtScreenPoint(Field(), Field().text(), TextOrigin(), point);
}

void TSpinEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // QLineEdit scrolls to keep the caret visible: the end first, then the start.
  Field().setCursorPosition(endIndex);
  // Coming last, the start wins when the range is wider than the field, and the caret stays there.
  Field().setCursorPosition(startIndex);
}

QString TSpinEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  // The text has no formatting of its own, so one run without attributes covers it all.
  return {};
}

void TSpinEditAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, QString());
}

void TSpinEditAccessible::insertText(int offset, const QString& text) {
  // An empty range at offset removes nothing, so the replacement is a pure insertion.
  replaceText(offset, offset, text);
}

void TSpinEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  TSpinEdit& field = Field();
  // The same two switches guard insertion, deletion and replacement, as all of them come through
  // here.
  if (!field.EditorEnabled() || field.isReadOnly()) return;
  QString all = field.text();
  const int start = std::clamp(startOffset, 0, static_cast<int>(all.size()));
  // Clamping against start keeps the length from going negative. Replacing 2 to 99 of "1234" with
  // "5" clamps the end to 4 and gives "125".
  const int end = std::clamp(endOffset, start, static_cast<int>(all.size()));
  all.replace(start, end - start, text);
  field.setText(all);
  // setText leaves the caret at the end of the text; this moves it to just after the new part.
  field.setCursorPosition(start + static_cast<int>(text.size()));
}

QVariant TSpinEditAccessible::currentValue() const { return Field().Value(); }

void TSpinEditAccessible::setCurrentValue(const QVariant& value) {
  // A QVariant that does not convert gives 0, which SetValue then clamps: with limits 5 and 10,
  // the field shows 5.
  Field().SetValue(value.toLongLong());
}

QVariant TSpinEditAccessible::maximumValue() const { return Field().MaxValue(); }

QVariant TSpinEditAccessible::minimumValue() const { return Field().MinValue(); }

QVariant TSpinEditAccessible::minimumStepSize() const { return Field().Increment(); }

}  // namespace qx917::qt
