// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/qt/screen_density.h"

#include <QScreen>
#include <QWindow>

#include "ui/common/layout_scale.h"
#include "ui/qt/form_font.h"
#include "ui/qt/form_main.h"

namespace qx917::qt {

double ScreenDensity(const QScreen* screen, double scaleFactor) {
  if (screen == nullptr) return ui::LayoutDensity(ui::kStoredDensity, scaleFactor);
  return ui::LayoutDensity(screen->logicalDotsPerInchY(), screen->devicePixelRatio() * scaleFactor);
}

TFormDensity::TFormDensity(TFormMain& form, TFormFonts& fonts, double density, double scaleFactor)
    : form_(form), fonts_(fonts), density_(density), scaleFactor_(scaleFactor) {
  QWindow* window = form_.windowHandle();
  // Queued: the window system's event that moved the window finishes first, with the size it
  // carries, before the new size is asked for.
  connect(
      window, &QWindow::screenChanged, this,
      [this](QScreen* screen) {
        Follow(screen);
        Update();
      },
      Qt::QueuedConnection);
  Follow(window->screen());
  // The window may have reached another screen before this watched it.
  Update();
}

void TFormDensity::Follow(QScreen* screen) {
  disconnect(screenDensityChanged_);
  if (screen == nullptr) return;
  screenDensityChanged_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                  &TFormDensity::Update, Qt::QueuedConnection);
}

void TFormDensity::Update() {
  const double density = ScreenDensity(form_.screen(), scaleFactor_);
  if (density == density_) return;
  density_ = density;
  form_.LayOut(fonts_.FormFont(density));
}

}  // namespace qx917::qt
