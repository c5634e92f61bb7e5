// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/accessible.h"

#include <QAccessible>

#include "ui/qt/form_main.h"
#include "ui/qt/form_main_accessible.h"
#include "ui/qt/spin_edit.h"
#include "ui/qt/spin_edit_accessible.h"
#include "ui/qt/static_text.h"
#include "ui/qt/static_text_accessible.h"

namespace qx917::qt {

namespace {

// Supplies Qt with accessibility interfaces for three widget classes: InstallAccessibleFactory
// registers MakeAccessible, which Qt then calls with a class name and an object. The name picks
// the branch and qobject_cast confirms the type, so an unknown name, a mismatch or a null object
// ends in nullptr.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("qx917::qt::TStaticText")) {
    if (auto* field = qobject_cast<TStaticText*>(object)) return new TStaticTextAccessible(field);
  } else if (className == QLatin1String("qx917::qt::TSpinEdit")) {
    if (auto* field = qobject_cast<TSpinEdit*>(object)) return new TSpinEditAccessible(field);
  } else if (className == QLatin1String("qx917::qt::TFormMain")) {
    if (auto* form = qobject_cast<TFormMain*>(object)) return new TFormMainAccessible(form);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
  // The initializer of a function-local static runs once, even with concurrent callers, so
  // repeated calls don't register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeAccessible);
    return true;
  }();
  (void)installed;
}

}  // namespace qx917::qt
