// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window under a locale whose decimal separator is ',' (run with LC_ALL=de_DE.UTF-8):
// the separator comes from the system locale through the default reader.
#include <QLocale>
#include <QTest>

#include "ui_test_support.h"

using qx917::test::BeepCounter;
using qx917::test::TypeAndCalculate;
using qx917::test::TypeText;

class TestCommaLocale : public QObject {
  Q_OBJECT

 private slots:
  // Checks the precondition of the other test, so a run without the right locale fails here with a
  // plain reason.
  void systemLocaleSaysComma() { QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(",")); }

  // Typing accepts the comma and refuses '.' with one beep, leaving the text as it was.
  void resultsAndTypingUseTheComma() {
    qx917::qt::TNumberFormat format;
    QCOMPARE(format.DecimalSeparator(), U',');
    qx917::qt::TFormMain form(format, qx917::test::FormFont());
    BeepCounter beeps;
    form.EditAMax->SetBeep(beeps.AsBeep());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    TypeText(QStringLiteral("1,5"));
    QCOMPARE(form.EditAMax->text(), QStringLiteral("1,5"));
    QCOMPARE(beeps.count, 0);
    TypeText(QStringLiteral("."));
    QCOMPARE(form.EditAMax->text(), QStringLiteral("1,5"));
    QCOMPARE(beeps.count, 1);
    // The comma may be typed, but "1,5" is no whole number, so Value() falls back to 0.
    QCOMPARE(form.EditAMax->Value(), 0);

    // Selecting all makes the next typed text replace "1,5" instead of adding to it.
    form.EditAMax->selectAll();
    QCOMPARE(TypeAndCalculate(form, QStringLiteral("1000")),
             QStringList({"250", "2", "7,8125", "7,8125"}));

    form.EditRampdiv->setText(QStringLiteral("13"));
    form.EditAMax->selectAll();
    // The small result, 2 to the power of -20, shows that the comma is also used in exponent
    // notation.
    QCOMPARE(TypeAndCalculate(form, QStringLiteral("1")),
             QStringList({"128", "0", "9,5367431640625E-7", "-1"}));
  }
};

QX917_UI_TEST_MAIN(TestCommaLocale)
#include "tst_comma_locale.moc"
