// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

#include "ui/common/component_geometry.h"
#include "ui/common/focus_rules.h"
#include "ui/common/spin_keys.h"
#include "ui/qt/accessible.h"
#include "ui/qt/number_format.h"
#include "ui/qt/spin_buttons.h"
#include "ui/qt/typed_keys.h"

namespace qx917::qt {

namespace {

// An edit field whose text is the only store of its number; range_ turns text into values and
// values back into text. Keys are classified first and then step, beep, go to the window or reach
// QLineEdit, while the arrow buttons step through signals. Focus handling decides when to select
// all and when to put an out-of-range value back. enteredByMouse_ links the focus, press and arrow
// handlers, because a mouse entry is understood only once the press has landed.
std::u16string TextOf(const QLineEdit& edit) { return edit.text().toStdU16String(); }

ui::EntryCause EntryCauseOf(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      return ui::EntryCause::Keyboard;
    case Qt::MouseFocusReason:
      return ui::EntryCause::MousePressOnText;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      return ui::EntryCause::WindowReactivated;
    default:
      return ui::EntryCause::Programmatic;
  }
}

// Closing or opening a popup counts as a window switch, so the field's own context menu is not
// taken for a move to another control.
ui::FocusDestination DestinationOf(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
             ? ui::FocusDestination::OtherWindow
             : ui::FocusDestination::OtherControlOfWindow;
}

}  // namespace

Beep SystemBeep() {
  return [] { QApplication::beep(); };
}

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent), beep_(SystemBeep()), buttons_(new TSpinButtons(this)) {
  InstallAccessibleFactory();
  // Any text may be pasted in; the field has no length limit of its own.
  setMaxLength(std::numeric_limits<int>::max());
  // Text arrives through key presses only, so that the filter sees every typed character.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // Set before textChanged is connected, so the initial text sends no accessibility notice.
  setText(QString::fromStdU16String(range_.TextForValue(0)));
  connect(buttons_, &TSpinButtons::ArrowPressed, this, &TSpinEdit::OnArrowPressed);
  connect(buttons_, &TSpinButtons::Step, this, &TSpinEdit::StepBy);
  // The value is read from the text, so every text change may change it.
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Without an accessibility client the text need not be parsed on every change.
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent changed(this, Value());
    QAccessible::updateAccessibility(&changed);
  });
  PlaceButtons();
}

// The range is rebuilt whole and the text stays untouched. If the text is 50 and the maximum drops
// to 10, Value still gives 50 until the field is left or set.
void TSpinEdit::SetMinValue(std::int32_t value) {
  range_ = ui::SpinRange(value, range_.MaxValue(), range_.Increment());
}

void TSpinEdit::SetMaxValue(std::int32_t value) {
  range_ = ui::SpinRange(range_.MinValue(), value, range_.Increment());
}

void TSpinEdit::SetIncrement(std::int32_t value) {
  range_ = ui::SpinRange(range_.MinValue(), range_.MaxValue(), value);
}

std::int32_t TSpinEdit::Value() const { return range_.ReadValue(TextOf(*this)); }

// The 64-bit parameter lets a number such as 3000000000 reach the clamp instead of wrapping first.
void TSpinEdit::SetValue(std::int64_t value) {
  setText(QString::fromStdU16String(range_.TextForValue(value)));
}

// An empty beep is replaced, so beep_ can be called without a check.
void TSpinEdit::SetBeep(Beep beep) { beep_ = beep ? std::move(beep) : SystemBeep(); }

// Starts from what the text reads as now, typed edits included. With Increment 5 and MaxValue 100,
// a step up from 98 gives 100, not 103.
void TSpinEdit::StepBy(bool up) {
  setText(QString::fromStdU16String(range_.TextAfterStep(TextOf(*this), up)));
}

