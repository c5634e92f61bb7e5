// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What a screen reader gets from a TStaticText.
#pragma once

#include <QAccessibleWidget>

namespace qx917::qt {

class TStaticText;

// A read-only text object named after the label whose buddy the field is, whose text is the
// field's text through the accessible text interface (the one Linux screen readers read).
class TStaticTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TStaticTextAccessible(TStaticText* field);

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Nothing to select and no caret: the field never takes the focus.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  const TStaticText& Field() const;
  QPoint TextOrigin() const;
};

}  // namespace qx917::qt
