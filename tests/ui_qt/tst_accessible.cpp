// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// What the accessibility interfaces do that the window never shows over the bus
// (app.a11y_bus reads the window itself): a spin field with its editor off, and a minimum
// other than 0.
#include <QAccessible>
#include <QTest>

#include "ui/qt/spin_edit.h"
#include "ui_test_support.h"

using qx917::qt::TSpinEdit;

namespace {

class TestAccessible : public QObject {
  Q_OBJECT

 private slots:
  // Editing through the interface is pasting: refused while EditorEnabled is off, when the
  // value (stepping) still goes through.
  void editableTextFollowsEditorEnabled_data() {
    QTest::addColumn<bool>("editorEnabled");
    QTest::addColumn<QString>("afterEdit");
    QTest::newRow("editor on") << true << "1x5";
    QTest::newRow("editor off") << false << "15";
  }
  void editableTextFollowsEditorEnabled() {
    QFETCH(bool, editorEnabled);
    QFETCH(QString, afterEdit);
    TSpinEdit field;
    field.SetMaxValue(99);
    field.setText(QStringLiteral("15"));
    field.SetEditorEnabled(editorEnabled);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::SpinBox);
    accessible->editableTextInterface()->insertText(1, QStringLiteral("x"));
    QCOMPARE(field.text(), afterEdit);
    accessible->valueInterface()->setCurrentValue(150);
    QCOMPARE(field.text(), QStringLiteral("99"));
  }

  // The value is the text as Value() reads it: unclamped, MinValue when it does not read.
  void valueReadsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("inside") << "7" << 7;
    QTest::newRow("above MaxValue") << "500" << 500;
    QTest::newRow("below MinValue") << "-9" << -9;
    QTest::newRow("unreadable: MinValue") << "abc" << -5;
    QTest::newRow("empty: MinValue") << "" << -5;
  }
  void valueReadsTheText() {
    QFETCH(QString, text);
    QFETCH(int, value);
    TSpinEdit field;
    field.SetMinValue(-5);
    field.SetMaxValue(99);
    field.setText(text);
    QAccessibleValueInterface* accessible =
        QAccessible::queryAccessibleInterface(&field)->valueInterface();
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->currentValue().toInt(), value);
    QCOMPARE(accessible->minimumValue().toInt(), -5);
    QCOMPARE(accessible->maximumValue().toInt(), 99);
  }
};

}  // namespace

QX917_UI_TEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
