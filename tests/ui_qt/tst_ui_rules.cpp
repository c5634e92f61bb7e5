// The toolkit-free rules of the Qt front end: the arrow buttons' hold-and-repeat and the
// layout's scaling.
#include <QTest>

#include "ui/common/layout_scale.h"
#include "ui/common/spin_repeat.h"

using qx917::ui::SpinArrow;
using qx917::ui::SpinRepeat;

// These tests call the rules directly, with no widgets, event loop or real time: a timer tick is
// simply a call to TimerFired(), so the results do not depend on the machine's speed.
class TestUiRules : public QObject {
  Q_OBJECT

 private slots:
  // A script of pointer events: 'u'/'d' press the up/down arrow, 't' a timer tick,
  // 'o'/'i' the pointer moves off/onto the arrow, 'r' the release. Each event leaves one
  // character in the trace: 'U' or 'D' for a step, '.' for none.
  void repeatScript_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("trace");
    QTest::newRow("click u r -> .U") << "ur" << ".U";
    QTest::newRow("click d r -> .D") << "dr" << ".D";
    QTest::newRow("held past threshold u t t t r -> .UUUU") << "utttr" << ".UUUU";
    QTest::newRow("released off the arrow u o r -> ...") << "uor" << "...";
    // Traced: the press gives '.', the first tick 'U', then moving off, two ticks and moving back
    // give four dots, and the next tick and the release give 'U' each. Ticks missed while off are
    // not made up later.
    QTest::newRow("ticks pause off the arrow u t o t t i t r -> .U....UU") << "utottitr" << ".U....UU";
    QTest::newRow("off at the threshold, back later u o t i t r -> ....UU") << "uotitr" << "....UU";
    QTest::newRow("tick after release steps nothing u r t -> .U.") << "urt" << ".U.";
  }
  void repeatScript() {
    QFETCH(QString, script);
    QFETCH(QString, trace);
    SpinRepeat repeat;
    QString actual;
    // Adds exactly one character per event, so the trace lines up with the script. Events whose
    // methods return no step are marked with None.
    const auto mark = [&actual](SpinArrow arrow) {
      actual += arrow == SpinArrow::Up ? u'U' : arrow == SpinArrow::Down ? u'D' : u'.';
    };
    for (const QChar event : script) {
      switch (event.unicode()) {
        case u'u': repeat.Press(SpinArrow::Up); mark(SpinArrow::None); break;
        case u'd': repeat.Press(SpinArrow::Down); mark(SpinArrow::None); break;
        case u't': mark(repeat.TimerFired()); break;
        case u'o': repeat.PointerOver(false); mark(SpinArrow::None); break;
        case u'i': repeat.PointerOver(true); mark(SpinArrow::None); break;
        case u'r': mark(repeat.Release()); break;
        default: QFAIL("unknown script event");
      }
    }
    QCOMPARE(actual, trace);
  }

  // An interval of 0 means that no timer should run. The value changes with the press, the first
  // tick and the release, so whoever runs the timer has to ask again after each of them.
  void repeatTimerIntervals() {
    SpinRepeat repeat;
    QCOMPARE(repeat.TimerIntervalMs(), 0);
    repeat.Press(SpinArrow::Down);
    QCOMPARE(repeat.TimerIntervalMs(), 400);
    repeat.TimerFired();
    QCOMPARE(repeat.TimerIntervalMs(), 100);
    repeat.Release();
    QCOMPARE(repeat.TimerIntervalMs(), 0);
    QCOMPARE(repeat.Held(), SpinArrow::None);
    // A new press starts from the threshold again.
    repeat.Press(SpinArrow::Up);
    QCOMPARE(repeat.TimerIntervalMs(), 400);
  }

  // The scaled length is length * textHeight / 13 to the nearest integer, with negatives mirrored:
  // 7 * 14 / 13 = 7.54 gives 8, and -7 gives -8. Dividing by 13 never leaves exactly one half, so
  // no row needs to settle a tie.
  void scaledLength_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("scaled");
    QTest::newRow("stored height 407@13 -> 407") << 407 << 13 << 407;
    QTest::newRow("double 407@26 -> 814") << 407 << 26 << 814;
    QTest::newRow("rounds down 22@16 -> 27") << 22 << 16 << 27;     // 27.08
    QTest::newRow("rounds up 17@16 -> 21") << 17 << 16 << 21;       // 20.92
    QTest::newRow("rounds up 65@15 -> 75") << 65 << 15 << 75;       // exactly 75
    QTest::newRow("7@14 -> 8 (7.54)") << 7 << 14 << 8;
    QTest::newRow("6@14 -> 6 (6.46)") << 6 << 14 << 6;
    QTest::newRow("negative -7@14 -> -8") << -7 << 14 << -8;
    QTest::newRow("smaller font 163@11 -> 138") << 163 << 11 << 138;  // 137.92
  }
  void scaledLength() {
    QFETCH(int, length);
    QFETCH(int, textHeight);
    QFETCH(int, scaled);
    QCOMPARE(qx917::ui::ScaledLength(length, textHeight), scaled);
  }

  // The size is 11 * density / 96, rounded. The 144 dpi row fixes the tie: 16.5 goes up to 17.
  void fontPixelsForDensity_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi -> 11") << 96.0 << 11;
    QTest::newRow("120 dpi -> 14 (13.75)") << 120.0 << 14;
    QTest::newRow("144 dpi -> 17 (16.5)") << 144.0 << 17;
    QTest::newRow("192 dpi -> 22") << 192.0 << 22;
    QTest::newRow("72 dpi -> 8 (8.25)") << 72.0 << 8;
  }
  void fontPixelsForDensity() {
    QFETCH(double, density);
    QFETCH(int, pixels);
    QCOMPARE(qx917::ui::FontPixelsForDensity(density), pixels);
  }
};

// No application object is created, so code tested here must not need one; tests with widgets use
// QX917_UI_TEST_MAIN instead.
QTEST_APPLESS_MAIN(TestUiRules)
#include "tst_ui_rules.moc"
