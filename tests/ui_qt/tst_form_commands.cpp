// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The "&Calculate" command: every path that runs it, with its focus and clamping rule,
// and the results the window shows.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>

#include "ui_test_support.h"

using qx917::test::FormUnderTest;
using qx917::test::PressKey;
using qx917::test::TypeText;

namespace {

// Texts in the order multiplier, divider, ideal, best. 2047 / 128 = 15.9921875 is the ideal, and
// 255 / 16 = 15.9375 the best value that does not exceed it.
const QStringList kResultsFor2047 = {"255", "1", "15.9921875", "15.9375"};
const QStringList kResultsFor5000 = {"128", "0", "39.0625", "-1"};
// The texts before any calculation. Calculating with zeros gives 128, 0, 0, -1 instead, so these
// four prove that the command has not run, whatever the fields hold.
const QStringList kUntouched = {"0", "0", "0", "0"};

// Sends a real press and release to the middle of the button, so focus changes and the clamping
// they cause happen as they would for a user. Calling the handler directly would skip both.
void ClickButton(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

}  // namespace

// Each slot builds a fresh FormUnderTest, shows it, sends keys or mouse events and then compares
// the result texts, the field text, the focus and the number of beeps. A QSignalSpy on the
// button's Click signal counts how often the command ran, which the texts alone can't tell, since
// a second run gives the same ones.
class TestFormCommands : public QObject {
  Q_OBJECT

 private slots:
  void startThenCalculate() {
    FormUnderTest form;
    QVERIFY(form.Show());
    ClickButton(form->BtnCalc);
    QCOMPARE(form.Results(), QStringList({"128", "0", "0", "-1"}));
  }

