// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// Whether Qt has anything to show the window on, asked before Qt itself would abort.
#pragma once

#include <functional>
#include <string>

namespace qx917::app {

// Reads an environment variable; nullptr when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// True when QT_QPA_PLATFORM names a platform, or DISPLAY or WAYLAND_DISPLAY is set (non-empty).
bool HasDisplay(const EnvironmentReader& getEnvironment);

// The one line printed on stderr when there is no display, ending in '\n'.
std::string NoDisplayMessage(const std::string& programName);

}  // namespace qx917::app
