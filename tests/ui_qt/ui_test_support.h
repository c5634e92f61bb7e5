// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Shared pieces of the window tests: the test main, a beep counter, key helpers and the
// window under test.
#pragma once

#include <QApplication>
#include <QTest>
#include <functional>

#include "ui/qt/application.h"
#include "ui/qt/beep.h"
#include "ui/qt/form_font.h"
#include "ui/qt/form_main.h"
#include "ui/qt/number_format.h"

namespace qx917::test {

// Counts beeps instead of sounding them.
struct BeepCounter {
  int count = 0;
  qt::Beep AsBeep() {
    return [this] { ++count; };
  }
};

// Sends a key to whichever widget has the focus, as the keyboard would.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

inline void TypeText(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

// The four result texts shown: PMul, PDiv, PIdeal, PBest.
inline QStringList Results(const qt::TFormMain& form) {
  return {form.StaticPMul->Text(), form.StaticPDiv->Text(), form.StaticQIdeal->Text(),
          form.StaticQBest->Text()};
}

// What a user does most: types `typed` into the focused field (over its selection), presses
// Alt+C, and reads the results.
inline QStringList TypeAndCalculate(const qt::TFormMain& form, const QString& typed) {
  TypeText(typed);
  PressKey(Qt::Key_C, Qt::AltModifier);
  return Results(form);
}

// A separator that the tests set, instead of the system locale's.
struct FixedLocaleItem {
  QString item = QStringLiteral(".");
  qt::TNumberFormat::LocaleItemReader Reader() {
    return [this] { return item; };
  }
};

// The window fonts of the whole test run, picked as the program picks them.
inline qt::TFormFonts& Fonts() {
  static qt::TFormFonts fonts;
  return fonts;
}

inline QFont FormFont(double density = 96.0) { return Fonts().FormFont(density); }

// The main window as the program shows it, with '.' as the decimal separator and every
// spin field's beep counted.
class FormUnderTest {
 public:
  explicit FormUnderTest(const QFont& font = FormFont())
      : format_(locale_.Reader()), form_(format_, font) {
    for (qt::TSpinEdit* field : {form_.EditAMax, form_.EditPulsdiv, form_.EditRampdiv})
      field->SetBeep(beeps_.AsBeep());
  }

  // Shows the window and waits until it is active; false when it never becomes active.
  bool Show() {
    form_.show();
    form_.activateWindow();
    return QTest::qWaitForWindowActive(&form_);
  }

  qt::TFormMain& Form() { return form_; }
  qt::TFormMain* operator->() { return &form_; }
  int Beeps() const { return beeps_.count; }
  QStringList Results() const { return test::Results(form_); }
  QStringList TypeAndCalculate(const QString& typed) {
    return test::TypeAndCalculate(form_, typed);
  }
  FixedLocaleItem& Locale() { return locale_; }
  qt::TNumberFormat& Format() { return format_; }

 private:
  FixedLocaleItem locale_;
  BeepCounter beeps_;
  qt::TNumberFormat format_;
  qt::TFormMain form_;
};

// Runs a test object under the program's own application object.
inline int RunUiTest(int argc, char** argv, const std::function<int(int, char**)>& run) {
  qt::TApplication application(argc, argv, QStringLiteral("qx917calc"));
  return run(argc, argv);
}

}  // namespace qx917::test

#define QX917_UI_TEST_MAIN(TestObject)                                            \
  int main(int argc, char** argv) {                                               \
    return qx917::test::RunUiTest(argc, argv, [](int testArgc, char** testArgv) { \
      TestObject test;                                                            \
      return QTest::qExec(&test, testArgc, testArgv);                             \
    });                                                                           \
  }
