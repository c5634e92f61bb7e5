// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The window laid out again when it moves to a screen of another density, on Qt's offscreen
// platform with two screens side by side (screens.json): 96 dpi on the left, 144 on the right.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <map>

#include "ui/common/form_layout.h"
#include "ui/common/layout_scale.h"
#include "ui/qt/screen_density.h"
#include "ui_test_support.h"

using qx917::test::FormUnderTest;

namespace {

QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

// Every component's geometry by name, and the window's size.
std::map<QString, QRect> Geometry(qx917::qt::TFormMain& form) {
  std::map<QString, QRect> geometry{{QStringLiteral("FormMain"), form.rect()}};
  for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    geometry[child->objectName()] = child->geometry();
  }
  return geometry;
}

// The results of AMax 2047, Rampdiv 13: PIdeal is the longest text there is.
void CalculateLongResults(FormUnderTest& form) {
  form->EditAMax->setText(QStringLiteral("2047"));
  form->EditRampdiv->setText(QStringLiteral("13"));
  form->BtnCalcClick();
}

}  // namespace

class TestScreenDensity : public QObject {
  Q_OBJECT

 private slots:
  void screensAsConfigured() {
    QVERIFY(ScreenNamed("Left") != nullptr);
    QVERIFY(ScreenNamed("Right") != nullptr);
    QCOMPARE(qx917::qt::ScreenDensity(ScreenNamed("Left"), 1.0), 96.0);
    QCOMPARE(qx917::qt::ScreenDensity(ScreenNamed("Right"), 1.0), 144.0);
    // A global scale asked of Qt counts into the density.
    QCOMPARE(qx917::qt::ScreenDensity(ScreenNamed("Right"), 2.0), 288.0);
    QCOMPARE(qx917::qt::ScreenDensity(nullptr, 1.5), 144.0);
  }

  // Moved to the other screen and back, the window is laid out as one built for that screen's
  // density, results and all.
  void followsTheScreenItIsOn() {
    FormUnderTest form;
    form->move(ScreenNamed("Left")->geometry().topLeft() + QPoint(50, 50));
    QVERIFY(form.Show());
    QCOMPARE(form->screen()->name(), QStringLiteral("Left"));
    const qx917::qt::TFormDensity follower(form.Form(), qx917::test::Fonts(), 96.0, 1.0);
    CalculateLongResults(form);
    const auto atLeft = Geometry(form.Form());

    FormUnderTest built144(qx917::test::FormFont(144.0));
    CalculateLongResults(built144);
    QVERIFY(built144.Show());
    const auto expected144 = Geometry(built144.Form());
    QCOMPARE(QFontMetrics(built144->font()).height(), 20);

    form->move(ScreenNamed("Right")->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(form->screen()->name(), QStringLiteral("Right"));
    QTRY_COMPARE(follower.Density(), 144.0);
    QCOMPARE(form->font(), built144->font());
    QCOMPARE(Geometry(form.Form()), expected144);
    QCOMPARE(form.Results(), built144.Results());

    form->move(ScreenNamed("Left")->geometry().topLeft() + QPoint(60, 60));
    QTRY_COMPARE(follower.Density(), 96.0);
    QCOMPARE(QFontMetrics(form->font()).height(), qx917::ui::kStoredTextHeight);
    QCOMPARE(Geometry(form.Form()), atLeft);
  }

  // A window laid out for another density than its screen's is laid out for the screen's when
  // the follower starts: it may have reached that screen first.
  void startsFromTheScreenItIsOn() {
    FormUnderTest form;
    form->move(ScreenNamed("Right")->geometry().topLeft() + QPoint(50, 50));
    QVERIFY(form.Show());
    QCOMPARE(form->size(), QSize(407, 163));
    const qx917::qt::TFormDensity follower(form.Form(), qx917::test::Fonts(), 96.0, 1.0);
    QCOMPARE(follower.Density(), 144.0);
    QCOMPARE(form->size(), QSize(626, 251));
  }
};

QX917_UI_TEST_MAIN(TestScreenDensity)
#include "tst_screen_density.moc"
