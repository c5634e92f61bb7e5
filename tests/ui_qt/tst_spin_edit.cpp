// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// TSpinEdit on its own: typing, stepping, clamping on leaving, entry selection, the arrow
// buttons and their auto-repeat, pasting and the decimal separator.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/common/form_layout.h"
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
  // Order matters in this struct: the reader that format keeps and the lambdas from AsBeep() hold
  // the addresses of locale and beeps, and the fields hold the address of format. Members are
  // destroyed in reverse, so window and its fields go first. A SpinWindow must also stay where it
  // was built, since a copy would still point into the original.
  FixedLocaleItem locale;
  TNumberFormat format{locale.Reader()};
  BeepCounter beeps;
  QWidget window;
  // The fields and the button belong to window as its Qt children and are deleted with it. They
  // are created small, large, other, which is also the Tab order that entrySelectsAll relies on.
  TSpinEdit* small = new TSpinEdit(&window);
  TSpinEdit* large = new TSpinEdit(&window);
  QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);

  SpinWindow() {
    using qx917::ui::FormMainComponent;
    small->SetMaxValue(qx917::ui::Spec(FormMainComponent::EditPulsdiv).MaxValue);  // 13
    large->SetMaxValue(qx917::ui::Spec(FormMainComponent::EditAMax).MaxValue);     // 2047
    small->setGeometry(10, 10, 65, 22);
    large->setGeometry(10, 40, 65, 22);
    other->setGeometry(10, 70, 80, 25);
    // Both fields count into the same counter, so beeps.count is the sum for the window, whichever
    // field refused the input.
    for (TSpinEdit* field : {small, large}) {
      field->SetNumberFormat(&format);
      field->SetBeep(beeps.AsBeep());
    }
    window.resize(200, 110);
  }

  // Returns false when the window never becomes active or the field does not take the focus.
  // Callers have to check it: PressKey and TypeText send to QApplication::focusWidget(), which is
  // null without an active window.
  bool Show(TSpinEdit* focus) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return false;
    // Enter the field from elsewhere, so that the entry selects its text as Tab would.
    other->setFocus(Qt::TabFocusReason);
    focus->setFocus(Qt::TabFocusReason);
    return focus->hasFocus();
  }

  // The field with the range of the layout's field `name`: large for EditAMax, else small.
  TSpinEdit* Field(const QString& name) {
    // A name other than EditAMax, even a misspelt one, gets the 0..13 field without any error.
    return name == QLatin1String("EditAMax") ? large : small;
  }
};

// The point is in the coordinates of the Buttons() widget, not of the field, so the mouse events
// that use it are sent to Buttons().
QPoint ArrowCenter(TSpinEdit* field, SpinArrow arrow) {
  return field->Buttons()->ArrowRect(arrow).center();
}

}  // namespace