  // The shared command-path table (tests/data/command_paths.tsv): AMax 5000 typed into the
  // focused field, then the command by one path.
  void commandPaths_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("amaxText");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("focus");
    QFile table(QStringLiteral(QX917_COMMAND_PATHS));
    // On failure QVERIFY2 leaves the function, so no rows are read from a file that didn't open.
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), QX917_COMMAND_PATHS);
    int rows = 0;
    while (!table.atEnd()) {
      // Cuts off the line break. The last line of the table needs one too, or it loses the last
      // character of its focus name.
      const QString line = QString::fromUtf8(table.readLine()).chopped(1);
      if (line.isEmpty() || line.startsWith(u'#')) continue;
      const QStringList columns = line.split(u'\t');
      // Five columns separated by single tabs: keys, number of commands, text left in EditAMax,
      // the four results and the name of the focused widget.
      QVERIFY2(columns.size() == 5, qPrintable(line));
      // The first column is both the row's name and, split at spaces, its list of keys. The
      // results are split the same way, so a result text can't contain a space.
      QTest::newRow(qPrintable(columns[0])) << columns[0].split(u' ') << columns[1].toInt()
                                            << columns[2] << columns[3].split(u' ') << columns[4];
      ++rows;
    }
    // A table holding nothing but remarks must fail here instead of leaving commandPaths without a
    // row.
    QVERIFY(rows > 0);
  }
  void commandPaths() {
    QFETCH(QStringList, keys);
    QFETCH(int, commands);
    QFETCH(QString, amaxText);
    QFETCH(QStringList, results);
    QFETCH(QString, focus);
    FormUnderTest form;
    QVERIFY(form.Show());
    TypeText(QStringLiteral("5000"));
    // 5000 is above the limit of 2047 but stays while the field has the focus; it is clamped when
    // the focus leaves, as pressReleasedOutsideMovesFocusButRunsNothing shows. What a path
    // calculates therefore depends on whether it moves the focus first.
    QCOMPARE(form->EditAMax->text(), QStringLiteral("5000"));
    // Created after the typing and before the path, so it counts the clicks of the path alone.
    QSignalSpy clicks(form->BtnCalc, &qx917::qt::TBitBtn::Click);

    for (const QString& key : keys) {
      // Names are case-sensitive: "c" is the bare key and "C" adds Shift. An unknown name fails
      // the row, so a typing error in the table can't pass as a key that does nothing.
      if (key == QLatin1String("click"))
        ClickButton(form->BtnCalc);
      else if (key == QLatin1String("tab"))
        PressKey(Qt::Key_Tab);
      else if (key == QLatin1String("space"))
        PressKey(Qt::Key_Space);
      else if (key == QLatin1String("return"))
        PressKey(Qt::Key_Return);
      else if (key == QLatin1String("kp_enter"))
        PressKey(Qt::Key_Enter, Qt::KeypadModifier);
      else if (key == QLatin1String("escape"))
        PressKey(Qt::Key_Escape);
      else if (key == QLatin1String("c"))
        PressKey(Qt::Key_C);
      else if (key == QLatin1String("C"))
        PressKey(Qt::Key_C, Qt::ShiftModifier);
      else if (key == QLatin1String("shift+return"))
        PressKey(Qt::Key_Return, Qt::ShiftModifier);
      else if (key == QLatin1String("ctrl+return"))
        PressKey(Qt::Key_Return, Qt::ControlModifier);
      else if (key == QLatin1String("alt+c"))
        PressKey(Qt::Key_C, Qt::AltModifier);
      else if (key == QLatin1String("alt+C"))
        PressKey(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);
      else
        QFAIL(qPrintable(QStringLiteral("unknown key ") + key));
    }

    QCOMPARE(clicks.count(), commands);
    QCOMPARE(form->EditAMax->text(), amaxText);
    QCOMPARE(form.Results(), results);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // No path may beep. A plain "c" thus belongs in the table only after the focus has left the
    // spin fields, because there it is refused with a beep.
    QCOMPARE(form.Beeps(), 0);
  }

  void pressReleasedOutsideMovesFocusButRunsNothing() {
    FormUnderTest form;
    QVERIFY(form.Show());
    TypeText(QStringLiteral("5000"));
    QTest::mousePress(form->BtnCalc, Qt::LeftButton, Qt::NoModifier,
                      form->BtnCalc->rect().center());
    // The press alone moves the focus to the button, which ends the editing of EditAMax and clamps
    // 5000 to 2047.
    QVERIFY(form->BtnCalc->hasFocus());
    QCOMPARE(form->EditAMax->text(), QStringLiteral("2047"));
    // The position is relative to the button, so (-20, -20) lies outside it and the release
    // completes no click.
    QTest::mouseRelease(form->BtnCalc, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    QCOMPARE(form.Results(), kUntouched);
  }

  void doubleClickRunsTwice() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QSignalSpy clicks(form->BtnCalc, &qx917::qt::TBitBtn::Click);
    // What the window system delivers: press, release, press, double click, release.
    const QPoint at = form->BtnCalc->rect().center();
    // The first of the two clicks, complete with its release.
    QTest::mouseClick(form->BtnCalc, Qt::LeftButton, Qt::NoModifier, at);
    // This press and the double click after it share one release and must count as one click,
    // which makes two in total and not three.
    QTest::mousePress(form->BtnCalc, Qt::LeftButton, Qt::NoModifier, at);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, at, form->BtnCalc->mapToGlobal(at),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->BtnCalc, &doubleClick);
    QTest::mouseRelease(form->BtnCalc, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(form.Results(), QStringList({"128", "0", "0", "-1"}));
  }

  void altCFromEveryField_data() {
    QTest::addColumn<int>("tabs");
    // The number of Tab presses that lead from EditAMax, focused at the start, to the field.
    QTest::newRow("from EditAMax") << 0;
    QTest::newRow("from EditPulsdiv") << 1;
    QTest::newRow("from EditRampdiv") << 2;
  }
  void altCFromEveryField() {
    QFETCH(int, tabs);
    FormUnderTest form;
    QVERIFY(form.Show());
    TypeText(QStringLiteral("1000"));
    for (int i = 0; i < tabs; ++i) PressKey(Qt::Key_Tab);
    // Remembered before the shortcut, because Alt+C must run the command and leave the focus where
    // it is.
    QWidget* focused = QApplication::focusWidget();
    PressKey(Qt::Key_C, Qt::AltModifier);
    // 1000 / 128 = 7.8125, and 250 / 32 gives exactly the same, so ideal and best agree.
    QCOMPARE(form.Results(), QStringList({"250", "2", "7.8125", "7.8125"}));
    QCOMPARE(QApplication::focusWidget(), focused);
  }

  // With a spin field focused, a plain C is a refused character, not the access key.
  void plainCInASpinFieldBeeps_data() {
    QTest::addColumn<int>("modifiers");
    // The modifiers travel as a plain int, the type of the column, and are turned back into
    // Qt::KeyboardModifiers when the key is pressed.
    QTest::newRow("c -> beep") << int{Qt::NoModifier};
    QTest::newRow("Shift+C -> beep") << int{Qt::ShiftModifier};
  }
  void plainCInASpinFieldBeeps() {
    QFETCH(int, modifiers);
    FormUnderTest form;
    QVERIFY(form.Show());
    PressKey(Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form.Beeps(), 1);
    // The "0" is selected at the start; a refused character must not replace it.
    QCOMPARE(form->EditAMax->text(), QStringLiteral("0"));
    QCOMPARE(form.Results(), kUntouched);
  }

  void enterInASpinFieldOnlyBeeps() {
    FormUnderTest form;
    QVERIFY(form.Show());
    // The events are collected first and then played to EditAMax itself.
    QTestEventList script;
    script.addKeyClicks(QStringLiteral("1000"));
    script.addKeyClick(Qt::Key_Return);
    script.simulate(form->EditAMax);
    // The digits are accepted silently, so the single beep belongs to Return, which must not reach
    // the button.
    QCOMPARE(form.Beeps(), 1);
    QCOMPARE(form->EditAMax->text(), QStringLiteral("1000"));
    QCOMPARE(form.Results(), kUntouched);
  }

  void escapeDoesNothing() {
    FormUnderTest form;
    QVERIFY(form.Show());
    TypeText(QStringLiteral("12"));
    PressKey(Qt::Key_Escape);
    // Escape must neither close the window nor undo the typing.
    QVERIFY(form->isVisible());
    QCOMPARE(form->EditAMax->text(), QStringLiteral("12"));
    QCOMPARE(form.Beeps(), 0);
    QCOMPARE(form.Results(), kUntouched);
  }

  // Field texts set as the user could leave them (typed or pasted), then Alt+C.
  void resultsForFieldTexts_data() {
    QTest::addColumn<QString>("amax");
    QTest::addColumn<QString>("pulsdiv");
    QTest::addColumn<QString>("rampdiv");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("1000 0 0 -> 250 2 7.8125 7.8125")
        << "1000"
        << "0"
        << "0" << QStringList({"250", "2", "7.8125", "7.8125"});
    // $ marks a hexadecimal number: 7FF is 2047, so the results are those of 2047.
    QTest::newRow("pasted $7FF 0 0 -> 255 1 15.9921875 15.9375") << "$7FF"
                                                                 << "0"
                                                                 << "0" << kResultsFor2047;
    QTest::newRow("empty AMax reads 0 -> 128 0 0 -1")
        << ""
        << "0"
        << "0" << QStringList({"128", "0", "0", "-1"});
    // A text that is not a whole number counts as 0; it is not cut down to 1.
    QTest::newRow("1.5 reads 0 -> 128 0 0 -1") << "1.5"
                                               << "0"
                                               << "0" << QStringList({"128", "0", "0", "-1"});
    // In these rows the ideal is AMax / 2^(7 + rampdiv - pulsdiv), here 100 / 2^10 = 0.09765625.
    // The best value is 200 / 2048, the same number.
    QTest::newRow("100 2 5 -> 200 8 0.09765625 0.09765625")
        << "100"
        << "2"
        << "5" << QStringList({"200", "8", "0.09765625", "0.09765625"});
    // 2047 / 2^20 is too small for any pair of factors, which is shown as 128, 0 and a best value
    // of -1.
    QTest::newRow("2047 0 13 -> 128 0 0.00195217132568359 -1")
        << "2047"
        << "0"
        << "13" << QStringList({"128", "0", "0.00195217132568359", "-1"});
    // 1 / 2^20 is shown with an exponent that has neither padding nor a space.
    QTest::newRow("1 0 13 -> 128 0 9.5367431640625E-7 -1")
        << "1"
        << "0"
        << "13" << QStringList({"128", "0", "9.5367431640625E-7", "-1"});
  }
  void resultsForFieldTexts() {
    QFETCH(QString, amax);
    QFETCH(QString, pulsdiv);
    QFETCH(QString, rampdiv);
    QFETCH(QStringList, results);
    FormUnderTest form;
    QVERIFY(form.Show());
    // Setting these texts leaves the focus and the selection in EditAMax, on which the paste below
    // relies.
    form->EditPulsdiv->setText(pulsdiv);
    form->EditRampdiv->setText(rampdiv);
    QApplication::clipboard()->setText(amax);
    PressKey(Qt::Key_V, Qt::ControlModifier);  // replaces the selected "0"
    QCOMPARE(form->EditAMax->text(), amax);
    PressKey(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(form.Results(), results);
    // Calculating must not rewrite the field: an empty text or "$7FF" stays as entered, even
    // though it was read as a number.
    QCOMPARE(form->EditAMax->text(), amax);
  }

  void typedDecimalSeparatorFollowsTheLocaleForResults() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QCOMPARE(form.TypeAndCalculate(QStringLiteral("1000"))[2], QStringLiteral("7.8125"));
    // Changes the separator in the locale that the form under test reads. The change takes effect
    // only through the LocaleChange event sent next.
    form.Locale().item = QStringLiteral(",");
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &changed);
    // Shown texts stay until the next calculation.
    QCOMPARE(form->StaticQIdeal->Text(), QStringLiteral("7.8125"));
    PressKey(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(form->StaticQIdeal->Text(), QStringLiteral("7,8125"));
    QCOMPARE(form->StaticQBest->Text(), QStringLiteral("7,8125"));
  }

  void theSameInputsGiveTheSameTexts() {
    FormUnderTest form;
    QVERIFY(form.Show());
    const QStringList first = form.TypeAndCalculate(QStringLiteral("1001"));
    // 1001 / 128 = 7.8203125. The best stays 250 / 32 = 7.8125, because 251 / 32 = 7.84375 would
    // exceed the ideal.
    QCOMPARE(first, QStringList({"250", "2", "7.8203125", "7.8125"}));
    PressKey(Qt::Key_C, Qt::AltModifier);
    QCOMPARE(form.Results(), first);
  }
};

QX917_UI_TEST_MAIN(TestFormCommands)
#include "tst_form_commands.moc"
