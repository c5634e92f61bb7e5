// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The main window as stored: geometry, settings, tab order and scaling for other fonts.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>
#include <string>

#include "ui/common/component_geometry.h"
#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"
#include "ui_test_support.h"

using qx917::test::FormUnderTest;
using qx917::test::PressKey;

namespace {

// Passes the length explicitly, so the name does not have to end in a zero byte.
QString NameOf(const qx917::ui::ComponentSpec& spec) {
  return QString::fromLatin1(spec.Name.data(), static_cast<qsizetype>(spec.Name.size()));
}

// Searches only the form's direct children and returns null when none has the name, so callers
// check the pointer before using it.
QWidget* Component(qx917::qt::TFormMain& form, const QString& name) {
  return form.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

}  // namespace

// The table kFormMainComponents is the reference: the slots walk through it, find each component
// by its name and compare it with the stored values, unchanged for a text height of 13 and scaled
// for other fonts. The font slots check which font a screen density leads to. The fonts come from
// one collection shared by the slots, so a slot that changes it has to restore it.
class TestFormLayout : public QObject {
  Q_OBJECT

 private slots:
  // 11 px at 96 dpi is MS Sans Serif's 13 px strike, the bitmap the layout was made for.
  void fontIsMsSansSerifWithTextHeight13() {
    FormUnderTest form;
    const QFontInfo info(form->EditAMax->font());
    QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
    // A font that can't be scaled smoothly is a bitmap font, so this tells the strike from an
    // outline font of the same name.
    QVERIFY(!QFontDatabase::isSmoothlyScalable(info.family()));
    QCOMPARE(QFontMetrics(form->font()).height(), 13);
  }

  // The window is built while the application font is its own; afterwards the application
  // font, which the error box and tool tips use, is the desktop's again.
  void applicationFontIsLeftAsItWas() {
    const QFont before = QGuiApplication::font();
    FormUnderTest form;
    QCOMPARE(QGuiApplication::font(), before);
    // Without this the comparison above would prove nothing: if both fonts were equal, a font left
    // behind by the form would go unnoticed.
    QVERIFY(QGuiApplication::font() != form->font());
  }

