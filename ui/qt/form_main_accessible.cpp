// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/form_main_accessible.h"

#include <QApplication>
#include <QEvent>

#include "ui/qt/form_main.h"

namespace qx917::qt {

namespace {

// Qt keeps a window blocked by a modal box enabled; this reports the change of the state the
// accessible interface derives from the modal box.
class TModalBlockNotifier : public QObject {
 public:
  static constexpr const char* kName = "qx917ModalBlockNotifier";

  explicit TModalBlockNotifier(QWidget* window) : QObject(window) {
    setObjectName(QLatin1String(kName));
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent notice(watched, changed);
      QAccessible::updateAccessibility(&notice);
    }
    return QObject::eventFilter(watched, event);
  }
};

bool IsBlockedByModal(const QWidget* window) {
  // Application-modal boxes, as exec() shows them, block every other window.
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && modal != window;
}

}  // namespace

TFormMainAccessible::TFormMainAccessible(TFormMain* form)
    : QAccessibleWidget(form, QAccessible::Window) {
  // Qt makes one interface per object; the check keeps it so should that ever change.
  if (form->findChild<QObject*>(QLatin1String(TModalBlockNotifier::kName),
                                Qt::FindDirectChildrenOnly) == nullptr) {
    new TModalBlockNotifier(form);
  }
}

QAccessible::State TFormMainAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (IsBlockedByModal(widget())) state.disabled = true;
  return state;
}

}  // namespace qx917::qt
