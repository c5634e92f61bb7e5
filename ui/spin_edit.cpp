#include "ui/spin_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <limits>

#include "ui/number_format.h"
#include "ui/spin_buttons.h"
#include "ui/typed_keys.h"

namespace qx917::ui {

namespace {

// The buttons' width at the stored text height; it grows with the field's height.
constexpr int kButtonsWidth = 15;
constexpr int kStoredFieldHeight = 22;

std::u16string TextOf(const QLineEdit& edit) {
  return edit.text().toStdU16String();
}

}  // namespace

Beep SystemBeep() {
  return [] { QApplication::beep(); };
}

TSpinEdit::TSpinEdit(QWidget* parent)
    : QLineEdit(parent), beep_(SystemBeep()), buttons_(new TSpinButtons(this)) {
  // Any text may be pasted in; the field has no length limit of its own.
  setMaxLength(std::numeric_limits<int>::max());
  // Text arrives through key presses only, so that the filter sees every typed character.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setText(QString::fromStdU16String(range_.TextForValue(0)));
  connect(buttons_, &TSpinButtons::ArrowPressed, this, &TSpinEdit::OnArrowPressed);
  connect(buttons_, &TSpinButtons::Step, this, &TSpinEdit::StepBy);
  PlaceButtons();
}

void TSpinEdit::SetMinValue(std::int32_t value) {
  range_ = SpinRange(value, range_.MaxValue(), range_.Increment());
}

void TSpinEdit::SetMaxValue(std::int32_t value) {
  range_ = SpinRange(range_.MinValue(), value, range_.Increment());
}

void TSpinEdit::SetIncrement(std::int32_t value) {
  range_ = SpinRange(range_.MinValue(), range_.MaxValue(), value);
}

std::int32_t TSpinEdit::Value() const {
  return range_.ReadValue(TextOf(*this));
}

void TSpinEdit::SetValue(std::int64_t value) {
  setText(QString::fromStdU16String(range_.TextForValue(value)));
}

void TSpinEdit::SetBeep(Beep beep) {
  beep_ = beep ? std::move(beep) : SystemBeep();
}

void TSpinEdit::StepBy(bool up) {
  setText(QString::fromStdU16String(range_.TextAfterStep(TextOf(*this), up)));
}

char32_t TSpinEdit::DecimalSeparator() const noexcept {
  return format_ ? format_->DecimalSeparator() : U'.';
}

bool TSpinEdit::IsEditKeyRefused(const QKeyEvent& event) const {
  if (!editorEnabled_ && (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut))) return true;
  const std::u32string typed = TypedCharacters(event);
  if (typed.empty()) return false;
  if (!editorEnabled_) return true;
  for (const char32_t ch : typed) {
    if (!IsAcceptedTypedCharacter(ch, DecimalSeparator())) return true;
  }
  return false;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    StepBy(event->key() == Qt::Key_Up);
    event->accept();
    return;
  }
  if (event->modifiers().testFlag(Qt::AltModifier) && !event->modifiers().testFlag(Qt::ControlModifier)) {
    // Alt combinations are access keys for the window, never text.
    event->ignore();
    return;
  }
  if (IsEditKeyRefused(*event)) {
    beep_();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  enteredByMouse_ = reason == Qt::MouseFocusReason;
  // QLineEdit selects on its own for the keyboard reasons only; AutoSelect decides here.
  const bool selectsByItself =
      reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
  QFocusEvent neutral(QEvent::FocusIn, selectsByItself ? Qt::OtherFocusReason : reason);
  QLineEdit::focusInEvent(&neutral);
  // Re-activating the window or closing a popup gives the focus back; that is no entry.
  const bool entry = reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
                     reason != Qt::PopupFocusReason;
  if (entry && autoSelect_) selectAll();
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  enteredByMouse_ = false;
  // Switching to another window (another application, a modal box) does not leave the field.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    if (const auto clamped = range_.TextAfterFocusLeaves(TextOf(*this))) setText(QString::fromStdU16String(*clamped));
  }
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
  enteredByMouse_ = false;
  QLineEdit::mousePressEvent(event);
}

void TSpinEdit::OnArrowPressed() {
  // The press has given this field the focus already (Qt walks up from the button to the
  // first parent that takes focus on click); for the arrow button that is an entry.
  const bool entry = enteredByMouse_ || !hasFocus();
  enteredByMouse_ = false;
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
  else if (entry && autoSelect_) selectAll();
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceButtons();
}

void TSpinEdit::PlaceButtons() {
  QStyleOptionFrame frame;
  initStyleOption(&frame);
  const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  const int innerHeight = height() - 2 * border;
  const int buttonsWidth = (kButtonsWidth * height() + kStoredFieldHeight / 2) / kStoredFieldHeight;
  buttons_->setGeometry(width() - border - buttonsWidth, border, buttonsWidth, innerHeight);
  setTextMargins(0, 0, buttonsWidth, 0);
}

}  // namespace qx917::ui