// Each test builds its own field or SpinWindow, so texts, beeps and separators do not carry over
// from one to the next; the clipboard does, and the tests that paste set it first. A slot ending
// in _data fills the rows for the slot of the same name, which QtTest then runs once per row.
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
    // The shift binds tighter than the comparison, so this asks for a limit of at least 1073741824
    // characters, in effect none.
    QVERIFY(field.maxLength() >= 1 << 30);
    // Without this, pressing an arrow would take the focus from the text, which counts as leaving
    // the field and clamps it.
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
  // The range is set below 5000 on purpose: Value() must return the number as typed, because
  // clamping belongs to SetValue() and to leaving the field. The second comparison shows that
  // reading has no side effect on the text.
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
  // No minimum is set here, so the row -1 -> 0 also shows that the lower bound is 0 by default.
  void settingValueClamps() {
    QFETCH(qint64, value);
    QFETCH(QString, text);
    TSpinEdit field;
    field.SetMaxValue(13);
    field.SetValue(value);
    QCOMPARE(field.text(), text);
  }

  // The shared spin-field table (tests/data/spin_fields.tsv), on a field with the range of the
  // layout's field it names.
  void spinFieldCases_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    QFile table(QStringLiteral(QX917_SPIN_FIELDS));
    QVERIFY2(table.open(QIODevice::ReadOnly | QIODevice::Text), QX917_SPIN_FIELDS);
    // A pair of quotes in the table stands for an empty text. It is translated for the before and
    // after columns but not for input.
    const auto text = [](const QString& column) {
      return column == QLatin1String("\"\"") ? QString() : column;
    };
    int rows = 0;
    while (!table.atEnd()) {
      // readLine() keeps the newline and chopped(1) removes it, so the last line of the table has
      // to end in a newline too, or it loses its final character. A blank line becomes empty and
      // is skipped below.
      const QString line = QString::fromUtf8(table.readLine()).chopped(1);
      if (line.isEmpty() || line.startsWith(u'#')) continue;
      const QStringList c = line.split(u'\t');
      // Checked before the columns are indexed: a row with a missing or extra tab stops the
      // loading and shows the line.
      QVERIFY2(c.size() == 6, qPrintable(line));
      // The running number keeps the row names distinct even when two rows hold the same case. It
      // counts data rows, not lines of the file.
      QTest::addRow("%d: %s %s %s '%s' -> %s", ++rows, qPrintable(c[0]), qPrintable(c[1]),
                    qPrintable(c[2]), qPrintable(c[3]), qPrintable(c[4]))
          << c[0] << text(c[1]) << c[2] << c[3] << text(c[4]) << c[5].toInt();
    }
    // A table of nothing but comments fails here instead of leaving spinFieldCases with no rows to
    // run.
    QVERIFY(rows > 0);
  }
  void spinFieldCases() {
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    SpinWindow w;
    TSpinEdit* edit = w.Field(field);
    QVERIFY(w.Show(edit));
    // setText() also drops the selection made on entry, so typed characters are appended to the
    // text instead of replacing it.
    edit->setText(before);  // the caret at its end
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    if (action == QLatin1String("type")) {
      TypeText(input);
    } else if (action == QLatin1String("key")) {
      static const QHash<QString, QPair<int, int>> keys{
          {QStringLiteral("up"), {Qt::Key_Up, Qt::NoModifier}},
          {QStringLiteral("down"), {Qt::Key_Down, Qt::NoModifier}},
          {QStringLiteral("page_up"), {Qt::Key_PageUp, Qt::NoModifier}},
          {QStringLiteral("page_down"), {Qt::Key_PageDown, Qt::NoModifier}},
          {QStringLiteral("return"), {Qt::Key_Return, Qt::NoModifier}},
          {QStringLiteral("kp_enter"), {Qt::Key_Enter, Qt::KeypadModifier}},
          {QStringLiteral("backspace"), {Qt::Key_Backspace, Qt::NoModifier}}};
      // value() on a missing key would return a pair of zeros and send a meaningless key, so an
      // unknown name fails first.
      QVERIFY2(keys.contains(input), qPrintable(input));
      const auto [key, modifiers] = keys.value(input);
      PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    } else if (action == QLatin1String("leave")) {
      PressKey(Qt::Key_Tab);
      QVERIFY(!edit->hasFocus());
    } else if (action == QLatin1String("arrow")) {
      const QPoint at =
          ArrowCenter(edit, input == QLatin1String("up") ? SpinArrow::Up : SpinArrow::Down);
      // Press and release are sent separately to look at the state between them: the press gives
      // the focus to the field, not to the buttons, and the step comes with the release.
      QTest::mousePress(edit->Buttons(), Qt::LeftButton, Qt::NoModifier, at);
      QCOMPARE(edit->text(), before);  // nothing on the press
      QVERIFY(edit->hasFocus());
      QVERIFY(!edit->Buttons()->hasFocus());
      QTest::mouseRelease(edit->Buttons(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
    QCOMPARE(edit->text(), after);
    QCOMPARE(w.beeps.count, beeps);
    QCOMPARE(returnPressed.count(), 0);  // Enter is refused, never "OK"
    // The leave branch has already checked the opposite, that the focus is gone.
    if (action != QLatin1String("leave")) QVERIFY(edit->hasFocus());
  }

  // Traced on "1234": Backspace at the end gives "123", Home and Delete give "23", and End, Left
  // and Escape leave the text alone. These keys must pass the filter that beeps at refused
  // characters.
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

  // Entering the field selected its "0", so the paste replaces it. The text holds characters that
  // typing would refuse, yet it goes in whole and without a beep, and Value() reads it as 0.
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
    // Start 1 and length 2 select "23", which leaves "14" in the field.
    w.large->setSelection(1, 2);
    PressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w.large->text(), QStringLiteral("14"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("23"));
    QCOMPARE(w.beeps.count, 0);
  }

  void wheelDoesNotStep() {
    SpinWindow w;
    QVERIFY(w.Show(w.small));
    w.small->setText(QStringLiteral("7"));
    // An angle delta of 120 is one notch of an ordinary wheel. The starting value 7 lies inside
    // 0..13, so a step in either direction would show.
    QWheelEvent wheel(QPointF(5, 5), w.small->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.small, &wheel);
    QCOMPARE(w.small->text(), QStringLiteral("7"));
  }

  void leavingByMouseClamps() {
    SpinWindow w;
    QVERIFY(w.Show(w.large));
    w.large->setText(QStringLiteral("5000"));
    // The click gives the focus to the other field, so clamping must not depend on Tab being the
    // way out.
    QTest::mouseClick(w.small, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(w.small->hasFocus());
    QCOMPARE(w.large->text(), QStringLiteral("2047"));
  }

  // Qt sends the field a focus-out here as well, but with the reason that the window lost its
  // activation. The field has to tell this from being left, or 5000 would become 2047 whenever the
  // user looks at another window.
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
  // The field under test is large, reached by Tab from small or by Shift+Tab from other.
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
      // Four pixels from the left edge is before the first digit, so the caret lands at position
      // 0, as checked below.
      QTest::mousePress(w.large, Qt::LeftButton, Qt::NoModifier, QPoint(4, w.large->height() / 2));
    }
    QVERIFY(w.large->hasFocus());
    // Anything but the whole text counts as not selected, so a partial selection fails the rows
    // that expect true.
    QCOMPARE(w.large->selectedText() == QLatin1String("1234"), allSelected);
    if (entry == QLatin1String("arrow")) {
      // Letting go outside the buttons ends the hold without a step.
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

  // The text must stay 7: a step by the pressed arrow would give 8, one by the arrow under the
  // release 6.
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
    // The wide range around the ideal 7 allows for timers that fire late on a busy machine.
    QVERIFY2(held >= 3 && held <= 10,
             qPrintable(QStringLiteral("%1 steps in about 1 s").arg(held)));
    QTest::mouseRelease(w.large->Buttons(), Qt::LeftButton, Qt::NoModifier,
                        ArrowCenter(w.large, SpinArrow::Up));
    // The release over the arrow adds its own step even after the repeats, as it does for a plain
    // click.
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
    // Longer than the 400 ms threshold, so the timer has had time to fire while the pointer was
    // off, and no step may come of it.
    QTest::qWait(700);
    QCOMPARE(field->Value(), 0);
    QTest::mouseMove(field->Buttons(), ArrowCenter(field, SpinArrow::Up));
    // Two steps show that the repeat itself has resumed, without relying on exact timing.
    QTRY_VERIFY_WITH_TIMEOUT(field->Value() >= 2, 2000);
    QTest::mouseMove(field->Buttons(), QPoint(-30, -30));
    // Read after the pointer has moved off, so steps made up to then are included and any later
    // one is a failure.
    const int paused = field->Value();
    QTest::qWait(400);
    QCOMPARE(field->Value(), paused);
    QTest::mouseRelease(field->Buttons(), Qt::LeftButton, Qt::NoModifier, QPoint(-30, -30));
    QCOMPARE(field->Value(), paused);
  }

  // The typed 1 and the pasted 9 are both refused, with two beeps in all, while the Up key still
  // steps from 5 to 6. Paste is filtered here, unlike in an enabled field.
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
  // An item of exactly one character is the separator; an empty or longer one falls back to '.'. A
  // separator that does not match is dropped with one beep and the digits around it stay, so 1.5
  // becomes 15 under a comma.
  void decimalSeparatorFollowsTheLocale() {
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    SpinWindow w;
    w.locale.item = item;
    // The format was built with '.' and keeps what it read, so the new item takes effect once the
    // locale change is announced.
    QEvent changed(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &changed);
    QVERIFY(w.Show(w.large));
    // Entry selected the "0", so a single Delete empties the field.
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

// The macro creates the program's TApplication before the test object, as widgets cannot exist
// without an application.
QX917_UI_TEST_MAIN(TestSpinEdit)
#include "tst_spin_edit.moc"
