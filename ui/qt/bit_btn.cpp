// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/bit_btn.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <string>

#include "ui/common/button_keys.h"
#include "ui/common/form_layout.h"

namespace qx917::qt {

namespace {

// Alt plus the caption's access key (ui::AccessKeyOf), as Qt grabs it for the caption.
QKeySequence AltAccessKey(const QString& caption) {
  const std::optional<char> key = ui::AccessKeyOf(caption.toStdString());
  if (!key) return {};
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(*key)));
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  setAutoDefault(false);
  setDefault(false);
  connect(this, &QAbstractButton::clicked, this, &TBitBtn::Click);
}

void TBitBtn::GrabShiftedAccessKey() {
  // Qt grabs Alt+key for the caption's access key; Alt+Shift+key works as well here.
  const QKeySequence accessKey = AltAccessKey(text());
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
  ui::ButtonKeyPress press;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    press.Key = ui::ButtonKey::Enter;
  } else if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    press.Key = ui::ButtonKey::Character;
    press.Character = static_cast<char32_t>(key);
  }
  press.Shift = mods.testFlag(Qt::ShiftModifier);
  press.Ctrl = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::MetaModifier);
  press.Alt = mods.testFlag(Qt::AltModifier);
  press.ButtonFocused = true;
  switch (ui::ClassifyButtonKey(press, text().toStdString())) {
    case ui::ButtonKeyAction::Click:
      click();
      return;
    case ui::ButtonKeyAction::Swallow:
    case ui::ButtonKeyAction::Pass:
      break;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace qx917::qt
