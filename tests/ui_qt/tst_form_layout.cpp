// The main window as stored: geometry, settings, tab order, scaling for other fonts and
// what a screen reader reads.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "ui/common/layout_scale.h"
#include "ui_test_support.h"

using qx917::test::FormUnderTest;
using qx917::test::PressKey;

namespace {

struct StoredComponent {
  const char* name;
  QRect rect;
};

// The stored layout, at 96 dpi with a 13 px text height. Labels are as wide as their
// captions are in MS Sans Serif.
const StoredComponent kStoredLayout[] = {
    {"LblAMax", {8, 20, 30, 13}},        {"LblPulsdiv", {8, 52, 37, 13}},
    {"LblRampdiv", {8, 84, 45, 13}},     {"LblPIdeal", {144, 18, 33, 13}},
    {"LblPBest", {144, 72, 31, 13}},     {"LblPMul", {312, 66, 27, 13}},
    {"LblPDiv", {312, 98, 26, 13}},      {"EditAMax", {56, 16, 65, 22}},
    {"EditPulsdiv", {56, 48, 65, 22}},   {"EditRampdiv", {56, 80, 65, 22}},
    {"StaticPMul", {344, 64, 58, 17}},   {"StaticPDiv", {344, 96, 58, 17}},
    {"StaticQIdeal", {184, 16, 105, 17}}, {"StaticQBest", {184, 72, 105, 17}},
    {"BtnCalc", {56, 120, 113, 33}},
};

QWidget* Component(qx917::qt::TFormMain& form, const char* name) {
  return form.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

class TestFormLayout : public QObject {
  Q_OBJECT

 private slots:
  void fontIsMsSansSerifAt11Pixels() {
    FormUnderTest form;
    const QFontInfo info(form->EditAMax->font());
    QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontMetrics(form->font()).height(), 13);
    QCOMPARE(form->font().pixelSize(), 11);
  }

  void storedGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    for (const StoredComponent& c : kStoredLayout) {
      QTest::newRow(qPrintable(QStringLiteral("%1 -> %2,%3 %4x%5")
                                   .arg(QLatin1String(c.name))
                                   .arg(c.rect.x())
                                   .arg(c.rect.y())
                                   .arg(c.rect.width())
                                   .arg(c.rect.height())))
          << QString::fromLatin1(c.name) << c.rect;
    }
  }
  void storedGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    FormUnderTest form;
    QVERIFY(form.Show());
    QWidget* component = Component(form.Form(), qPrintable(name));
    QVERIFY(component != nullptr);
    QCOMPARE(component->geometry(), rect);
  }

  void membersInTheirOrder() {
    FormUnderTest form;
    const QWidget* members[] = {form->EditAMax,  form->EditPulsdiv, form->EditRampdiv, form->StaticPMul,
                                form->StaticPDiv, form->StaticQIdeal, form->StaticQBest, form->BtnCalc,
                                form->LblAMax,   form->LblPulsdiv,  form->LblRampdiv,  form->LblPIdeal,
                                form->LblPBest,  form->LblPMul,     form->LblPDiv};
    const QStringList names = {"EditAMax",   "EditPulsdiv", "EditRampdiv", "StaticPMul", "StaticPDiv",
                               "StaticQIdeal", "StaticQBest", "BtnCalc",   "LblAMax",    "LblPulsdiv",
                               "LblRampdiv", "LblPIdeal",   "LblPBest",    "LblPMul",    "LblPDiv"};
    QStringList actual;
    for (const QWidget* member : members) actual << member->objectName();
    QCOMPARE(actual, names);
    QCOMPARE(form->objectName(), QStringLiteral("FormMain"));
  }

  void windowSettings() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QCOMPARE(form->windowTitle(), QStringLiteral("QX917 PMul/PDiv Calculation"));
    QCOMPARE(form->size(), QSize(407, 163));
    QCOMPARE(form->minimumSize(), QSize(407, 163));
    QCOMPARE(form->maximumSize(), QSize(407, 163));
    const Qt::WindowFlags flags = form->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(form->backgroundRole(), QPalette::Button);
    QVERIFY(!form->BtnCalc->isDefault());
    QVERIFY(!form->BtnCalc->autoDefault());
    QCOMPARE(form->BtnCalc->text(), QStringLiteral("&Calculate"));
  }

  void settingsOfTheFields() {
    FormUnderTest form;
    QCOMPARE(form->EditAMax->MaxValue(), 2047);
    QCOMPARE(form->EditPulsdiv->MaxValue(), 13);
    QCOMPARE(form->EditRampdiv->MaxValue(), 13);
    for (const qx917::qt::TSpinEdit* field : {form->EditAMax, form->EditPulsdiv, form->EditRampdiv}) {
      QCOMPARE(field->MinValue(), 0);
      QCOMPARE(field->text(), QStringLiteral("0"));
    }
    for (const qx917::qt::TStaticText* result : {form->StaticPMul, form->StaticPDiv, form->StaticQIdeal, form->StaticQBest}) {
      QCOMPARE(result->focusPolicy(), Qt::NoFocus);
      QCOMPARE(result->frameShadow(), QFrame::Sunken);
    }
  }

  void initialState() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QCOMPARE(form.Results(), QStringList({"0", "0", "0", "0"}));
    QVERIFY(form->EditAMax->hasFocus());
    QCOMPARE(form->EditAMax->selectedText(), QStringLiteral("0"));
  }

  void tabOrderWrapsAndSkipsResults() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QStringList forward;
    for (int i = 0; i < 5; ++i) {
      PressKey(Qt::Key_Tab);
      forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, QStringList({"EditPulsdiv", "EditRampdiv", "BtnCalc", "EditAMax", "EditPulsdiv"}));
    QStringList backward;
    for (int i = 0; i < 4; ++i) {
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      backward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(backward, QStringList({"EditAMax", "BtnCalc", "EditRampdiv", "EditPulsdiv"}));
    QCOMPARE(form->EditPulsdiv->selectedText(), QStringLiteral("0"));
  }

  // Any other font scales the whole layout by its text height / 13, and no caption is cut.
  void scaledForAnotherFont_data() {
    QTest::addColumn<int>("pixels");
    QTest::newRow("DejaVu Sans 16 px") << 16;
    QTest::newRow("DejaVu Sans 8 px") << 8;
  }
  void scaledForAnotherFont() {
    QFETCH(int, pixels);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    QVERIFY(height != 13);
    FormUnderTest form(font);
    QVERIFY(form.Show());
    const auto scaled = [height](int length) { return qx917::ui::ScaledLength(length, height); };
    QCOMPARE(form->size(), QSize(scaled(407), scaled(163)));
    for (const StoredComponent& c : kStoredLayout) {
      QWidget* component = Component(form.Form(), c.name);
      QVERIFY(component != nullptr);
      const QRect actual = component->geometry();
      QCOMPARE(actual.topLeft(), QPoint(scaled(c.rect.x()), scaled(c.rect.y())));
      if (auto* label = qobject_cast<QLabel*>(component)) {
        QVERIFY2(actual.width() >= metrics.horizontalAdvance(label->text()), c.name);
        QVERIFY2(actual.height() >= metrics.height(), c.name);
      } else {
        QCOMPARE(actual.size(), QSize(scaled(c.rect.width()), scaled(c.rect.height())));
      }
    }
    for (const qx917::qt::TStaticText* result : {form->StaticPMul, form->StaticQIdeal}) {
      QVERIFY(result->contentsRect().height() >= metrics.height());
    }
  }

  void fontFollowsTheScreenDensity_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("pixels");
    QTest::newRow("96 dpi -> 11 px") << 96.0 << 11;
    QTest::newRow("144 dpi -> 17 px") << 144.0 << 17;
    QTest::newRow("192 dpi -> 22 px") << 192.0 << 22;
  }
  void fontFollowsTheScreenDensity() {
    QFETCH(double, density);
    QFETCH(int, pixels);
    const QFont font = qx917::qt::FormFont(density);
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pixelSize(), pixels);
  }

  // The longest results are wider than the stored fields: a field widens into the free space
  // to its right rather than hide a digit, and gives the stored width back afterwards.
  void longResultWidensItsField_data() {
    QTest::addColumn<QString>("amax");
    QTest::addColumn<QString>("rampdiv");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("best");
    QTest::newRow("2047, 0, 13 -> 0.00195217132568359, -1") << "2047" << "13" << "0.00195217132568359" << "-1";
    QTest::newRow("2047, 0, 12 -> 0.00390434265136719, 0.0038909912109375")
        << "2047" << "12" << "0.00390434265136719" << "0.0038909912109375";
  }
  void longResultWidensItsField() {
    QFETCH(QString, amax);
    QFETCH(QString, rampdiv);
    QFETCH(QString, ideal);
    QFETCH(QString, best);
    FormUnderTest form;
    QVERIFY(form.Show());
    form->EditAMax->setText(amax);
    form->EditRampdiv->setText(rampdiv);
    form->BtnCalcClick();
    QCOMPARE(form->StaticQIdeal->Text(), ideal);
    QCOMPARE(form->StaticQBest->Text(), best);
    for (qx917::qt::TStaticText* field : {form->StaticQIdeal, form->StaticQBest}) {
      QVERIFY2(field->fontMetrics().horizontalAdvance(field->Text()) <= field->contentsRect().width(),
               qPrintable(field->objectName()));
      QCOMPARE(field->toolTip(), QString());
      QVERIFY(field->geometry().right() < form->width());
    }
    // StaticQBest shares its rows with LblPMul and StaticPMul and must stay clear of them.
    QVERIFY(!form->StaticQBest->geometry().intersects(form->LblPMul->geometry()));
    QVERIFY(!form->StaticQBest->geometry().intersects(form->StaticPMul->geometry()));

    form->EditAMax->setText(QStringLiteral("1000"));
    form->EditRampdiv->setText(QStringLiteral("0"));
    form->BtnCalcClick();
    QCOMPARE(form->StaticQIdeal->geometry(), QRect(184, 16, 105, 17));
    QCOMPARE(form->StaticQBest->geometry(), QRect(184, 72, 105, 17));
  }

  void screenReaderNamesAndValues_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("EditAMax -> AMax: 0") << "EditAMax" << "AMax:" << "0";
    QTest::newRow("EditRampdiv -> Rampdiv: 0") << "EditRampdiv" << "Rampdiv:" << "0";
    QTest::newRow("StaticPMul -> PMul: 128") << "StaticPMul" << "PMul:" << "128";
    QTest::newRow("StaticQIdeal -> PIdeal: 0") << "StaticQIdeal" << "PIdeal:" << "0";
    QTest::newRow("StaticQBest -> PBest: -1") << "StaticQBest" << "PBest:" << "-1";
  }
  void screenReaderNamesAndValues() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, value);
    FormUnderTest form;
    QVERIFY(form.Show());
    form->BtnCalcClick();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Component(form.Form(), qPrintable(field)));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Value), value);
  }
};

QX917_UI_TEST_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
