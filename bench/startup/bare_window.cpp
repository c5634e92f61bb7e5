// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The baseline for start-up measurements: a plain Qt Widgets window with the same fifteen
// widgets at the same places, built from Qt's stock classes and nothing of ours.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

struct Placed {
  int x, y, width, height;
};

template <typename T>
T* Place(QWidget* parent, Placed where) {
  auto* widget = new T(parent);
  widget->setGeometry(where.x, where.y, where.width, where.height);
  return widget;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare Qt window"));
  window.setFixedSize(407, 163);

  for (const Placed where :
       {Placed{56, 16, 65, 22}, Placed{56, 48, 65, 22}, Placed{56, 80, 65, 22}}) {
    Place<QSpinBox>(&window, where)->setRange(0, 2047);
  }
  for (const Placed where : {Placed{344, 64, 58, 17}, Placed{344, 96, 58, 17},
                             Placed{184, 16, 105, 17}, Placed{184, 72, 105, 17}}) {
    auto* result = Place<QLabel>(&window, where);
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result->setText(QStringLiteral("0"));
  }
  const struct {
    Placed where;
    const char* text;
  } labels[] = {{{8, 20, 30, 13}, "AMax:"},    {{8, 52, 37, 13}, "Pulsdiv:"},
                {{8, 84, 45, 13}, "Rampdiv:"}, {{144, 18, 33, 13}, "PIdeal:"},
                {{144, 72, 31, 13}, "PBest:"}, {{312, 66, 27, 13}, "PMul:"},
                {{312, 98, 26, 13}, "PDiv:"}};
  for (const auto& label : labels)
    Place<QLabel>(&window, label.where)->setText(QString::fromLatin1(label.text));
  Place<QPushButton>(&window, {56, 120, 113, 33})->setText(QStringLiteral("&Calculate"));

  window.show();
  return application.exec();
}
