// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Every screen drawn on in device pixels, as on X: the window lays itself out for the screen's
// density in device pixels (ui::LayoutDensity), so Qt must not scale it once more.
#pragma once

#include <QObject>

class QScreen;

namespace qx917::app {

// While this lives, each screen's device pixel ratio is 1: Qt's own factor for a screen is the
// inverse of the window system's scale for it (a Wayland output's scale), so the window draws
// in the output's device pixels and the screen's logical density becomes 96 times that scale.
// Screens that come later, and scales that change, are followed. Screens without a scale (X)
// are left alone, and so Qt's scaling stays off there. Create it before any window.
// A window on such a screen is repainted and handed to the compositor whole on each update:
// Qt rounds a part of it into the output's logical pixels and would hand over one device pixel
// too few at its odd edges, which then showed stale.
class TDevicePixelScreens : public QObject {
  Q_OBJECT

 public:
  TDevicePixelScreens();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QScreen* screen);
  static void Unscale(QScreen* screen);
};

}  // namespace qx917::app
