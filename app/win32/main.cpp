// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// qx917calc.exe: the QX917 PMul/PDiv calculator's native Windows program.
#include <windows.h>
// After windows.h, whose types it uses.
#include <commctrl.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/win32/command_line.h"
#include "ui/common/app_rules.h"
#include "ui/common/command_line.h"
#include "ui/common/floating_point.h"
#include "ui/win32/application.h"
#include "ui/win32/form_main.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace qx917::win32;
  // Traps stay masked: the core detects its errors itself.
  qx917::ui::ResetFloatingPointEnvironment();

  // --help and --version print and end here, before any window exists.
  const std::vector<std::string> arguments = CommandLineArguments();
  const std::vector<std::string_view> argumentViews(arguments.begin(), arguments.end());
  const auto request = qx917::ui::CommandLineRequest(argumentViews);
  if (request != qx917::ui::TCommandLineRequest::kOpenWindow) {
    return ShowCommandLineText(qx917::ui::CommandLineText(request)) ? 0 : 1;
  }

  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  try {
    TApplication Application(instance);
    TFormMain FormMain(Application.Handle(), Application.NumberFormat());
    Application.Run(FormMain, StartStateFor(StartupShowCommand()));
  } catch (...) {
    // Only start-up can get here (the loop handles every other error), with every window of
    // ours gone already: say why in the standard box and stop.
    ShowErrorBox(nullptr, qx917::ui::ErrorBoxText(std::current_exception()));
    return 1;
  }
  return 0;
}
