// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a screen reader gets from a TSpinEdit.
#pragma once

#include <QAccessibleWidget>

namespace qx917::qt {

class TSpinEdit;

// A spin button named after its label, with the field's text to read and edit and its number
// as the value: current is Value() (read from the text, so it may lie outside the range while
// typing), minimum and maximum are MinValue and MaxValue. The arrow buttons are drawn parts of
// the field, not objects of their own: stepping goes through the value.
class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface {
 public:
  explicit TSpinEditAccessible(TSpinEdit* field);

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Edits as pasting does: unfiltered, and not at all while EditorEnabled is off.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

  QVariant currentValue() const override;
  // Writes the value clamped to MinValue..MaxValue, as SetValue does.
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  TSpinEdit& Field() const;
  QPoint TextOrigin() const;
};

}  // namespace qx917::qt
