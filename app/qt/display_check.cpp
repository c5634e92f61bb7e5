// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "app/qt/display_check.h"

namespace qx917::app {

// Judges by environment variables alone, without contacting a display server, so a DISPLAY that is
// set but unreachable still counts. The message is only built here; printing it is the caller's
// part.
bool HasDisplay(const EnvironmentReader& getEnvironment) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = getEnvironment(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::string NoDisplayMessage(const std::string& programName) {
  return programName +
         ": no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not set)\n";
}

}  // namespace qx917::app
