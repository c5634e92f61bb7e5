// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The start-up rules of the program: whether there is a display, and the title's source.
#include <QTest>
#include <map>
#include <string>

#include "app/qt/display_check.h"
#include "app/qt/program_name.h"
#include "app/qt/qt_scaling.h"
#include "ui/common/app_rules.h"

using qx917::app::EnvironmentReader;

// Checks plain functions that take their input as arguments, so no row depends on the machine's
// real environment or on how the test was started. Qt Test runs a slot once for each row of the
// slot with the same name plus "_data", and QFETCH picks up the columns by name and type. Row
// names state the input and the expected outcome, so a failure can be read from the log alone.
class TestAppSupport : public QObject {
  Q_OBJECT

 private slots:
  // Environment written as "NAME=value" pairs separated by ';'; "NAME=" is set but empty.
  void hasDisplay_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<bool>("hasDisplay");
    QTest::newRow("nothing set -> no display") << "" << false;
    QTest::newRow("DISPLAY=:0 -> display") << "DISPLAY=:0" << true;
    QTest::newRow("WAYLAND_DISPLAY=wayland-0 -> display") << "WAYLAND_DISPLAY=wayland-0" << true;
    QTest::newRow("QT_QPA_PLATFORM=offscreen -> display") << "QT_QPA_PLATFORM=offscreen" << true;
    QTest::newRow("empty DISPLAY and WAYLAND_DISPLAY -> no display")
        << "DISPLAY=;WAYLAND_DISPLAY=" << false;
    // Set but empty counts the same as unset, so a check for a non-null pointer alone would fail
    // this row.
    QTest::newRow("empty QT_QPA_PLATFORM -> no display") << "QT_QPA_PLATFORM=" << false;
    QTest::newRow("unrelated XDG_SESSION_TYPE=x11 -> no display")
        << "XDG_SESSION_TYPE=x11" << false;
  }
  void hasDisplay() {
    QFETCH(QString, environment);
    QFETCH(bool, hasDisplay);
    // Owns the strings the reader hands out as bare pointers, so it has to outlive the HasDisplay
    // call and stay unchanged during it.
    std::map<std::string, std::string> values;
    for (const QString& pair : environment.split(u';', Qt::SkipEmptyParts)) {
      // The first '=' divides the pair: "DISPLAY=:0" has it at index 7, giving the name "DISPLAY"
      // and the value ":0"; "DISPLAY=" gives an empty value.
      const qsizetype equals = pair.indexOf(u'=');
      values[pair.left(equals).toStdString()] = pair.mid(equals + 1).toStdString();
    }
    // Keeps getenv's contract: null for a name that is not set, an empty string for one set to
    // nothing. Using find rather than operator[] avoids adding the names asked for.
    const EnvironmentReader reader = [&values](const char* name) -> const char* {
      const auto found = values.find(name);
      return found == values.end() ? nullptr : found->second.c_str();
    };
    QCOMPARE(qx917::app::HasDisplay(reader), hasDisplay);
  }

  void noDisplayMessageIsOneLine() {
    const std::string message = qx917::app::NoDisplayMessage("qx917calc");
    // rfind from position 0 can match only at the start, which makes this a prefix test. A failure
    // leaves the slot, so back() below never sees an empty string.
    QVERIFY(message.rfind("qx917calc: ", 0) == 0);
    QCOMPARE(message.back(), '\n');
    // The first line break being the last character rules out any earlier one.
    QCOMPARE(message.find('\n'), message.size() - 1);
  }

  void titleFromTheStartedFile_data() {
    QTest::addColumn<QByteArray>("argv0");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("/usr/bin/qx917calc -> qx917calc")
        << QByteArray("/usr/bin/qx917calc") << "qx917calc"
        << "qx917calc";
    QTest::newRow("./QX917CALC.EXE -> Qx917calc")
        << QByteArray("./QX917CALC.EXE") << "QX917CALC.EXE"
        << "Qx917calc";
    // The title ends at the first dot, not the last, which would give "Calc.Tool".
    QTest::newRow("Calc.Tool.v2 -> Calc") << QByteArray("/opt/x/Calc.Tool.v2") << "Calc.Tool.v2"
                                          << "Calc";
    QTest::newRow("empty -> qx917calc") << QByteArray("") << "qx917calc"
                                        << "qx917calc";
  }
  void titleFromTheStartedFile() {
    QFETCH(QByteArray, argv0);
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    // The file name feeds the title, so a wrong path split shows up in the first comparison.
    const std::u16string name = qx917::app::ExecutableFileName(argv0.constData());
    QCOMPARE(QString::fromStdU16String(name), fileName);
    QCOMPARE(QString::fromStdU16String(qx917::ui::ApplicationTitle(name)), title);
  }

  // Needs a slot of its own because QByteArray::constData() never returns null, not even for a
  // null array.
  void missingArgv0GivesTheProgramName() {
    QCOMPARE(QString::fromStdU16String(qx917::app::ExecutableFileName(nullptr)),
             QStringLiteral("qx917calc"));
  }

  // What QT_SCALE_FACTOR adds to the screen's density; Qt ignores what is not a positive number.
  void qtScaleFactorSetting_data() {
    QTest::addColumn<QByteArray>("value");
    // Tells unset from empty, which the value column cannot do: both arrays yield a pointer to an
    // empty string.
    QTest::addColumn<bool>("set");
    QTest::addColumn<double>("factor");
    QTest::newRow("unset -> 1") << QByteArray() << false << 1.0;
    QTest::newRow("2 -> 2") << QByteArray("2") << true << 2.0;
    QTest::newRow("1.5 -> 1.5") << QByteArray("1.5") << true << 1.5;
    QTest::newRow("0.75 -> 0.75") << QByteArray("0.75") << true << 0.75;
    QTest::newRow("empty -> 1") << QByteArray("") << true << 1.0;
    QTest::newRow("0 -> 1") << QByteArray("0") << true << 1.0;
    QTest::newRow("-2 -> 1") << QByteArray("-2") << true << 1.0;
    // The whole text must be a number; reading the leading "1" and stopping at the comma would
    // also give 1, but the "2x" row tells the two apart.
    QTest::newRow("1,5 (comma) -> 1") << QByteArray("1,5") << true << 1.0;
    QTest::newRow("2x -> 1") << QByteArray("2x") << true << 1.0;
    QTest::newRow("' 2' -> 1") << QByteArray(" 2") << true << 1.0;
    // Infinity is greater than zero, so a sign check alone would let it through.
    QTest::newRow("inf -> 1") << QByteArray("inf") << true << 1.0;
    QTest::newRow("nan -> 1") << QByteArray("nan") << true << 1.0;
  }
  void qtScaleFactorSetting() {
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    QFETCH(double, factor);
    QCOMPARE(qx917::app::QtScaleFactorSetting(set ? value.constData() : nullptr), factor);
  }
};

// Creates no application object, so the tests themselves need no display.
QTEST_APPLESS_MAIN(TestAppSupport)
#include "tst_app_support.moc"
