// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "app/qt/device_pixels.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qx917::app {

TDevicePixelScreens::TDevicePixelScreens() {
  for (QScreen* screen : QGuiApplication::screens()) Watch(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, &TDevicePixelScreens::Watch);
  qGuiApp->installEventFilter(this);
}

bool TDevicePixelScreens::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::UpdateRequest || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const QWindow* window = widget->windowHandle();
  // Marked dirty while its repaint is due anyway: no further request is posted.
  if (widget->isWindow() && window != nullptr && QHighDpiScaling::factor(window) != 1.0) {
    widget->update();
  }
  return false;
}

void TDevicePixelScreens::Watch(QScreen* screen) {
  Unscale(screen);
  // A Wayland output's new scale comes with its new size in logical pixels.
  connect(screen, &QScreen::geometryChanged, this, [screen] { Unscale(screen); });
}

void TDevicePixelScreens::Unscale(QScreen* screen) {
  const QPlatformScreen* native = screen->handle();
  if (native == nullptr) return;
  const qreal scale = native->devicePixelRatio();
  if (!(scale > 0.0)) return;
  const qreal factor = 1.0 / scale;
  if (qFuzzyCompare(QHighDpiScaling::factor(screen), factor)) return;
  // Qt's public interface sets such factors only from QT_SCREEN_SCALE_FACTORS at start-up,
  // before the screens' names and scales are known.
  QHighDpiScaling::setScreenFactor(screen, factor);
}

}  // namespace qx917::app
