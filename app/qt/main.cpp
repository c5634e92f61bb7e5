// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917calc: the QX917 PMul/PDiv calculator's window program.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <qx917/build_info.h>

#include "app/qt/device_pixels.h"
#include "app/qt/display_check.h"
#include "app/qt/program_name.h"
#include "app/qt/qt_scaling.h"
#include "ui/common/app_rules.h"
#include "ui/common/command_line.h"
#include "ui/common/floating_point.h"
#include "ui/qt/application.h"
#include "ui/qt/form_font.h"
#include "ui/qt/form_main.h"
#include "ui/qt/number_format.h"
#include "ui/qt/screen_density.h"

int main(int argc, char* argv[]) {
  // Traps stay masked: the core detects its errors itself (calc/FLOATING_POINT.md).
  qx917::ui::ResetFloatingPointEnvironment();
  const char* argv0 = argc > 0 ? argv[0] : nullptr;
  // --help and --version need no display: they print and end here.
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto request = qx917::ui::CommandLineRequest(arguments);
  if (request != qx917::ui::TCommandLineRequest::kOpenWindow) {
    const std::string text = qx917::ui::CommandLineText(request);
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (!written) std::fputs("qx917calc: cannot write standard output\n", stderr);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!qx917::app::HasDisplay([](const char* name) { return std::getenv(name); })) {
    // Qt would abort with a long complaint; one line says it.
    std::fputs(qx917::app::NoDisplayMessage("qx917calc").c_str(), stderr);
    return EXIT_FAILURE;
  }
  const QString title =
      QString::fromStdU16String(qx917::ui::ApplicationTitle(qx917::app::ExecutableFileName(argv0)));

  // The window takes no arguments: Qt sees the program name only, so no option can change it.
  static char fallbackName[] = "qx917calc";
  int qtArgc = 1;
  char* qtArgv[] = {argv0 != nullptr ? argv[0] : fallbackName, nullptr};
  // The window scales its stored layout itself from the screen's density (Xft.dpi or
  // QT_FONT_DPI); Qt's own device pixel ratio on top would scale it twice and stretch the
  // bitmap font's glyphs. With Qt's scaling off, Qt reports that density as the logical one;
  // a global factor asked of Qt's scaling is counted into it instead.
  const double scaleFactor = qx917::app::QtScaleFactorSetting(std::getenv("QT_SCALE_FACTOR"));
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qx917::qt::TApplication application(qtArgc, qtArgv, title);
  // Wayland finds the window's icon through the desktop entry of this name.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(qx917::build_info::kAppId));
  // A Wayland output's scale, too, is counted into the density instead of being Qt's to apply.
  const qx917::app::TDevicePixelScreens devicePixels;

  qx917::qt::TNumberFormat numberFormat;
  // The density first: it alone decides which one strike of the window font is registered.
  const double density = qx917::qt::ScreenDensity(QGuiApplication::primaryScreen(), scaleFactor);
  qx917::qt::TFormFonts fonts;
  qx917::qt::TFormMain FormMain(numberFormat, fonts.FormFont(density));

  // There is no show command on this platform to honour: the window always shows normally,
  // at the window system's default place.
  FormMain.show();
  FormMain.activateWindow();
  const qx917::qt::TFormDensity followScreen(FormMain, fonts, density, scaleFactor);
  return application.exec();
}
