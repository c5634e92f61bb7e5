// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// The density the window is laid out for, read from the screen its window is on, and followed
// when the window moves to another screen or its screen's density changes.
#pragma once

#include <QMetaObject>
#include <QObject>

class QScreen;

namespace qx917::qt {

class TFormFonts;
class TFormMain;

// ui::LayoutDensity of `screen`'s logical density and its device pixel ratio times
// `scaleFactor` (a scale asked of Qt's own scaling, which the program does itself); the stored
// density times `scaleFactor` without a screen.
double ScreenDensity(const QScreen* screen, double scaleFactor);

// Keeps `form` laid out for the density of the screen its window is on: whenever the window
// moves to a screen of another density, or its screen's density changes, `form` is laid out
// again with `fonts`' window font for the new density (which registers that density's strike
// then, not before). `form` must have its window (shown, or winId() called) and, like `fonts`,
// outlive this.
class TFormDensity : public QObject {
  Q_OBJECT

 public:
  // `form` is laid out for `density` now.
  TFormDensity(TFormMain& form, TFormFonts& fonts, double density, double scaleFactor);

  double Density() const noexcept { return density_; }

 private:
  void Follow(QScreen* screen);
  void Update();

  TFormMain& form_;
  TFormFonts& fonts_;
  double density_;
  double scaleFactor_;
  QMetaObject::Connection screenDensityChanged_;
};

}  // namespace qx917::qt
