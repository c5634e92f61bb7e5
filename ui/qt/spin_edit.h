// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TSpinEdit: a one-line edit field with a pair of arrow buttons that holds a number.
#pragma once

#include <QLineEdit>
#include <cstdint>

#include "ui/common/spin_rules.h"
#include "ui/qt/beep.h"

namespace qx917::qt {

class TNumberFormat;
class TSpinButtons;

// The text is the truth: Value reads it (see SpinRange::ReadValue) and never changes it.
// Leaving the field for another control of the window puts a value read outside
// MinValue..MaxValue back to the nearer limit. Up/Down keys and the arrow buttons step.
// Typed characters are filtered with a beep (IsAcceptedTypedCharacter); pasting is not.
// A screen reader reads it as a spin button with this value (TSpinEditAccessible).
class TSpinEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
  Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE SetEditorEnabled)
  Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  std::int32_t MinValue() const noexcept { return range_.MinValue(); }
  std::int32_t MaxValue() const noexcept { return range_.MaxValue(); }
  std::int32_t Increment() const noexcept { return range_.Increment(); }
  void SetMinValue(std::int32_t value);
  void SetMaxValue(std::int32_t value);
  void SetIncrement(std::int32_t value);

  // The value the text reads as: not clamped; MinValue when the text does not read.
  std::int32_t Value() const;
  // Writes the decimal text of value clamped to MinValue..MaxValue.
  void SetValue(std::int64_t value);

  // When off, typing is refused with a beep and pasting does nothing; stepping still works.
  bool EditorEnabled() const noexcept { return editorEnabled_; }
  void SetEditorEnabled(bool on) noexcept { editorEnabled_ = on; }
  // When on, every entry into the field except a mouse press on its text selects all text.
  bool AutoSelect() const noexcept { return autoSelect_; }
  void SetAutoSelect(bool on) noexcept { autoSelect_ = on; }

  // Where the typed-character filter takes the decimal separator from; '.' without one.
  // The format must outlive the field.
  void SetNumberFormat(const TNumberFormat* format) noexcept { format_ = format; }
  // How a refused character is answered; SystemBeep() by default.
  void SetBeep(Beep beep);

  // One step up or down: Value + or - Increment, exact, then clamped.
  void StepBy(bool up);

  TSpinButtons* Buttons() const noexcept { return buttons_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnArrowPressed();
  void PlaceButtons();
  char32_t DecimalSeparator() const noexcept;

  ui::SpinRange range_{0, 0, 1};
  bool editorEnabled_ = true;
  bool autoSelect_ = true;
  // Set when a mouse press gave the field the focus and it is not yet known whether the
  // press hit the text (caret goes there) or an arrow button (an entry: select all).
  bool enteredByMouse_ = false;
  const TNumberFormat* format_ = nullptr;
  Beep beep_;
  TSpinButtons* buttons_;
};

}  // namespace qx917::qt