char32_t TSpinEdit::DecimalSeparator() const noexcept {
  return format_ ? format_->DecimalSeparator() : U'.';
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  const std::u32string typed = TypedCharacters(*event);
  ui::SpinKeyPress press;
  press.Key = event->key() == Qt::Key_Up     ? ui::SpinKey::Up
              : event->key() == Qt::Key_Down ? ui::SpinKey::Down
                                             : ui::SpinKey::Other;
  press.Alt = event->modifiers().testFlag(Qt::AltModifier);
  press.Ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  press.Paste = event->matches(QKeySequence::Paste);
  press.Cut = event->matches(QKeySequence::Cut);
  press.Typed = typed;
  switch (ui::ClassifySpinKey(press, editorEnabled_, DecimalSeparator())) {
    case ui::SpinKeyAction::StepUp:
    case ui::SpinKeyAction::StepDown:
      StepBy(press.Key == ui::SpinKey::Up);
      event->accept();
      return;
    case ui::SpinKeyAction::PassToWindow:
      // An ignored key event goes on to the parent widget; the accepted ones above stop here.
      event->ignore();
      return;
    case ui::SpinKeyAction::Refuse:
      beep_();
      event->accept();
      return;
    case ui::SpinKeyAction::PassToEditor:
      break;
  }
  // Only this path lets QLineEdit see the key, so whatever the classifier holds back cannot change
  // the text.
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  enteredByMouse_ = reason == Qt::MouseFocusReason;
  // QLineEdit selects on its own for the keyboard reasons only; AutoSelect decides here.
  const bool selectsByItself = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                               reason == Qt::ShortcutFocusReason;
  // The base handler gets a changed reason, while the selection rule below still uses the real
  // one.
  QFocusEvent neutral(QEvent::FocusIn, selectsByItself ? Qt::OtherFocusReason : reason);
  QLineEdit::focusInEvent(&neutral);
  // A mouse press may still turn out to be on an arrow button (OnArrowPressed decides then).
  if (ui::SelectsAllOnEntry(EntryCauseOf(reason), autoSelect_)) selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  enteredByMouse_ = false;
  if (ui::LeavesField(DestinationOf(event->reason()))) {
    // Nothing comes back when the text may stay. With MaxValue 100, "150" becomes "100". This runs
    // before the base handler, which can emit editingFinished, so listeners find the final text.
    if (const auto clamped = range_.TextAfterFocusLeaves(TextOf(*this)))
      setText(QString::fromStdU16String(*clamped));
  }
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
  // The press landed on the text, so the question is settled and QLineEdit places the caret.
  enteredByMouse_ = false;
  QLineEdit::mousePressEvent(event);
}

void TSpinEdit::OnArrowPressed() {
  // The press has given this field the focus already (Qt walks up from the button to the
  // first parent that takes focus on click); for the arrow button that is an entry.
  const bool entry = enteredByMouse_ || !hasFocus();
  // Cleared once read, so the next arrow press in a focused field is no entry and leaves the
  // selection alone.
  enteredByMouse_ = false;
  // Taking the focus runs focusInEvent, which applies the selection rule itself. Only a field that
  // got the focus from this very press needs selecting here.
  if (!hasFocus())
    setFocus(Qt::OtherFocusReason);
  else if (entry && ui::SelectsAllOnEntry(ui::EntryCause::ArrowButton, autoSelect_))
    selectAll();
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceButtons();
}

// Puts the buttons inside the frame at the right end. With width 120, height 24, border 1 and
// buttons 15 wide, they start at x 104, y 1 and are 22 high.
void TSpinEdit::PlaceButtons() {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  const int innerHeight = height() - 2 * border;
  const int buttonsWidth = ui::SpinButtonsWidth(height());
  buttons_->setGeometry(width() - border - buttonsWidth, border, buttonsWidth, innerHeight);
  // Keeps the text from running under the buttons; the accessible interface subtracts the same
  // margins to find where the text starts.
  setTextMargins(0, 0, buttonsWidth, 0);
}

}  // namespace qx917::qt
