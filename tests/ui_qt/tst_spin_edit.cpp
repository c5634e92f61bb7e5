// TSpinEdit on its own: typing, stepping, clamping on leaving, entry selection, the arrow
// buttons and their auto-repeat, pasting and the decimal separator.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/qt/spin_buttons.h"
#include "ui/qt/spin_edit.h"
#include "ui_test_support.h"

using qx917::qt::TNumberFormat;
using qx917::qt::TSpinEdit;
using qx917::test::BeepCounter;
using qx917::test::FixedLocaleItem;
using qx917::test::PressKey;
using qx917::test::TypeText;
using qx917::ui::SpinArrow;

namespace {

// A window with two spin fields, 0..13 and 0..2047, and a plain button to move the focus to.
struct SpinWindow {
  FixedLocaleItem locale;
  TNumberFormat format{locale.Reader()};
  BeepCounter beeps;
  QWidget window;
  TSpinEdit* small = new TSpinEdit(&window);
  TSpinEdit* large = new TSpinEdit(&window);
  QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);

  SpinWindow() {
    small->SetMaxValue(13);
    large->SetMaxValue(2047);
    small->setGeometry(10, 10, 65, 22);
    large->setGeometry(10, 40, 65, 22);
    other->setGeometry(10, 70, 80, 25);
    for (TSpinEdit* field : {small, large}) {
      field->SetNumberFormat(&format);
      field->SetBeep(beeps.AsBeep());
    }
    window.resize(200, 110);
  }

  bool Show(TSpinEdit* focus) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    // Enter the field from elsewhere, so that the entry selects its text as Tab would.
    other->setFocus(Qt::TabFocusReason);
    focus->setFocus(Qt::TabFocusReason);
    return focus->hasFocus();
  }

  TSpinEdit* Field(const QString& name) { return name == QLatin1String("small") ? small : large; }
};

QPoint ArrowCenter(TSpinEdit* field, SpinArrow arrow) {
  return field->Buttons()->ArrowRect(arrow).center();
}

}  // namespace

class TestSpinEdit : public QObject {
  Q_OBJECT

 private slots:
  void startsAtZeroWithTheStoredSettings() {
    TSpinEdit field;
    QCOMPARE(field.text(), QStringLiteral("0"));
    QVERIFY(field.EditorEnabled());
    QVERIFY(field.AutoSelect());
    QCOMPARE(field.Increment(), 1);
    QVERIFY(!field.isReadOnly());
    QVERIFY(field.validator() == nullptr);
    QVERIFY(field.maxLength() >= 1 << 30);
    QCOMPARE(field.Buttons()->focusPolicy(), Qt::NoFocus);
  }

  void valueReadsWithoutChangingTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("5000 -> 5000 (not clamped)") << "5000" << 5000;
    QTest::newRow("$7FF -> 2047") << "$7FF" << 2047;
    QTest::newRow("' +007' -> 7") << " +007" << 7;
    QTest::newRow("1.5 -> 0") << "1.5" << 0;
    QTest::newRow("empty -> 0") << "" << 0;
  }
  void valueReadsWithoutChangingTheText() {
    QFETCH(QString, text);
    QFETCH(int, value);
    TSpinEdit field;
    field.SetMaxValue(2047);
    field.setText(text);
    QCOMPARE(field.Value(), value);
    QCOMPARE(field.text(), text);
  }

  void settingValueClamps_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("14 -> 13") << qint64{14} << "13";
    QTest::newRow("-1 -> 0") << qint64{-1} << "0";
    QTest::newRow("7 -> 7") << qint64{7} << "7";
  }
  void settingValueClamps() {
    QFETCH(qint64, value);
    QFETCH(QString, text);
    TSpinEdit field;
    field.SetMaxValue(13);
    field.SetValue(value);
    QCOMPARE(field.text(), text);
  }

  void typedCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits 123 -> 123") << "123"
                                       << "123" << 0;
    QTest::newRow("signs +-5 -> +-5") << "+-5"
                                      << "+-5" << 0;
    QTest::newRow("separator 1.5 -> 1.5") << "1.5"
                                          << "1.5" << 0;
    QTest::newRow("other separator 1,5 -> 15 and a beep") << "1,5"
                                                          << "15" << 1;
    QTest::newRow("letters 1a2C3 -> 123 and two beeps") << "1a2C3"
                                                        << "123" << 2;
    QTest::newRow("hex prefix $7 -> 7 and a beep") << "$7"
                                                   << "7" << 1;
    QTest::newRow("space 1 2 -> 12 and a beep") << "1 2"
                                                << "12" << 1;
  }
  void typedCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    PressKey(Qt::Key_Delete);  // the entry selected "0"
    TypeText(typed);
    QCOMPARE(w.large->text(), text);
    QCOMPARE(w.beeps.count, beeps);
  }

  void enterBeepsAndChangesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return -> beep") << int{Qt::Key_Return};
    QTest::newRow("keypad Enter -> beep") << int{Qt::Key_Enter};
  }
  void enterBeepsAndChangesNothing() {
    QFETCH(int, key);
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("5000"));
    QSignalSpy returnPressed(w.large, &QLineEdit::returnPressed);
    PressKey(static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(w.beeps.count, 1);
    QCOMPARE(w.large->text(), QStringLiteral("5000"));
    QCOMPARE(returnPressed.count(), 0);
    QVERIFY(w.large->hasFocus());
  }

  void editingKeysDoNotBeep() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("1234"));
    w.large->setCursorPosition(4);
    PressKey(Qt::Key_Backspace);
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Delete);
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Escape);
    QCOMPARE(w.large->text(), QStringLiteral("23"));
    QCOMPARE(w.beeps.count, 0);
  }

  void pastingIsNotFiltered() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    QApplication::clipboard()->setText(QStringLiteral("x1,5 $"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.large->text(), QStringLiteral("x1,5 $"));
    QCOMPARE(w.beeps.count, 0);
    QCOMPARE(w.large->Value(), 0);
    // An unreadable text stays as it is when the field is left.
    w.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.large->text(), QStringLiteral("x1,5 $"));
  }

  void cuttingWorks() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("1234"));
    w.large->setSelection(1, 2);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w.large->text(), QStringLiteral("14"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));
    QCOMPARE(w.beeps.count, 0);
  }

  void stepKeys_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    QTest::newRow("7 up -> 8") << "small"
                               << "7" << up << "8";
    QTest::newRow("7 down -> 6") << "small"
                                 << "7" << down << "6";
    QTest::newRow("13 up -> 13") << "small"
                                 << "13" << up << "13";
    QTest::newRow("0 down -> 0") << "small"
                                 << "0" << down << "0";
    QTest::newRow("5000 up -> 2047") << "large"
                                     << "5000" << up << "2047";
    QTest::newRow("5000 down -> 2047") << "large"
                                       << "5000" << down << "2047";
    QTest::newRow("-3 up -> 0") << "large"
                                << "-3" << up << "0";
    QTest::newRow("2147483647 up -> 2047 (no wrap)") << "large"
                                                     << "2147483647" << up << "2047";
    QTest::newRow("-2147483648 down -> 0 (no wrap)") << "large"
                                                     << "-2147483648" << down << "0";
    QTest::newRow("$7FE up -> 2047") << "large"
                                     << "$7FE" << up << "2047";
    QTest::newRow("unreadable abc up -> 1") << "large"
                                            << "abc" << up << "1";
    QTest::newRow("page up does not step 7 -> 7") << "small"
                                                  << "7" << int{Qt::Key_PageUp} << "7";
    QTest::newRow("page down does not step 7 -> 7") << "small"
                                                    << "7" << int{Qt::Key_PageDown} << "7";
  }
  void stepKeys() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    SpinWindow w;
    TSpinEdit* edit = w.Field(field);
    QVERIFY(w.Show(edit));
    edit->setText(before);
    PressKey(static_cast<Qt::Key>(key));
    QCOMPARE(edit->text(), after);
    QCOMPARE(w.beeps.count, 0);
  }

  void wheelDoesNotStep() {
    SpinWindow w;
    QVERIFY(w.Show(w.small));
    w.small->setText(QStringLiteral("7"));
    QWheelEvent wheel(QPointF(5, 5), w.small->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.small, &wheel);
    QCOMPARE(w.small->text(), QStringLiteral("7"));
  }

  void leavingClamps_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("5000 -> 2047") << "large"
                                  << "5000"
                                  << "2047";
    QTest::newRow("-3 -> 0") << "large"
                             << "-3"
                             << "0";
    QTest::newRow("14 -> 13") << "small"
                              << "14"
                              << "13";
    QTest::newRow("007 stays 007") << "small"
                                   << "007"
                                   << "007";
    QTest::newRow("+5 stays +5") << "small"
                                 << "+5"
                                 << "+5";
    QTest::newRow("1.5 stays 1.5") << "small"
                                   << "1.5"
                                   << "1.5";
    QTest::newRow("- stays -") << "small"
                               << "-"
                               << "-";
    QTest::newRow("empty stays empty") << "small"
                                       << ""
                                       << "";
  }
  void leavingClamps() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    SpinWindow w;
    TSpinEdit* edit = w.Field(field);
    QVERIFY(w.Show(edit));
    PressKey(Qt::Key_Delete);
    TypeText(typed);
    QCOMPARE(edit->text(), typed);
    PressKey(Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), after);
  }

  void leavingByMouseClamps() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("5000"));
    QTest::mouseClick(w.small, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(w.small->hasFocus());
    QCOMPARE(w.large->text(), QStringLiteral("2047"));
  }

  void switchingWindowsDoesNotClamp() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("5000"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QCOMPARE(w.large->text(), QStringLiteral("5000"));
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(w.large->hasFocus());
    QCOMPARE(w.large->text(), QStringLiteral("5000"));
    // Coming back is no new entry: the text is not selected again.
    QVERIFY(!w.large->hasSelectedText());
  }

  void entrySelectsAll_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("allSelected");
    QTest::newRow("Tab -> selected") << "tab" << true;
    QTest::newRow("Shift+Tab -> selected") << "backtab" << true;
    QTest::newRow("up arrow button press -> selected") << "arrow" << true;
    QTest::newRow("mouse press on the text -> caret, not selected") << "text" << false;
  }
  void entrySelectsAll() {
    QFETCH(QString, entry);
    QFETCH(bool, allSelected);
    SpinWindow w;
    QVERIFY(w.Show(w.small));
    w.large->setText(QStringLiteral("1234"));
    if (entry == QLatin1String("tab")) {
      PressKey(Qt::Key_Tab);
    } else if (entry == QLatin1String("backtab")) {
      w.other->setFocus(Qt::TabFocusReason);
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (entry == QLatin1String("arrow")) {
      QTest::mousePress(w.large->Buttons(), Qt::LeftButton, Qt::NoModifier,
                        ArrowCenter(w.large, SpinArrow::Up));
    } else {
      QTest::mousePress(w.large, Qt::LeftButton, Qt::NoModifier, QPoint(4, w.large->height() / 2));
    }
    QVERIFY(w.large->hasFocus());
    QCOMPARE(w.large->selectedText() == QLatin1String("1234"), allSelected);
    if (entry == QLatin1String("arrow")) {
      QTest::mouseRelease(w.large->Buttons(), Qt::LeftButton, Qt::NoModifier, QPoint(-10, -10));
    } else if (entry == QLatin1String("text")) {
      QCOMPARE(w.large->cursorPosition(), 0);
      QTest::mouseRelease(w.large, Qt::LeftButton, Qt::NoModifier,
                          QPoint(4, w.large->height() / 2));
    }
  }

  void autoSelectOffSelectsNothing() {
    SpinWindow w;
    w.large->SetAutoSelect(false);
    QVERIFY(w.Show(w.small));
    w.large->setText(QStringLiteral("1234"));
    PressKey(Qt::Key_Tab);
    QVERIFY(w.large->hasFocus());
    QVERIFY(!w.large->hasSelectedText());
  }

  void arrowButtonStepsOnRelease_data() {
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("up 7 -> 8") << int(SpinArrow::Up) << "7"
                               << "8";
    QTest::newRow("down 7 -> 6") << int(SpinArrow::Down) << "7"
                                 << "6";
    QTest::newRow("up 13 -> 13") << int(SpinArrow::Up) << "13"
                                 << "13";
    QTest::newRow("down 0 -> 0") << int(SpinArrow::Down) << "0"
                                 << "0";
    QTest::newRow("up 99 -> 13") << int(SpinArrow::Up) << "99"
                                 << "13";
  }
  void arrowButtonStepsOnRelease() {
    QFETCH(int, arrow);
    QFETCH(QString, before);
    QFETCH(QString, after);
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.small->setText(before);
    const QPoint at = ArrowCenter(w.small, static_cast<SpinArrow>(arrow));
    QTest::mousePress(w.small->Buttons(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(w.small->text(), before);  // nothing on the press
    QVERIFY(w.small->hasFocus());       // but the focus moved into the field
    QVERIFY(!w.small->Buttons()->hasFocus());
    QTest::mouseRelease(w.small->Buttons(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(w.small->text(), after);
  }

  void arrowButtonReleasedOffDoesNotStep() {
    SpinWindow w;
    QVERIFY(w.Show(w.small));
    w.small->setText(QStringLiteral("7"));
    const QPoint up = ArrowCenter(w.small, SpinArrow::Up);
    QTest::mousePress(w.small->Buttons(), Qt::LeftButton, Qt::NoModifier, up);
    // Sliding onto the other arrow is off the pressed one too.
    QTest::mouseRelease(w.small->Buttons(), Qt::LeftButton, Qt::NoModifier,
                        ArrowCenter(w.small, SpinArrow::Down));
    QCOMPARE(w.small->text(), QStringLiteral("7"));
  }

  void heldArrowRepeats() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    QTest::mousePress(w.large->Buttons(), Qt::LeftButton, Qt::NoModifier,
                      ArrowCenter(w.large, SpinArrow::Up));
    QTest::qWait(100);
    QCOMPARE(w.large->Value(), 0);  // the threshold is 400 ms
    QTest::qWait(900);
    // One step at 400 ms, then one every 100 ms: about 1 + 6 by one second.
    const int held = w.large->Value();
    QVERIFY2(held >= 3 && held <= 10,
             qPrintable(QStringLiteral("%1 steps in about 1 s").arg(held)));
    QTest::mouseRelease(w.large->Buttons(), Qt::LeftButton, Qt::NoModifier,
                        ArrowCenter(w.large, SpinArrow::Up));
    QCOMPARE(w.large->Value(), held + 1);
    QTest::qWait(300);
    QCOMPARE(w.large->Value(), held + 1);  // the repeat has stopped
  }

  void heldArrowPausesWhileThePointerIsOff() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    TSpinEdit* field = w.large;
    QTest::mousePress(field->Buttons(), Qt::LeftButton, Qt::NoModifier,
                      ArrowCenter(field, SpinArrow::Up));
    QTest::mouseMove(field->Buttons(), QPoint(-30, -30));
    QTest::qWait(700);
    QCOMPARE(field->Value(), 0);
    QTest::mouseMove(field->Buttons(), ArrowCenter(field, SpinArrow::Up));
    QTRY_VERIFY_WITH_TIMEOUT(field->Value() >= 2, 2000);
    QTest::mouseMove(field->Buttons(), QPoint(-30, -30));
    const int paused = field->Value();
    QTest::qWait(400);
    QCOMPARE(field->Value(), paused);
    QTest::mouseRelease(field->Buttons(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    QCOMPARE(field->Value(), paused);
  }

  void editorDisabledRefusesTypingButSteps() {
    SpinWindow w;
    w.small->SetEditorEnabled(false);
    QVERIFY(w.Show(w.small));
    w.small->setText(QStringLiteral("5"));
    w.small->setCursorPosition(1);
    TypeText(QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("9"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.small->text(), QStringLiteral("5"));
    QCOMPARE(w.beeps.count, 2);
    PressKey(Qt::Key_Up);
    QCOMPARE(w.small->text(), QStringLiteral("6"));
  }

  void decimalSeparatorFollowsTheLocale_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("comma: 1,5 -> 1,5") << ","
                                       << "1,5"
                                       << "1,5" << 0;
    QTest::newRow("comma: 1.5 -> 15 and a beep") << ","
                                                 << "1.5"
                                                 << "15" << 1;
    QTest::newRow("two-character item counts as '.': 1.5 -> 1.5") << ",,"
                                                                  << "1.5"
                                                                  << "1.5" << 0;
    QTest::newRow("empty item counts as '.': 1,5 -> 15 and a beep") << ""
                                                                    << "1,5"
                                                                    << "15" << 1;
  }
  void decimalSeparatorFollowsTheLocale() {
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    SpinWindow w;
    w.locale.item = item;
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &changed);
    QVERIFY(w.Show(w.large));
    PressKey(Qt::Key_Delete);
    TypeText(typed);
    QCOMPARE(w.large->text(), text);
    QCOMPARE(w.beeps.count, beeps);
  }

  void separatorIsReadAgainOnLocaleChangeOnly() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.locale.item = QStringLiteral(",");
    QCOMPARE(w.format.DecimalSeparator(), U'.');  // not before the announcement
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(w.large, &changed);  // announced to any object
    QCOMPARE(w.format.DecimalSeparator(), U',');
  }
};

QX917_UI_TEST_MAIN(TestSpinEdit)
#include "tst_spin_edit.moc"