  void storedGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // One row per component, taken from the table, so a new component is tested without a change
    // here. The name of the row shows the expected rectangle.
    for (const qx917::ui::ComponentSpec& c : qx917::ui::kFormMainComponents) {
      const QString name = NameOf(c);
      const QRect rect(c.Rect.Left, c.Rect.Top, c.Rect.Width, c.Rect.Height);
      QTest::newRow(qPrintable(QStringLiteral("%1 -> %2,%3 %4x%5")
                                   .arg(name)
                                   .arg(rect.x())
                                   .arg(rect.y())
                                   .arg(rect.width())
                                   .arg(rect.height())))
          << name << rect;
    }
  }
  void storedGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    FormUnderTest form;
    QVERIFY(form.Show());
    QWidget* component = Component(form.Form(), name);
    QVERIFY(component != nullptr);
    // The form's own font has a text height of 13, so the factor is 1 and the stored numbers must
    // appear unchanged, for labels too.
    QCOMPARE(component->geometry(), rect);
  }

  void membersInTheirOrder() {
    FormUnderTest form;
    // Must follow the order of the table. The two lists are compared as a whole, so a component
    // added to the table has to be added here as well.
    const QWidget* members[] = {form->EditAMax,    form->EditPulsdiv, form->EditRampdiv,
                                form->StaticPMul,  form->StaticPDiv,  form->StaticQIdeal,
                                form->StaticQBest, form->BtnCalc,     form->LblAMax,
                                form->LblPulsdiv,  form->LblRampdiv,  form->LblPIdeal,
                                form->LblPBest,    form->LblPMul,     form->LblPDiv};
    QStringList names;
    for (const qx917::ui::ComponentSpec& c : qx917::ui::kFormMainComponents) names << NameOf(c);
    QStringList actual;
    for (const QWidget* member : members) actual << member->objectName();
    QCOMPARE(actual, names);
    QCOMPARE(form->objectName(), QStringLiteral("FormMain"));
  }

  void windowSettings() {
    FormUnderTest form;
    QVERIFY(form.Show());
    const QSize client(qx917::ui::kFormMainClientSize.Width, qx917::ui::kFormMainClientSize.Height);
    QCOMPARE(form->windowTitle().toStdString(), std::string(qx917::ui::kFormMainCaption));
    QCOMPARE(form->size(), client);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), client);
    QCOMPARE(form->maximumSize(), client);
    const Qt::WindowFlags flags = form->windowFlags();
    // The mask removes the hint bits and leaves the window type, which can then be compared as a
    // single value.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(form->backgroundRole(), QPalette::Button);
    // Neither default nor auto-default: otherwise Return pressed in a field could run the command,
    // where it should only beep.
    QVERIFY(!form->BtnCalc->isDefault());
    QVERIFY(!form->BtnCalc->autoDefault());
    QCOMPARE(form->BtnCalc->text().toStdString(),
             std::string(qx917::ui::Spec(qx917::ui::FormMainComponent::BtnCalc).Text));
  }

  void settingsOfTheFields() {
    FormUnderTest form;
    for (const qx917::ui::ComponentSpec& c : qx917::ui::kFormMainComponents) {
      // Only spin fields have a range and a step, so the other kinds are passed over.
      if (c.Kind != qx917::ui::ComponentKind::SpinEdit) continue;
      const auto* field =
          qobject_cast<const qx917::qt::TSpinEdit*>(Component(form.Form(), NameOf(c)));
      QVERIFY2(field != nullptr, qPrintable(NameOf(c)));
      QCOMPARE(field->MinValue(), c.MinValue);
      QCOMPARE(field->MaxValue(), c.MaxValue);
      QCOMPARE(field->Increment(), c.Increment);
      QCOMPARE(field->text(), QStringLiteral("0"));
    }
    for (const qx917::qt::TStaticText* result :
         {form->StaticPMul, form->StaticPDiv, form->StaticQIdeal, form->StaticQBest}) {
      // Results can't take the focus, which is why the tab order goes past them.
      QCOMPARE(result->focusPolicy(), Qt::NoFocus);
      QCOMPARE(result->frameShadow(), QFrame::Sunken);
    }
  }

  void initialState() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QCOMPARE(form.Results(), QStringList({"0", "0", "0", "0"}));
    QVERIFY(form->EditAMax->hasFocus());
    // With the "0" selected, the first character typed replaces it instead of being added to it.
    QCOMPARE(form->EditAMax->selectedText(), QStringLiteral("0"));
  }

  void tabOrderWrapsAndSkipsResults() {
    FormUnderTest form;
    QVERIFY(form.Show());
    QStringList forward;
    // Five presses for four stops, so the last two show the wrap from the button to EditAMax and
    // on to EditPulsdiv.
    for (int i = 0; i < 5; ++i) {
      PressKey(Qt::Key_Tab);
      forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward,
             QStringList({"EditPulsdiv", "EditRampdiv", "BtnCalc", "EditAMax", "EditPulsdiv"}));
    QStringList backward;
    // Starts at EditPulsdiv, where the forward loop ended, and after four steps is back there.
    for (int i = 0; i < 4; ++i) {
      // Qt reports Shift+Tab as Key_Backtab with Shift held, so the test sends that and not
      // Key_Tab.
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      backward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(backward, QStringList({"EditAMax", "BtnCalc", "EditRampdiv", "EditPulsdiv"}));
    // Entering a field with the keyboard selects its text, also when going backwards.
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
    // At a height of 13 the factor would be 1 and the test could not tell a scaled layout from an
    // unscaled one.
    QVERIFY(height != 13);
    FormUnderTest form(font);
    QVERIFY(form.Show());
    // Shares one text height among the checks. At a height of 26, for example, a stored width of
    // 105 becomes 210.
    const auto scaled = [height](int length) { return qx917::ui::ScaledLength(length, height); };
    QCOMPARE(form->size(), QSize(scaled(qx917::ui::kFormMainClientSize.Width),
                                 scaled(qx917::ui::kFormMainClientSize.Height)));
    for (const qx917::ui::ComponentSpec& c : qx917::ui::kFormMainComponents) {
      QWidget* component = Component(form.Form(), NameOf(c));
      QVERIFY(component != nullptr);
      const QRect actual = component->geometry();
      // Positions scale in the same way for each kind of component; only the size of a label may
      // differ from its scaled rectangle.
      QCOMPARE(actual.topLeft(), QPoint(scaled(c.Rect.Left), scaled(c.Rect.Top)));
      if (auto* label = qobject_cast<QLabel*>(component)) {
        QVERIFY2(actual.width() >= metrics.horizontalAdvance(label->text()), qPrintable(NameOf(c)));
        QVERIFY2(actual.height() >= metrics.height(), qPrintable(NameOf(c)));
        // The caption measured as Qt's own label measures it.
        const QSize hint = label->sizeHint();
        // The expected size is worked out from the scaled stored rectangle and the label's size
        // hint, so a caption that needs more room than its rectangle is allowed to get it.
        const qx917::ui::LayoutSize shown = qx917::ui::ShownLabelSize(
            {actual.x(), actual.y(), scaled(c.Rect.Width), scaled(c.Rect.Height)}, hint.width(),
            hint.height());
        QCOMPARE(actual.size(), QSize(shown.Width, shown.Height));
      } else {
        QCOMPARE(actual.size(), QSize(scaled(c.Rect.Width), scaled(c.Rect.Height)));
      }
    }
    for (const qx917::qt::TStaticText* result : {form->StaticPMul, form->StaticQIdeal}) {
      // contentsRect leaves out the frame, so this asks for a full line of text inside the sunken
      // border.
      QVERIFY(result->contentsRect().height() >= metrics.height());
    }
  }

  // The font is 11 * density / 96 px high: MS Sans Serif's strike whose text is within a pixel
  // of 13 * that / 11 high, else a scalable sans serif of that height.
  void fontFollowsTheScreenDensity_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<int>("strikeHeight");  // 0: no strike fits
    QTest::newRow("96 dpi, 11 px -> the 13 px strike") << 96.0 << 13;
    // The pixel size is rounded before the strike is sought. 11 * 110 / 96 = 12.6 becomes 13,
    // which asks for 15.4 and takes 16; unrounded it would ask for 14.9 and miss 16 by more than a
    // pixel.
    QTest::newRow("110 dpi, 13 px -> the 16 px strike") << 110.0 << 16;
    QTest::newRow("120 dpi, 14 px -> the 16 px strike") << 120.0 << 16;
    QTest::newRow("144 dpi, 17 px -> the 20 px strike") << 144.0 << 20;
    QTest::newRow("104 dpi, 12 px -> scalable (strikes 13 and 16 miss 14.2)") << 104.0 << 0;
    QTest::newRow("132 dpi, 15 px -> scalable (strikes 16 and 20 miss 17.7)") << 132.0 << 0;
    // 22 px asks for a height of 26, six pixels above the tallest strike.
    QTest::newRow("192 dpi, 22 px -> scalable") << 192.0 << 0;
  }
  void fontFollowsTheScreenDensity() {
    QFETCH(double, density);
    QFETCH(int, strikeHeight);
    const QFont font = qx917::test::FormFont(density);
    const QFontInfo info(font);
    if (strikeHeight != 0) {
      QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
      QCOMPARE(QFontMetrics(font).height(), strikeHeight);
    } else {
      QVERIFY(info.family() != QStringLiteral("MS Sans Serif"));
      QVERIFY2(QFontDatabase::isSmoothlyScalable(info.family()), qPrintable(info.family()));
      // The scalable font is asked for in whole pixels: 11 * 104 / 96 = 11.9 gives 12.
      QCOMPARE(font.pixelSize(), qx917::ui::FontPixelsForDensity(density));
    }
  }

  // A scalable face is wider than MS Sans Serif; narrowed, its captions still end before the
  // component each names, on any density and with or without MS Sans Serif installed.
  void scalableFontKeepsCaptionsClear_data() {
    QTest::addColumn<double>("density");
    QTest::addColumn<bool>("withMsSansSerif");
    for (const double density : {72.0, 96.0, 120.0, 144.0, 168.0, 192.0, 288.0}) {
      // Without the bitmap font even 96 and 120 dpi, which have a fitting strike, must fall back
      // to a scalable font.
      QTest::addRow("%g dpi without MS Sans Serif", density) << density << false;
    }
    // Only densities that no strike fits belong here; at any other the bitmap font would be chosen
    // and the check for a scalable font would fail.
    QTest::newRow("104 dpi") << 104.0 << true;
    QTest::newRow("192 dpi") << 192.0 << true;
  }
  void scalableFontKeepsCaptionsClear() {
    QFETCH(double, density);
    QFETCH(bool, withMsSansSerif);
    // fonts-wine missing: no application fonts and no file to read them from; the program's
    // files again afterwards, whatever happens.
    struct Reload {
      // True only in the rows that take the fonts away, so the other rows leave the shared
      // collection alone.
      bool active;
      // A failed check returns from the slot early, and the destructor runs then too. Without it
      // the slots that follow would lay out the form without MS Sans Serif and miss their expected
      // sizes.
      ~Reload() {
        if (active) qx917::test::Fonts() = qx917::qt::TFormFonts();
      }
    } reload{!withMsSansSerif};
    if (withMsSansSerif) {
      // Asks for the font at the default density, which registers a strike of MS Sans Serif. The
      // check below thus also holds when this row runs alone.
      qx917::test::FormFont();
    } else {
      // Both steps are needed: this one removes what is already registered, and the empty list
      // keeps the next request from registering it again.
      QFontDatabase::removeAllApplicationFonts();
      qx917::test::Fonts() = qx917::qt::TFormFonts(QStringList());
    }
    QVERIFY(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) == withMsSansSerif);

    const QFont font = qx917::test::FormFont(density);
    QVERIFY(QFontDatabase::isSmoothlyScalable(QFontInfo(font).family()));
    FormUnderTest form(font);
    QVERIFY(form.Show());
    // Measured on the font really obtained, since the layout is scaled by its text height and not
    // by the density.
    const int height = QFontMetrics(font).height();
    QCOMPARE(form->size(),
             QSize(qx917::ui::ScaledLength(qx917::ui::kFormMainClientSize.Width, height),
                   qx917::ui::ScaledLength(qx917::ui::kFormMainClientSize.Height, height)));
    for (const qx917::ui::ComponentSpec& c : qx917::ui::kFormMainComponents) {
      if (c.Kind != qx917::ui::ComponentKind::Label) continue;
      auto* label = qobject_cast<QLabel*>(Component(form.Form(), NameOf(c)));
      QVERIFY(label != nullptr);
      // Each label in the table must name the component it belongs to, because Buddy is
      // dereferenced without a check.
      const QWidget* named = Component(form.Form(), NameOf(qx917::ui::Spec(*c.Buddy)));
      // Measured with the label's own font, the one its caption is drawn in.
      QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
               qPrintable(NameOf(c)));
      // right() is the last column inside the label, so the strict comparison still allows the two
      // to touch: a label ending at 27 may be followed by a component starting at 28.
      QVERIFY2(label->geometry().right() < named->geometry().left(),
               qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                              .arg(NameOf(c))
                              .arg(label->geometry().right())
                              .arg(named->objectName())
                              .arg(named->geometry().left())));
    }
  }

  // The longest results are wider than the stored fields: a field widens into the free space
  // to its right rather than hide a digit, and gives the stored width back afterwards.
  void longResultWidensItsField_data() {
    QTest::addColumn<QString>("amax");
    QTest::addColumn<QString>("rampdiv");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("best");
    // Only the ideal value is long here, 2047 / 2^20. Its neighbour shows the short -1.
    QTest::newRow("2047, 0, 13 -> 0.00195217132568359, -1") << "2047"
                                                            << "13"
                                                            << "0.00195217132568359"
                                                            << "-1";
    // Both values are long: 2047 / 2^19 and 255 / 65536, so both fields have to widen at once.
    QTest::newRow("2047, 0, 12 -> 0.00390434265136719, 0.0038909912109375") << "2047"
                                                                            << "12"
                                                                            << "0.00390434265136719"
                                                                            << "0.0038909912109375";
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
    // Calls the handler directly. The layout of the results is the subject here, so no focus or
    // key events are needed.
    form->BtnCalcClick();
    QCOMPARE(form->StaticQIdeal->Text(), ideal);
    QCOMPARE(form->StaticQBest->Text(), best);
    for (qx917::qt::TStaticText* field : {form->StaticQIdeal, form->StaticQBest}) {
      // Compares the width of the text with the room inside the frame, so no digit is hidden under
      // the border.
      QVERIFY2(
          field->fontMetrics().horizontalAdvance(field->Text()) <= field->contentsRect().width(),
          qPrintable(field->objectName()));
      // No tool tip is expected while the field shows its whole text.
      QCOMPARE(field->toolTip(), QString());
      QVERIFY(field->geometry().right() < form->width());
    }
    // StaticQBest shares its rows with LblPMul and StaticPMul and must stay clear of them.
    QVERIFY(!form->StaticQBest->geometry().intersects(form->LblPMul->geometry()));
    QVERIFY(!form->StaticQBest->geometry().intersects(form->StaticPMul->geometry()));

    // 1000 gives 7.8125 in both fields, short enough for the stored width.
    form->EditAMax->setText(QStringLiteral("1000"));
    form->EditRampdiv->setText(QStringLiteral("0"));
    form->BtnCalcClick();
    // The stored rectangles exactly, so the width of the earlier long result must not linger.
    QCOMPARE(form->StaticQIdeal->geometry(), QRect(184, 16, 105, 17));
    QCOMPARE(form->StaticQBest->geometry(), QRect(184, 72, 105, 17));
  }
};

QX917_UI_TEST_MAIN(TestFormLayout)
#include "tst_form_layout.moc"
