// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A calculation error out of the command: the application's error box, and the window as
// it was afterwards.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "ui/qt/error_guard.h"
#include "ui_test_support.h"

using qx917::test::FormUnderTest;
using qx917::test::PressKey;
using qx917::test::TypeText;

namespace {

struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool windowBlocked = false;
};

// Closes the next modal box with its OK button, noting what it showed.
void CloseNextBox(SeenBox& seen, QWidget* window) {
  QTimer::singleShot(0, qApp, [&seen, window] {
    QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.windowBlocked = QApplication::activeModalWidget() != window;
    box->button(QMessageBox::Ok)->click();
  });
}

}  // namespace

class TestErrorBox : public QObject {
  Q_OBJECT

 private slots:
  // The focused field holds the out-of-range value; the others were set before it.
  void calculationErrors_data() {
    QTest::addColumn<int>("fieldTabs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Rampdiv 16377 -> Gleitkommaüberlauf.")
        << 2 << "16377" << QStringLiteral("Gleitkommaüberlauf.");
    QTest::newRow("Pulsdiv 16384 -> Gleitkommaüberlauf.")
        << 1 << "16384" << QStringLiteral("Gleitkommaüberlauf.");
    QTest::newRow("Pulsdiv 1030 -> Ungültige Gleitkommaoperation.")
        << 1 << "1030" << QStringLiteral("Ungültige Gleitkommaoperation.");
    QTest::newRow("Rampdiv -2147483648 -> Gleitkommadivision durch Null.")
        << 2 << "-2147483648" << QStringLiteral("Gleitkommadivision durch Null.");
  }
  void calculationErrors() {
    QFETCH(int, fieldTabs);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    FormUnderTest form;
    QVERIFY(form.Show());
    // A first calculation, so that unchanged results are visible as such.
    const QStringList before = form.TypeAndCalculate(QStringLiteral("1"));
    QCOMPARE(before, QStringList({"128", "11", "0.0078125", "0.0078125"}));
    for (int i = 0; i < fieldTabs; ++i) PressKey(Qt::Key_Tab);
    QWidget* field = QApplication::focusWidget();
    TypeText(typed);

    SeenBox seen;
    CloseNextBox(seen, &form.Form());
    PressKey(Qt::Key_C, Qt::AltModifier);

    QVERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("qx917calc"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.text, message);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(seen.windowBlocked);
    // The window carries on as it was: results, the field's text and the focus.
    QCOMPARE(form.Results(), before);
    QCOMPARE(qobject_cast<QLineEdit*>(field)->text(), typed);
    QVERIFY(QTest::qWaitForWindowActive(&form.Form()));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(form->EditAMax->text(), QStringLiteral("1"));
  }

  void errorByMouseClickKeepsTheButtonFocused() {
    FormUnderTest form;
    QVERIFY(form.Show());
    // Only Alt+C can carry an out-of-range value; a handler that fails on the click path is
    // reported the same way, through the same guard.
    auto failing = std::make_unique<QObject>();
    QObject::connect(form->BtnCalc, &qx917::qt::TBitBtn::Click, failing.get(),
                     qx917::qt::Guarded([] { throw std::runtime_error("Kaputt"); }));
    SeenBox seen;
    CloseNextBox(seen, &form.Form());
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton, Qt::NoModifier,
                      form->BtnCalc->rect().center());
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Kaputt."));
    QVERIFY(QTest::qWaitForWindowActive(&form.Form()));
    QTRY_VERIFY(form->BtnCalc->hasFocus());
    QVERIFY(!form->BtnCalc->isDown());
    // The program goes on: the next command works.
    failing.reset();
    form->EditAMax->setText(QStringLiteral("1000"));
    PressKey(Qt::Key_Space);
    QCOMPARE(form.Results(), QStringList({"250", "2", "7.8125", "7.8125"}));
  }

  // The click signal emitted outside any event delivery: only the guard on the form's own
  // connection stands between the calculation's error and the caller.
  void errorLeavesNoSlot() {
    FormUnderTest form;
    QVERIFY(form.Show());
    form->EditRampdiv->setText(QStringLiteral("16377"));
    SeenBox seen;
    CloseNextBox(seen, &form.Form());
    emit form->BtnCalc->Click();
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Gleitkommaüberlauf."));
    QCOMPARE(form.Results(), QStringList({"0", "0", "0", "0"}));
  }

  // An event handler's error reaches the same box, and the program carries on.
  void errorInAnEventHandlerIsShown() {
    FormUnderTest form;
    QVERIFY(form.Show());
    struct Failing : QWidget {
      using QWidget::QWidget;
      bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("Defekt");
        return QWidget::event(event);
      }
    } failing(&form.Form());
    SeenBox seen;
    CloseNextBox(seen, &form.Form());
    QEvent user(QEvent::User);
    QApplication::sendEvent(&failing, &user);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Defekt."));
    QVERIFY(QTest::qWaitForWindowActive(&form.Form()));
    QTRY_VERIFY(form->EditAMax->hasFocus());
  }

  // Anything thrown, not only a std::exception, is shown and survived, as on Windows.
  void errorThatIsNoStdExceptionShowsUnknownError() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QObject failing;
    QObject::connect(form->BtnCalc, &qx917::qt::TBitBtn::Click, &failing,
                     qx917::qt::Guarded([] { throw 42; }));
    SeenBox seen;
    CloseNextBox(seen, &form.Form());
    PressKey(Qt::Key_C, Qt::AltModifier);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("Unknown error."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY(QTest::qWaitForWindowActive(&form.Form()));
    QTRY_VERIFY(form->EditAMax->hasFocus());
  }
};

QX917_UI_TEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
