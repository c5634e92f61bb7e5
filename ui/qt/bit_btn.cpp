#include "ui/qt/bit_btn.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace qx917::qt {

namespace {

// Carries one click from the button's own handlers to Click().
class TClickEvent : public QEvent {
 public:
  static QEvent::Type EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  TClickEvent() : QEvent(EventType()) {}
};

QKeySequence AccessKeyOf(const QString& caption) { return QKeySequence::mnemonic(caption); }

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QAbstractButton::clicked, this, &TBitBtn::DeliverClick);
}

void TBitBtn::DeliverClick() {
  TClickEvent click;
  QCoreApplication::sendEvent(this, &click);
}

void TBitBtn::GrabShiftedAccessKey() {
  // Qt grabs Alt+key for the caption's access key; Alt+Shift+key works as well here.
  const QKeySequence accessKey = AccessKeyOf(text());
  const QKeySequence shifted =
      accessKey.isEmpty()
          ? QKeySequence()
          : QKeySequence(QKeyCombination(accessKey[0].keyboardModifiers() | Qt::ShiftModifier,
                                         accessKey[0].key()));
  if (shifted == shiftedAccessKey_) return;
  if (shiftedAccessKeyId_ != 0) releaseShortcut(shiftedAccessKeyId_);
  shiftedAccessKeyId_ = shifted.isEmpty() ? 0 : grabShortcut(shifted);
  shiftedAccessKey_ = shifted;
}

bool TBitBtn::event(QEvent* event) {
  if (event->type() == TClickEvent::EventType()) {
    emit Click();
    return true;
  }
  switch (event->type()) {
    case QEvent::Shortcut:
      // Qt would move the focus here and click 100 ms later; the command runs at once instead.
      if (isEnabled()) click();
      return true;
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::FontChange:
      GrabShiftedAccessKey();
      break;
    default:
      break;
  }
  return QPushButton::event(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && mods == Qt::NoModifier) {
    click();
    return;
  }
  const QKeySequence accessKey = AccessKeyOf(text());
  const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && !accessKey.isEmpty() && event->key() == accessKey[0].key()) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace qx917::qt
